/*
 * Draws a panel of mission requirements. fillRequirementCells gives each cell its statistic by
 * position, hides the ones the mission does not ask for and passes the others to initValues, which
 * stores both numbers before initCells draws from them. The verdict is not stored: met() works it
 * out from the cell's fields, so stat has to be set before initValues runs.
 */
#include "game/menu/common/RequirementsCell.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Culture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/control/GlobalGameController.h"
#include "game/data/LevelModel.h"

namespace rg {

void RequirementsCell::initCells(std::string_view modifier, std::string_view appender) {
    if (Text* text = reqValue.get()) text->setText(format(valueRequired, modifier) + std::string(appender));
    const bool isMet = met();
    if (GameObject* mark = tick.get()) mark->setActive(isMet);
    if (Image* warning = warningSign.get()) {
        warning->gameObject().setActive(!isMet);
        if (!isMet) {
            const auto& mission = GlobalGameController::Instance(gameObject().engine()).selectedLevel;
            // The colour follows the globally selected level, not the mission given to
            // fillRequirementCells; with no level selected it is yellow.
            warning->setColor(mission && mission->isUpgradeMandatory ? redColor : yellowColor);
        }
    }
}

bool RequirementsCell::initValues(float required, float current, std::string_view modifier,
                                  std::string_view appender) {
    valueRequired = required;
    valueCurrent = current;
    initCells(modifier, appender);
    return met();
}

std::string RequirementsCell::describe() const {
    return fmt::format("stat={} required={} current={} met={}", requiredStatName(stat),
                       formatReal(valueRequired), formatReal(valueCurrent), met());
}

bool fillRequirementCells(std::span<const Ref<RequirementsCell>> cells, const LevelModel& mission,
                          const WeaponStats& current) {
    // The loop below hides cells but never shows one, so those hidden for an earlier mission must
    // come back first.
    showRequirementCells(cells);
    bool allMet = true;
    const std::size_t count = std::min(cells.size(), kRequiredStats.size());
    for (std::size_t i = 0; i < count; ++i) {
        RequirementsCell* cell = cells[i].get();
        // An empty slot still uses up its index, so the cells after it keep their own statistics.
        if (!cell) continue;
        const RequiredStat stat = kRequiredStats[i];
        cell->stat = stat;
        if (!isRequired(mission.myStats, stat)) {
            cell->gameObject().setActive(false);
            continue;
        }
        // The &= always evaluates its right side, so cells after a failed requirement are still
        // filled; a short-circuiting && would leave them stale.
        allMet &= cell->initValues(requiredStatValue(mission.myStats, stat), requiredStatValue(current, stat),
                                   requiredStatFormat(stat), requiredStatUnit(stat));
    }
    return allMet;
}

void showRequirementCells(std::span<const Ref<RequirementsCell>> cells) {
    for (const Ref<RequirementsCell>& cell : cells) {
        if (RequirementsCell* c = cell.get()) c->gameObject().setActive(true);
    }
}

}  // namespace rg
