/*
 * Builds the pop-up shown when energy runs short and connects it to its EnergyConsumedUI
 * component. The component sits on the pop-up's root, receives the texts and buttons it has to
 * work with, and is called by the close, video and refill buttons. Fixed captions are written
 * here, while the cost and the countdown start empty. The navigator gets the root at the end so
 * that it can reach the pop-up.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menu/missions/EnergyConsumedUI.h"
#include "game/menu/shell/MainMenuUINavigator.h"
#include "game/world/Palette.h"
#include "scenes/common/SceneWidgets.h"
#include "scenes/menu/MenuBuild.h"
#include "scenes/menu/MenuButtons.h"
#include "scenes/menu/MenuFrames.h"
#include "scenes/menu/MenuPopups.h"
#include "scenes/menu/MenuThemes.h"

namespace rg {

namespace {
using namespace menuLayout;
constexpr glm::vec2 kSize{1060.0f, 640.0f};
constexpr glm::vec2 kButton{440.0f, kButtonHeight};
const glm::vec4 kMuted = rgb(0xA8B3BD);
}  // namespace

// Opened by a start that finds too little energy: what the mission costs, when the next point
// comes, and two ways to fill up at once.
GameObject& buildEnergyPopup(const MenuBuild& menu) {
    const PopupFrame frame = buildPopupFrame(menu, "Energy Pop-up", "Not enough energy", kSize);
    EnergyConsumedUI& prompt = frame.root.addComponent<EnergyConsumedUI>();
    addCloseButton(frame, menu, [&prompt] { prompt.backButtonPressed(); });

    GameObject& cost = addCentred(frame.panel, "Cost", {-200.0f, 110.0f}, {560.0f, 150.0f});
    addShape(cost, "Icon", palette::energyCyan, ImageShape::EnergyBolt, {-220.0f, 0.0f}, {80.0f, 120.0f});
    addLabel(cost, "Caption", "THIS MISSION TAKES", {40.0f, 36.0f}, {420.0f, 40.0f}, typeSize::label, kMuted,
             TextAlignment::MiddleLeft, true);
    // Right-aligned and ending at 0, with the unit left-aligned from 10, so the number and the
    // word stay 10 apart however many digits there are.
    prompt.energyRequired = addLabel(cost, "Value", "", {-60.0f, -22.0f}, {120.0f, 70.0f}, typeSize::heading,
                                     palette::energyCyan, TextAlignment::MiddleRight, true);
    addLabel(cost, "Unit", "energy", {90.0f, -22.0f}, {160.0f, 70.0f}, typeSize::title, glm::vec4(1.0f),
             TextAlignment::MiddleLeft);

    // The countdown and its caption go together: both hide at full energy.
    Text& countdown = addLabel(frame.panel, "Timer", "", {300.0f, 88.0f}, {300.0f, 70.0f}, typeSize::heading,
                               glm::vec4(1.0f), TextAlignment::MiddleCenter, true);
    addLabel(countdown.gameObject(), "Caption", "NEXT POINT IN", {0.0f, 58.0f}, {300.0f, 40.0f},
             typeSize::label, kMuted, TextAlignment::MiddleCenter, true);
    prompt.timer = countdown;

    // The rate and the limit here, like the 15 gold in the refill caption, are plain text and not
    // read from the game's rules, so they must be changed together with them.
    addLabel(frame.panel, "Hint", "Energy comes back by itself, one point a minute, up to 10.",
             {0.0f, -20.0f}, {kSize.x - 2.0f * kPadding, 50.0f}, typeSize::label, kMuted,
             TextAlignment::MiddleCenter);

    // Positions count from the panel's centre: this puts the buttons' lower edge one padding above
    // the panel's bottom. Each button keeps kGap from the middle, so they are two gaps apart.
    const float y = -kSize.y * 0.5f + kPadding + kButtonHeight * 0.5f;
    const float x = kButton.x * 0.5f + kGap;
    // Room for two lines over each button: the captions wrap on the smaller canvases.
    constexpr glm::vec2 kCaption{kButton.x, 64.0f};
    // Half the button, a gap of 8 and half the caption's 64 put the caption's lower edge 8 above
    // the button.
    const float captionY = y + kButtonHeight * 0.5f + 8.0f + kCaption.y * 0.5f;
    addLabel(frame.panel, "Video Caption", "This mission's energy, for a short video", {-x, captionY},
             kCaption, 22, kMuted, TextAlignment::MiddleCenter);
    addLabel(frame.panel, "Refill Caption", "Full energy for 15 gold", {x, captionY}, kCaption, 22, kMuted,
             TextAlignment::MiddleCenter);
    prompt.videoButton = addMenuButton(
        frame.panel, "Watch Video", "WATCH VIDEO", {-x, y}, kButton, menu.themes.reward, prompt,
        [&prompt] { prompt.watchVideoButtonPressed(); }, ButtonIcon{ImageShape::Play, palette::darkText});
    prompt.refillButton = addMenuButton(
        frame.panel, "Refill", "REFILL", {x, y}, kButton, menu.themes.primary, prompt,
        [&prompt] { prompt.buyEnergyPressed(); }, ButtonIcon{ImageShape::Coin, palette::darkText});
    menu.navigator.energyPop = frame.root;
    return frame.root;
}

}  // namespace rg
