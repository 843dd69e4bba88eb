#include "game/menu/arsenal/UpgradesMenuRequirementsPanel.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "game/control/GlobalGameController.h"
#include "game/data/LevelModel.h"
#include "game/data/WeaponState.h"
#include "game/menu/arsenal/UpgradesRequirementCell.h"

namespace rg {

namespace {

// How a row writes its values.
struct RowFormat {
    const char* modifier;
    const char* appender;
};
constexpr std::array<RowFormat, 6> kRowFormats = {
    {{"N0", ""}, {"N0", "m"}, {"P1", ""}, {"F1", "s"}, {"N0", "x"}, {"N0", ""}}};

}  // namespace

void UpgradesMenuRequirementsPanel::Init() {
    const GlobalGameController& game = GlobalGameController::Instance();
    const bool allMet = !game.selectedLevel || !game.equippedWeaponState ||
                        initYourCells(*game.selectedLevel, *game.equippedWeaponState);
    show(!allMet);
}

void UpgradesMenuRequirementsPanel::unInit() {
    show(false);
}

void UpgradesMenuRequirementsPanel::show(bool shown) {
    gameObject().setActive(shown);
    if (GameObject* background = bgImage.get()) background->setActive(shown);
}

bool UpgradesMenuRequirementsPanel::initYourCells(const LevelModel& level, const WeaponState& weapon) {
    const WeaponStats& asked = level.myStats;
    const WeaponStats& has = weapon.currentWeaponStats;
    // Required and present value of each row; stability is compared as a fraction.
    const std::array<std::pair<float, float>, 6> values = {{
        {asked.damage, has.damage},
        {asked.range, has.range},
        {asked.stability / 100.0f, has.stability / 100.0f},
        {asked.reloadTime, has.reloadTime},
        {static_cast<float>(asked.zoomValue), static_cast<float>(has.zoomValue)},
        {static_cast<float>(asked.clipSize), static_cast<float>(has.clipSize)},
    }};
    bool allMet = true;
    for (std::size_t i = 0; i < requirementsCells.size(); ++i) {
        UpgradesRequirementCell* cell = requirementsCells[i].get();
        if (!cell) continue;
        cell->gameObject().setActive(true);
        if (values[i].first == 0.0f) {
            cell->gameObject().setActive(false);
            continue;
        }
        allMet &= cell->initValues(values[i].first, values[i].second, kRowFormats[i].modifier,
                                   kRowFormats[i].appender);
    }
    return allMet;
}

std::string UpgradesMenuRequirementsPanel::describe() const {
    return fmt::format("shown={}", gameObject().activeSelf());
}

}  // namespace rg
