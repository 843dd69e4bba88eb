/*
 * Builds the left-hand window that sums up the equipped rifle and leads on to other menus. The
 * body gets a component that holds the name label and the bar and value of each statistic row;
 * this code only creates and connects them and leaves them blank. The buttons call straight into
 * the navigator, which is also given the finished window.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/menu/arsenal/GunStatusMenuUI.h"
#include "game/menu/shell/MainMenuUINavigator.h"
#include "game/world/Palette.h"
#include "scenes/common/SceneWidgets.h"
#include "scenes/menu/MenuBuild.h"
#include "scenes/menu/MenuButtons.h"
#include "scenes/menu/MenuFrames.h"
#include "scenes/menu/MenuThemes.h"
#include "scenes/menu/MenuWindows.h"
#include "scenes/menu/StatRowWidgets.h"

namespace rg {

namespace {

constexpr float kNameHeight = 56.0f;
// A row takes 170 + 270 + 184 + 32 = 656 units from the body's left edge; a narrower body would
// let the values run past its right side.
constexpr StatRowLayout kRows{48.0f, 170.0f, 270.0f, 184.0f};

// The equipped rifle's name and its six statistics, written each time the window opens.
void buildRifleStatistics(GameObject& body) {
    GunStatusMenuUI& status = body.addComponent<GunStatusMenuUI>();
    GameObject& name = addPlaced(body, "Weapon Name", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f},
                                 {0.0f, kNameHeight});
    Text& nameText = name.addComponent<Text>("", typeSize::title, glm::vec4(1.0f), TextAlignment::MiddleLeft);
    nameText.setBold(true);
    nameText.setRaycastTarget(false);
    status.weaponName = nameText;
    GameObject& rows = addPlaced(body, "Statistics", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f},
                                 {0.0f, -(kNameHeight + 4.0f)}, {0.0f, kRows.height * 6.0f});
    // The enum value picks both the row's place and its array slot, so a bar and its text stay
    // paired whatever order kStatRows lists them in. The holder has room for values 0 to 5.
    for (const StatRow row : kStatRows) {
        const StatRowParts parts = addStatRow(rows, row, static_cast<int>(row), kRows, palette::accentOrange);
        status.allSliders[static_cast<std::size_t>(row)] = parts.fill;
        status.allTexts[static_cast<std::size_t>(row)] = parts.value;
    }
}

}  // namespace

// The equipped rifle turns on the stand to the right; its name and statistics stand above the
// buttons that lead to the missions, its upgrades and the arsenal.
GameObject& buildStatusWindow(const MenuBuild& menu) {
    MainMenuUINavigator& nav = menu.navigator;
    const WindowFrame frame =
        buildWindowFrame(menu, std::string(MainMenuUINavigator::kStatusMenu), "Status", WindowPlace::Left, 2);
    buildRifleStatistics(frame.body);

    // Missions has the first action row to itself; Upgrades and Arsenal share the second as
    // columns 0 and 1 of 2.
    const ActionSlot missions = actionSlot(frame, 0);
    addMenuButton(frame.actions, "Missions", "MISSIONS", missions.position, missions.size,
                  menu.themes.primary, nav, [&nav] { nav.missionsButtonPressed(); });
    const ActionSlot upgrades = actionSlot(frame, 1, 0, 2);
    addMenuButton(frame.actions, "Upgrades", "UPGRADES", upgrades.position, upgrades.size,
                  menu.themes.secondary, nav, [&nav] { nav.weaponUpgradesButtonPressed(); });
    const ActionSlot arsenal = actionSlot(frame, 1, 1, 2);
    addMenuButton(frame.actions, "Arsenal", "ARSENAL", arsenal.position, arsenal.size, menu.themes.secondary,
                  nav, [&nav] { nav.arsenalButtonPressed(); });

    // The button callbacks hold the navigator by reference, so it must outlive this window.
    nav.statusMenu = frame.window;
    return frame.window;
}

}  // namespace rg
