// RequirementCells: a requirements panel's six cells (RequirementsCell), laid out in a grid that
// closes up round the ones a mission does not ask for. Each cell names its statistic, shows the
// required value and, at its right end, a tick or a warning sign.
#pragma once

#include <glm/vec2.hpp>

#include <array>

#include "engine/core/Ref.h"
#include "game/menu/common/RequirementsCell.h"

namespace rg {

class GameObject;

struct RequirementGrid {
    glm::vec2 cell;  // each cell's size, reference pixels
    glm::vec2 spacing;
    int columns;
};

// The cells under a new child "Requirements" of `parent`, centred on `position`, `size` big, in
// kRequiredStats order ("Damage", "Range", ...).
std::array<Ref<RequirementsCell>, 6> addRequirementCells(GameObject& parent, glm::vec2 position,
                                                         glm::vec2 size, const RequirementGrid& grid);

}  // namespace rg
