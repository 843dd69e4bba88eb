/*
 * Builds the popup that warns of a rifle below a mission's requirements: a message, six
 * requirement cells and four buttons. The presses all go to MissionRequirementsPop, which also
 * keeps the cells, while the navigator keeps the popup's root.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/menu/missions/MissionRequirementsPop.h"
#include "game/menu/shell/MainMenuUINavigator.h"
#include "game/world/Palette.h"
#include "scenes/common/SceneWidgets.h"
#include "scenes/menu/MenuBuild.h"
#include "scenes/menu/MenuButtons.h"
#include "scenes/menu/MenuFrames.h"
#include "scenes/menu/MenuPopups.h"
#include "scenes/menu/MenuThemes.h"
#include "scenes/menu/RequirementCells.h"

namespace rg {

namespace {
using namespace menuLayout;
constexpr glm::vec2 kSize{1180.0f, 640.0f};
// Four buttons across the panel's width inside its padding.
constexpr glm::vec2 kButton{(kSize.x - 2.0f * kPadding - 3.0f * kGap) / 4.0f, kButtonHeight};
}  // namespace

// Opened by the missions window's start control when the rifle falls short; the cells are the
// window's, filled again each time a mission is shown.
GameObject& buildRequirementsPopup(const MenuBuild& menu) {
    const PopupFrame frame = buildPopupFrame(menu, "Requirements Pop-up", "Check your rifle", kSize);
    MissionRequirementsPop& pop = frame.root.addComponent<MissionRequirementsPop>();
    // The close button and CANCEL below call the same handler, so both ways out act alike.
    addCloseButton(frame, menu, [&pop] { pop.cancelButtonPressed(); });
    addLabel(frame.panel, "Message",
             "Your rifle falls short of what this mission asks. Upgrade it, or start anyway.", {0.0f, 150.0f},
             {kSize.x - 2.0f * kPadding, 90.0f}, typeSize::body, glm::vec4(1.0f), TextAlignment::MiddleLeft);
    const float width = kSize.x - 2.0f * kPadding;
    // Three columns make two rows of the six cells. With a 16 px gap the height is 84 + 16 + 84 =
    // 184, so a change to the cell height must be carried into the panel's size too.
    pop.requirementsCells = addRequirementCells(frame.panel, {0.0f, -16.0f}, {width, 184.0f},
                                                {{(width - 2.0f * kGap) / 3.0f, 84.0f}, {kGap, kGap}, 3});

    const float y = -kSize.y * 0.5f + kPadding + kButtonHeight * 0.5f;
    // Centre to centre of neighbouring buttons. Offsets of -1.5, -0.5, 0.5 and 1.5 steps spread
    // the four evenly about the middle, the outer edges meeting the padding.
    const float step = kButton.x + kGap;
    addMenuButton(frame.panel, "Cancel", "CANCEL", {-1.5f * step, y}, kButton, menu.themes.secondary, pop,
                  [&pop] { pop.cancelButtonPressed(); });
    addMenuButton(frame.panel, "Arsenal", "ARSENAL", {-0.5f * step, y}, kButton, menu.themes.secondary, pop,
                  [&pop] { pop.arsenalButtonPressed(); });
    addMenuButton(frame.panel, "Upgrades", "UPGRADES", {0.5f * step, y}, kButton, menu.themes.secondary, pop,
                  [&pop] { pop.upgradesButtonPressed(); });
    addMenuButton(
        frame.panel, "Start", "START", {1.5f * step, y}, kButton, menu.themes.primary, pop,
        [&pop] { pop.startButtonPressed(); }, ButtonIcon{ImageShape::Play, palette::darkText});
    menu.navigator.missionRecPop = frame.root;
    return frame.root;
}

}  // namespace rg
