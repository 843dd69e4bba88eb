#include "scenes/menu/TopBar.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/control/GlobalGameController.h"
#include "game/menu/shell/MainMenuUINavigator.h"
#include "game/menu/shell/TopBarUiManager.h"
#include "game/world/Palette.h"
#include "scenes/common/SceneWidgets.h"
#include "scenes/menu/MenuBuild.h"
#include "scenes/menu/MenuButtons.h"
#include "scenes/menu/MenuThemes.h"

namespace rg {

namespace {

using namespace menuLayout;

const glm::vec4 kBarColor = rgb(0x0B1117, 0.94f);
const glm::vec4 kMuted = rgb(0xA8B3BD);
const glm::vec4 kSlotColor = rgb(0x2E3A46, 0.9f);
// The bar's cells, in reference units from the left edge (energy, level) and from the right edge
// (money, gold). A 4:3 screen, the narrowest, leaves 1663 units: the level cell ends at 834 and
// the gold cell starts at 877 there; wider screens only open the gap between them. The balances
// hold 99,999 gold and 9,999,999 money.
constexpr float kBoltStep = 36.0f;
const glm::vec2 kBoltSize{32.0f, 52.0f};
constexpr float kEnergyLeft = 190.0f;
constexpr float kLevelLeft = 574.0f, kLevelWidth = 260.0f;
constexpr float kMoneyRight = 160.0f, kMoneyWidth = 340.0f;
constexpr float kGoldRight = kMoneyRight + kMoneyWidth + 16.0f, kGoldWidth = 270.0f;
constexpr float kBalanceIndent = 84.0f;  // the value and caption start right of the coin

// A cell of the bar, placed from the left or right edge at `x`, `width` wide.
GameObject& addCell(GameObject& bar, const char* name, float anchorX, float x, float width) {
    // The anchor is also the pivot, so `x` places the cell's near edge: its left edge when anchorX
    // is 0, its right edge when it is 1. On the right `x` must be negative to stay on the bar.
    return addPlaced(bar, name, {anchorX, 0.5f}, {anchorX, 0.5f}, {anchorX, 0.5f}, {x, 0.0f},
                     {width, kTopBarHeight});
}

void addCaption(GameObject& cell, const char* text, float x, float width) {
    addLabel(cell, "Caption", text, {x, -36.0f}, {width, 30.0f}, 22, kMuted, TextAlignment::MiddleLeft);
}

// An icon, the value beside it and a caption under it. Returns the value.
Text& addBalance(GameObject& cell, const char* caption, ImageShape icon, glm::vec4 color, float width) {
    const float left = -width * 0.5f;
    addShape(cell, "Icon", color, icon, {left + 40.0f, 0.0f}, glm::vec2(64.0f));
    const float textWidth = width - kBalanceIndent;
    const float textX = left + kBalanceIndent + textWidth * 0.5f;
    addCaption(cell, caption, textX, textWidth);
    return addLabel(cell, "Value", "", {textX, 12.0f}, {textWidth, 56.0f}, typeSize::title, color,
                    TextAlignment::MiddleLeft, true);
}

}  // namespace

GameObject& buildTopBar(const MenuBuild& menu) {
    MainMenuUINavigator& nav = menu.navigator;
    GameObject& bar = addPlaced(menu.canvas, "Top Bar", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f},
                                {0.0f, 0.0f}, {0.0f, kTopBarHeight});
    bar.addComponent<Image>(kBarColor);
    TopBarUiManager& readout = bar.addComponent<TopBarUiManager>();

