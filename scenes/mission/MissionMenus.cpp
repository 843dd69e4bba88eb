/*
 * Builds the mission's overlay screens under one canvas and wires their buttons to the components
 * that answer them. Each screen starts as the same hidden overlay, gets its component on the root
 * and its labels and buttons on the panel. The components are handed the texts and buttons they
 * need later, and the GamePlayUIManager is handed the roots. Later siblings lie over earlier ones,
 * so the order of building is also the drawing order.
 */
#include "scenes/mission/MissionMenus.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/mission/GamePlayUIManager.h"
#include "game/mission/MessageUI.h"
#include "game/mission/MissionMenu.h"
#include "game/mission/MissionPauseMenu.h"
#include "game/mission/RateUsPop.h"
#include "game/world/Palette.h"
#include "scenes/common/SceneWidgets.h"

namespace rg {

namespace {

// Positions must be spaced by this size: at x = -190 and 190 the two halves of 170 leave a gap of
// 40, and the end menus' rows, 128 apart, leave 8.
constexpr glm::vec2 kButton{340.0f, 120.0f};
constexpr glm::vec4 kDim{0.0f, 0.0f, 0.0f, 0.55f};
constexpr glm::vec4 kSoftText{0.79f, 0.83f, 0.87f, 1.0f};
constexpr float kFigureRow = 44.0f;  // reference pixels per figure of the end menu

// A dimmed screen that takes every touch, with a panel of `size` in the middle; hidden.
GameObject& addOverlay(GameObject& canvas, std::string name, glm::vec2 size, GameObject*& panel) {
    GameObject& root = addStretched(canvas, std::move(name));
    // Added before the panel, so it lies under it: touches beside the panel stop here, while the
    // panel's buttons stay on top.
    addStretched(root, "Blocker").addComponent<Image>(kDim);
    panel = &addPanel(root, "Panel", {0.0f, 0.0f}, size).gameObject();
    root.setActive(false);
    return root;
}

// T is deduced from both the target and the handler, and the two must agree. A handler inherited
// from a base class therefore needs its target passed as a reference to that base.
template <class T>
Button& addAction(GameObject& panel, std::string name, std::string caption, glm::vec2 at, bool primary,
                  T& target, void (T::*handler)()) {
    Button& button = addTextButton(panel, std::move(name), std::move(caption), at, kButton, primary);
    // The callback keeps a Ref and tests it at each press, so a press that finds it empty does
    // nothing.
    Ref<T> self(&target);
    button.onClick().add(
        [self, handler] {
            if (self) (self.get()->*handler)();
        },
        &target);
    return button;
}

// Both texts start empty and are handed to the component to fill. The content spans -115 to 175,
// which leaves 30 above the buttons' top edge at -145; a longer text box would run into them.
void buildMessage(GameObject& canvas, GamePlayUIManager& ui) {
    GameObject* panel = nullptr;
    GameObject& root = addOverlay(canvas, "Message", {1040.0f, 600.0f}, panel);
    MessageUI& message = root.addComponent<MessageUI>();
    message.heading = addLabel(*panel, "Heading", "", {0.0f, 220.0f}, {960.0f, 70.0f}, typeSize::title,
                               palette::gold, TextAlignment::MiddleCenter, true);
    message.content = addLabel(*panel, "Content", "", {0.0f, 30.0f}, {940.0f, 290.0f}, typeSize::body,
                               glm::vec4(1.0f), TextAlignment::MiddleCenter);
    addAction(*panel, "OK", "OK", {-190.0f, -205.0f}, true, message, &MessageUI::OkPressed);
    addAction(*panel, "Cancel", "CANCEL", {190.0f, -205.0f}, false, message, &MessageUI::CancelPressed);
    ui.messageUI = root;
    ui.message = message;
}

void buildPauseMenu(GameObject& canvas, GamePlayUIManager& ui) {
    GameObject* panel = nullptr;
    GameObject& root = addOverlay(canvas, "Pause Menu", {860.0f, 780.0f}, panel);
    MissionPauseMenu& menu = root.addComponent<MissionPauseMenu>();
    // The handlers are named as members of MissionMenu, so the target is passed as that type; with
    // the derived type addAction could not settle on one T and would not compile.
    MissionMenu& base = menu;
    addLabel(*panel, "Title", "PAUSED", {0.0f, 310.0f}, {780.0f, 80.0f}, typeSize::heading, glm::vec4(1.0f),
             TextAlignment::MiddleCenter, true);
    addAction(*panel, "Resume", "RESUME", {0.0f, 170.0f}, true, base, &MissionMenu::BtnNextPressed);
    addAction(*panel, "Replay", "REPLAY", {-190.0f, 30.0f}, false, base, &MissionMenu::BtnReplayPressed);
    addAction(*panel, "Arsenal", "ARSENAL", {190.0f, 30.0f}, false, base, &MissionMenu::GunShopPressed);
    addAction(*panel, "Missions", "MISSIONS", {-190.0f, -110.0f}, false, base, &MissionMenu::GoToMainMenu);
    // The base class's reward button and handler serve the request to rate here. It is the one
    // reference this builder sets; the heading and the figures stay as MissionMenu starts them.
    menu.doubleRewardButton = addAction(*panel, "Rate Us", "RATE US", {190.0f, -110.0f}, false, base,
                                        &MissionMenu::DoubleRewardPressed)
                                  .gameObject();
    addLabel(*panel, "Hint", "Everything stands still until you resume.", {0.0f, -260.0f}, {780.0f, 60.0f},
             typeSize::label, kSoftText);
    ui.pauseMenu = root;
}

// One figure of the end menu: its label on the left, its value right-aligned.
Text& addFigure(GameObject& figures, std::string name, std::string label, float y, glm::vec4 valueColour) {
    // The label covers -380 to 120 and the value 120 to 380, together the row's full 760, so
    // widening one means narrowing the other.
    GameObject& row = addCentred(figures, std::move(name), {0.0f, y}, {760.0f, kFigureRow});
    addLabel(row, "Label", std::move(label), {-130.0f, 0.0f}, {500.0f, kFigureRow}, typeSize::body, kSoftText,
             TextAlignment::MiddleLeft);
    return addLabel(row, "Value", "0", {250.0f, 0.0f}, {260.0f, kFigureRow}, typeSize::title, valueColour,
                    TextAlignment::MiddleRight, true);
}

// The outcome picks only the heading and its colour; everything else, the video button included,
// is built alike for both. The root is returned because the caller stores it in a different field
// for each outcome.
GameObject& buildEndMenu(GameObject& canvas, std::string name, bool success, const std::string& missionName) {
    GameObject* panel = nullptr;
    GameObject& root = addOverlay(canvas, std::move(name), {1000.0f, 900.0f}, panel);
    MissionMenu& menu = root.addComponent<MissionMenu>();
    menu.HeadingText = addLabel(
        *panel, "Heading", success ? "Mission Success" : "Mission Failed", {0.0f, 370.0f}, {900.0f, 80.0f},
        typeSize::heading, success ? palette::gold : palette::dangerRed, TextAlignment::MiddleCenter, true);
    addLabel(*panel, "Mission", missionName, {0.0f, 300.0f}, {900.0f, 50.0f}, typeSize::body, kSoftText);
    // Seven rows, one under the other from the top: what was done, how well, what it paid.
    GameObject& figures = addCentred(*panel, "Figures", {0.0f, 112.0f}, {780.0f, 7 * kFigureRow});
    // Row 3 is the middle, at 0; row 0 lies at 132 and row 6 at -132. Centred at 112, the block
    // runs from 266 down to -42, 10 above the first buttons, so an eighth row would need the
    // layout moved.
    const auto rowY = [](int i) { return (3 - i) * kFigureRow; };
    menu.enemyKilled = addFigure(figures, "Kills", "Enemies killed", rowY(0), glm::vec4(1.0f));
    menu.bulletsFired = addFigure(figures, "Shots", "Shots fired", rowY(1), glm::vec4(1.0f));
    menu.accuracy = addFigure(figures, "Accuracy", "Accuracy", rowY(2), glm::vec4(1.0f));
    menu.headShots = addFigure(figures, "Head Shots", "Head-shots", rowY(3), palette::gold);
    menu.damageTaken = addFigure(figures, "Damage", "Damage taken", rowY(4), palette::dangerRed);
    menu.totalReward = addFigure(figures, "Reward", "Reward", rowY(5), palette::moneyGreen);
    menu.xpEarned = addFigure(figures, "XP", "Experience", rowY(6), palette::energyCyan);
    // The way on first, the other ways out below it; the video offer (success only) last.
    addAction(*panel, "Continue", "CONTINUE", {-195.0f, -112.0f}, true, menu, &MissionMenu::BtnNextPressed);
    addAction(*panel, "Replay", "REPLAY", {195.0f, -112.0f}, false, menu, &MissionMenu::BtnReplayPressed);
    addAction(*panel, "Arsenal", "ARSENAL", {-195.0f, -240.0f}, false, menu, &MissionMenu::GunShopPressed);
    addAction(*panel, "Missions", "MISSIONS", {195.0f, -240.0f}, false, menu, &MissionMenu::GoToMainMenu);
    menu.doubleRewardButton = addAction(*panel, "Double Reward", "+100 VIDEO", {0.0f, -368.0f}, true, menu,
                                        &MissionMenu::DoubleRewardPressed)
                                  .gameObject();
    return root;
}

void buildRateUs(GameObject& canvas, GamePlayUIManager& ui) {
    GameObject* panel = nullptr;
    GameObject& root = addOverlay(canvas, "Rate Us", {940.0f, 560.0f}, panel);
    RateUsPop& pop = root.addComponent<RateUsPop>();
    addLabel(*panel, "Title", "Enjoying Railguard?", {0.0f, 190.0f}, {860.0f, 80.0f}, typeSize::title,
             palette::gold, TextAlignment::MiddleCenter, true);
    addLabel(*panel, "Text",
             "If you like guarding the valley line, a rating helps other players find the game.",
             {0.0f, 40.0f}, {840.0f, 180.0f}, typeSize::body, glm::vec4(1.0f));
    addAction(*panel, "Rate", "RATE", {-190.0f, -180.0f}, true, pop, &RateUsPop::RateButtonPressed);
    addAction(*panel, "Later", "LATER", {190.0f, -180.0f}, false, pop, &RateUsPop::CancelButtonPressed);
    ui.rateUsPop = root;
}

}  // namespace

// In drawing order: a message (the end menu's "no video" notice, the briefing under the pause)
// comes over everything, the request to rate over the end menu.
void buildMissionMenus(GameObject& canvas, GamePlayUIManager& ui, const std::string& missionName) {
    buildPauseMenu(canvas, ui);
    ui.missionSuccessMenu = buildEndMenu(canvas, "Success Menu", true, missionName);
    ui.missionFailMenu = buildEndMenu(canvas, "Fail Menu", false, missionName);
    buildRateUs(canvas, ui);
    buildMessage(canvas, ui);
}

}  // namespace rg
