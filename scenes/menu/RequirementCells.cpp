/*
 * Builds six requirement cells, one for each of the first six entries of kRequiredStats, and lets
 * a GridLayout place them. Each cell gets its statistic, its colours and references to the parts
 * that change; the caller receives the cells in the same order.
 */
#include "scenes/menu/RequirementCells.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/world/Palette.h"
#include "scenes/common/SceneWidgets.h"

namespace rg {

namespace {

const glm::vec4 kCellColor = rgb(0x1B2631, 0.95f);
const glm::vec4 kMuted = rgb(0xA8B3BD);

RequirementsCell& addCell(GameObject& panel, RequiredStat stat, glm::vec2 size) {
    // Created at the panel's centre; its real place comes from the grid's arrange().
    GameObject& o = addCentred(panel, std::string(requiredStatName(stat)), glm::vec2(0.0f), size);
    o.addComponent<Image>(kCellColor, ImageShape::RoundedRectangle, 12.0f).setRaycastTarget(false);
    RequirementsCell& cell = o.addComponent<RequirementsCell>();
    cell.stat = stat;
    cell.yellowColor = palette::warningYellow;
    cell.redColor = palette::dangerRed;

    constexpr float kInset = 14.0f;
    // At most 44 px, and less in a cell under 74 high. A 300 by 84 cell gets a mark of 44 and text
    // 220 wide, from -136 to 84; the mark then spans 92 to 136, leaving 8 px between them.
    const float mark = std::min(size.y - 30.0f, 44.0f);
    const float textWidth = size.x - mark - 2.0f * kInset - 8.0f;
    const float textX = -size.x * 0.5f + kInset + textWidth * 0.5f;
    addLabel(o, "Caption", std::string(requiredStatName(stat)), {textX, size.y * 0.22f},
             {textWidth, size.y * 0.4f}, 22, kMuted, TextAlignment::MiddleLeft);
    cell.reqValue = addLabel(o, "Value", "", {textX, -size.y * 0.16f}, {textWidth, size.y * 0.5f},
                             typeSize::body, glm::vec4(1.0f), TextAlignment::MiddleLeft, true);

    const glm::vec2 markAt{size.x * 0.5f - kInset - mark * 0.5f, 0.0f};
    cell.tick =
        addShape(o, "Tick", palette::tickGreen, ImageShape::Tick, markAt, glm::vec2(mark)).gameObject();
    // A round badge with an exclamation mark: the cell colours the badge red or yellow.
    Image& warning =
        addShape(o, "Warning", palette::warningYellow, ImageShape::Circle, markAt, glm::vec2(mark));
    addLabel(warning.gameObject(), "Mark", "!", glm::vec2(0.0f, 1.0f), glm::vec2(mark), typeSize::body,
             palette::darkText, TextAlignment::MiddleCenter, true);
    cell.warningSign = warning;
    // Tick and warning share one place, so only one should show at a time; a new cell starts with
    // the tick.
    warning.gameObject().setActive(false);
    return cell;
}

}  // namespace

std::array<Ref<RequirementsCell>, 6> addRequirementCells(GameObject& parent, glm::vec2 position,
                                                         glm::vec2 size, const RequirementGrid& grid) {
    GameObject& panel = addCentred(parent, "Requirements", position, size);
    GridLayout& layout = panel.addComponent<GridLayout>();
    layout.cellSize = grid.cell;
    layout.spacing = grid.spacing;
    layout.columns = grid.columns;
    std::array<Ref<RequirementsCell>, 6> cells;
    for (std::size_t i = 0; i < cells.size(); ++i) cells[i] = addCell(panel, kRequiredStats[i], grid.cell);
    // Called once all the cells exist, so that it has the full set to place.
    layout.arrange();
    return cells;
}

}  // namespace rg
