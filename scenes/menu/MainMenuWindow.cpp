/*
 * Builds the main menu's window: three lines of readout in the body, three rows of actions below
 * and two icon buttons beside the title. Every button calls a method of the navigator, which also
 * keeps a reference to the finished window. The value labels start out empty and are handed to the
 * MainMenuReadout component.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/menu/shell/MainMenuReadout.h"
#include "game/menu/shell/MainMenuUINavigator.h"
#include "game/world/Palette.h"
#include "scenes/common/SceneWidgets.h"
#include "scenes/menu/MenuBuild.h"
#include "scenes/menu/MenuButtons.h"
#include "scenes/menu/MenuFrames.h"
#include "scenes/menu/MenuThemes.h"
#include "scenes/menu/MenuWindows.h"

namespace rg {

namespace {

using namespace menuLayout;

// Three lines take up 192 units of the body.
constexpr float kRowHeight = 64.0f;
const glm::vec4 kMuted = rgb(0xA8B3BD);

// A line of the window: the caption on the left, the value right-aligned. Returns the value.
Text& addLine(GameObject& body, const char* name, const char* caption, int index) {
    // Lines hang from the top of the body and stack downwards: index 0 is at 0, index 2 at -128.
    GameObject& line = addPlaced(body, name, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f},
                                 {0.0f, -kRowHeight * static_cast<float>(index)}, {0.0f, kRowHeight});
    // The caption box runs from -328 to -12 and the value box from -108 to 328, together the 656
    // units inside a padded side window. They overlap in the middle, which works because the texts
    // are aligned to opposite edges; a much longer caption could meet a long value.
    addLabel(line, "Caption", caption, {-170.0f, 0.0f}, {316.0f, kRowHeight}, typeSize::label, kMuted,
             TextAlignment::MiddleLeft);
    return addLabel(line, "Value", "", {110.0f, 0.0f}, {436.0f, kRowHeight}, typeSize::body, glm::vec4(1.0f),
                    TextAlignment::MiddleRight, true);
}

}  // namespace

GameObject& buildMainMenuWindow(const MenuBuild& menu) {
    MainMenuUINavigator& nav = menu.navigator;
    // Three action rows are requested, matching the row numbers 0 to 2 passed to actionSlot below.
    const WindowFrame frame = buildWindowFrame(menu, std::string(MainMenuUINavigator::kMainMenu), "Main Menu",
                                               WindowPlace::Right, 3);
    GameObject& window = frame.window;

    // Beside the title: the store page and the options.
    GameObject& corner = addPlaced(window, "Corner", {1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f},
                                   {-20.0f, -16.0f}, {2.0f * kButtonHeight + kGap, kButtonHeight});
    // The corner is 256 wide, two 120-unit buttons and a gap of 16. Centres at -68 and 68
    // therefore fill it exactly. This star is named "Rate" but leads to trophiesButtonPressed.
    addIconButton(corner, "Rate", {ImageShape::Star, palette::gold}, {-(kButtonHeight + kGap) * 0.5f, 0.0f},
                  kButtonHeight, menu.themes.icon, nav, [&nav] { nav.trophiesButtonPressed(); });
    addIconButton(corner, "Options", {ImageShape::Gear, glm::vec4(1.0f)},
                  {(kButtonHeight + kGap) * 0.5f, 0.0f}, kButtonHeight, menu.themes.icon, nav,
                  [&nav] { nav.optionsButtonPressed(); });

    MainMenuReadout& readout = window.addComponent<MainMenuReadout>();
    readout.rifle = addLine(frame.body, "Rifle", "Rifle", 0);
    readout.vehicle = addLine(frame.body, "Vehicle", "Vehicle", 1);
    readout.mission = addLine(frame.body, "Mission", "Next mission", 2);

    const ActionSlot play = actionSlot(frame, 0);
    addMenuButton(frame.actions, "Play", "PLAY", play.position, play.size, menu.themes.primary, nav,
                  [&nav] { nav.playButtonPressed(); });
    const ActionSlot vehicles = actionSlot(frame, 1);
    addMenuButton(frame.actions, "Vehicles", "VEHICLES", vehicles.position, vehicles.size,
                  menu.themes.secondary, nav, [&nav] { nav.vehiclesButtonPressed(); });
    // Row 2 is shared by two buttons: the arguments are the row, the column and the number of
    // columns.
    const ActionSlot money = actionSlot(frame, 2, 0, 2);
    addMenuButton(
        frame.actions, "Free Money", "FREE +100", money.position, money.size, menu.themes.reward, nav,
        [&nav] { nav.freeGoldButtonPressed(); }, ButtonIcon{ImageShape::Coin, palette::darkText});
    const ActionSlot rewards = actionSlot(frame, 2, 1, 2);
    addMenuButton(
        frame.actions, "Rewards", "REWARDS", rewards.position, rewards.size, menu.themes.secondary, nav,
        [&nav] { nav.dailyRewardButtonPressed(); }, ButtonIcon{ImageShape::Star, palette::gold});

    nav.mainMenu = window;
    return window;
}

}  // namespace rg