    GameObject& back =
        addIconButton(bar, "Back", {ImageShape::BackArrow, glm::vec4(1.0f)}, {0.0f, 0.0f}, kButtonHeight,
                      menu.themes.icon, nav, [&nav] { nav.topBarBackButtonPressed(); })
            .gameObject();
    rectTransformOf(back)->place({0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {24.0f, 0.0f},
                                 glm::vec2(kButtonHeight));
    GameObject& divider1 =
        addPlaced(bar, "Divider 1", {0.0f, 0.5f}, {0.0f, 0.5f}, {0.5f, 0.5f}, {172.0f, 0.0f}, {4.0f, 96.0f});
    divider1.addComponent<Image>(palette::slate).setRaycastTarget(false);
    // An orange mark under the arrow, like the rule under each window's title.
    GameObject& divider2 =
        addPlaced(bar, "Divider 2", {0.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 0.0f}, {84.0f, 0.0f}, {80.0f, 6.0f});
    divider2.addComponent<Image>(palette::accentOrange, ImageShape::RoundedRectangle, 3.0f)
        .setRaycastTarget(false);
    nav.topbarGC = back;
    nav.topBarDivider1 = divider1;
    nav.topbarDivider2 = divider2;

    GameObject& energy =
        addCell(bar, "Energy", 0.0f, kEnergyLeft, kBoltStep * GlobalGameController::kMaxEnergy);
    addCaption(energy, "ENERGY", 0.0f, kBoltStep * GlobalGameController::kMaxEnergy);
    for (int i = 0; i < GlobalGameController::kMaxEnergy; ++i) {
        const glm::vec2 at{(static_cast<float>(i) - 4.5f) * kBoltStep, 12.0f};
        addShape(energy, "Slot " + std::to_string(i), kSlotColor, ImageShape::EnergyBolt, at, kBoltSize);
        readout.energyBars.push_back(addShape(energy, "Point " + std::to_string(i), palette::energyCyan,
                                              ImageShape::EnergyBolt, at, kBoltSize));
    }

    // The star on the left, the level and its progress to the right of it.
    GameObject& level = addCell(bar, "Level", 0.0f, kLevelLeft, kLevelWidth);
    constexpr float kLevelTextWidth = kLevelWidth - 80.0f;
    constexpr float kLevelTextX = kLevelWidth * 0.5f - kLevelTextWidth * 0.5f;
    addShape(level, "Icon", palette::warningYellow, ImageShape::Star, {-kLevelWidth * 0.5f + 34.0f, 0.0f},
             glm::vec2(64.0f));
    readout.levelNumber = addLabel(level, "Number", "", {kLevelTextX, 16.0f}, {kLevelTextWidth, 56.0f},
                                   typeSize::title, palette::warningYellow, TextAlignment::MiddleLeft, true);
    GameObject& track = addShape(level, "Progress", kSlotColor, ImageShape::RoundedRectangle,
                                 {kLevelTextX, -34.0f}, {kLevelTextWidth, 16.0f}, 8.0f)
                            .gameObject();
    Image& fill = addShape(track, "Fill", palette::warningYellow, ImageShape::RoundedRectangle,
                           glm::vec2(0.0f), {kLevelTextWidth, 16.0f}, 8.0f);
    fill.setFillMethod(FillMethod::Horizontal);
    readout.levelProgressBar = fill;

    GameObject& gold = addCell(bar, "Gold", 1.0f, -kGoldRight, kGoldWidth);
    readout.goldLabel = addBalance(gold, "GOLD", ImageShape::Coin, palette::gold, kGoldWidth);

    GameObject& money = addCell(bar, "Money", 1.0f, -kMoneyRight, kMoneyWidth);
    readout.moneyLabel = addBalance(money, "MONEY", ImageShape::Coin, palette::moneyGreen, kMoneyWidth);
    GameObject& add = addMenuButton(bar, "Add Money", "+", {0.0f, 0.0f}, glm::vec2(kButtonHeight),
                                    menu.themes.reward, nav, [&nav] { nav.earnGoldButtonPressed(); })
                          .gameObject();
    rectTransformOf(add)->place({1.0f, 0.5f}, {1.0f, 0.5f}, {1.0f, 0.5f}, {-24.0f, 0.0f},
                                glm::vec2(kButtonHeight));

    nav.topBar = bar;
    return bar;
}

}  // namespace rg
