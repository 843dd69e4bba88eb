/*
 * Builds the garage's repair window from the top down: the vehicle's feature rows, a health line,
 * a cost line and a "No repair needed" line, with the repair button in the action area. A running
 * offset, top, places each line under the last. The parts that change are handed to
 * VehicleRpairMenu, which also takes the button's press, and the window itself goes to the
 * navigator.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/menu/garage/VehicleRpairMenu.h"
#include "game/menu/shell/MainMenuUINavigator.h"
#include "game/world/Palette.h"
#include "scenes/common/SceneWidgets.h"
#include "scenes/menu/MenuBuild.h"
#include "scenes/menu/MenuButtons.h"
#include "scenes/menu/MenuFrames.h"
#include "scenes/menu/MenuThemes.h"
#include "scenes/menu/MenuWindows.h"
#include "scenes/menu/VehicleFeatureRows.h"

namespace rg {

namespace {

constexpr float kLineHeight = 64.0f;
constexpr float kCaptionWidth = 210.0f;
const glm::vec4 kMuted = rgb(0xA8B3BD);

// A line across the body, its top `top` below the body's top; returns it and its width.
GameObject& addLine(GameObject& body, const char* name, float top) {
    // Anchored to both sides of the body's top edge, so a width of 0 means the full width of the
    // body. The offset is negative because y grows upwards.
    return addPlaced(body, name, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -top}, {0.0f, kLineHeight});
}

}  // namespace

// The equipped vehicle's statistics, its health and what a repair to full health costs fill the
// body; the repair button below pays for it.
GameObject& buildRepairWindow(const MenuBuild& menu) {
    const WindowFrame frame = buildWindowFrame(menu, std::string(MainMenuUINavigator::kVehiclesMenuRepair),
                                               "Repair", WindowPlace::Left, 1);
    // The same layout both builds the rows and measures them, so a change of row height moves the
    // lines below along with it.
    const VehicleFeatureLayout features{.top = 0.0f, .nameHeight = 64.0f, .rowHeight = 46.0f};
    addVehicleFeatures(frame.body, features);
    VehicleRpairMenu& repair = frame.window.addComponent<VehicleRpairMenu>();
    float top = vehicleFeaturesHeight(features) + 12.0f;

    GameObject& health = addLine(frame.body, "Health", top);
    // The line stretches with the body, so its width has to be read back. The lines below reuse
    // it, as they span the same body.
    const float width = rectTransformOf(health)->size().x;
    addLabel(health, "Caption", "Health", {-width * 0.5f + kCaptionWidth * 0.5f, 0.0f},
             {kCaptionWidth, kLineHeight}, typeSize::label, kMuted, TextAlignment::MiddleLeft);
    const float barWidth = width - kCaptionWidth - 164.0f;
    const float barX = -width * 0.5f + kCaptionWidth + barWidth * 0.5f;
    addShape(health, "Track", rgb(0x26313B), ImageShape::RoundedRectangle, {barX, 0.0f}, {barWidth, 22.0f},
             11.0f);
    // Same place and size as the track, so the track shows wherever the bar is not filled.
    Image& bar = addShape(health, "Bar", palette::tickGreen, ImageShape::RoundedRectangle, {barX, 0.0f},
                          {barWidth, 22.0f}, 11.0f);
    bar.setFillMethod(FillMethod::Horizontal);
    repair.healthBar = bar;
    repair.healthText = addLabel(health, "Value", "", {width * 0.5f - 70.0f, 0.0f}, {140.0f, kLineHeight},
                                 typeSize::title, glm::vec4(1.0f), TextAlignment::MiddleRight, true);
    top += kLineHeight;

    GameObject& cost = addLine(frame.body, "Cost", top);
    addLabel(cost, "Caption", "Repair cost", {-width * 0.5f + kCaptionWidth * 0.5f, 0.0f},
             {kCaptionWidth, kLineHeight}, typeSize::label, kMuted, TextAlignment::MiddleLeft);
    const float priceLeft = -width * 0.5f + kCaptionWidth;
    addShape(cost, "Coin", palette::moneyGreen, ImageShape::Coin, {priceLeft + 20.0f, 0.0f},
             glm::vec2(40.0f));
    // The label's left edge is 52 px from priceLeft, 12 past the 40 px coin; adding 110, half its
    // width, gives the centre.
    repair.moneyText = addLabel(cost, "Price", "", {priceLeft + 52.0f + 110.0f, 0.0f}, {220.0f, kLineHeight},
                                typeSize::title, palette::moneyGreen, TextAlignment::MiddleLeft, true);
    top += kLineHeight;

    GameObject& fine = addLine(frame.body, "No Repair Needed", top);
    addShape(fine, "Icon", palette::tickGreen, ImageShape::Tick, {-width * 0.5f + 22.0f, 0.0f},
             glm::vec2(40.0f));
    addLabel(fine, "Text", "No repair needed", {28.0f, 0.0f}, {width - 56.0f, kLineHeight}, typeSize::body,
             palette::tickGreen, TextAlignment::MiddleLeft, true);
    // The whole line is handed over, so the icon and text can be shown or hidden as one.
    repair.noNeedRepairGr = fine;

    const ActionSlot button = actionSlot(frame, 0);
    repair.repairButton =
        addMenuButton(frame.actions, "Repair", "REPAIR", button.position, button.size, menu.themes.primary,
                      repair, [&repair] { repair.repairButtonPressed(); });

    menu.navigator.vehiclesMenuRepair = frame.window;
    return frame.window;
}

}  // namespace rg
