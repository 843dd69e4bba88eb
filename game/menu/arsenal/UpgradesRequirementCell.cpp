/*
 * Writes one requirement row and reports whether the requirement holds. initValues stores the two
 * numbers, initCells draws from the stored numbers, and both, like describe, ask isRequirementMet
 * afresh instead of keeping the verdict.
 */
#include "game/menu/arsenal/UpgradesRequirementCell.h"

#include <fmt/format.h>

#include "engine/core/Culture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/control/GlobalGameController.h"

namespace rg {

bool UpgradesRequirementCell::initValues(float required, float current, std::string_view modifier,
                                         std::string_view appender) {
    // The values must be stored before initCells runs, since it takes only the text format and
    // reads the numbers from the fields.
    valueRequired = required;
    valueCurrent = current;
    initCells(modifier, appender);
    return isRequirementMet(stat, valueRequired, valueCurrent);
}

void UpgradesRequirementCell::initCells(std::string_view modifier, std::string_view appender) {
    if (Text* text = reqValue.get()) text->setText(format(valueRequired, modifier) + std::string(appender));
    const bool met = isRequirementMet(stat, valueRequired, valueCurrent);
    if (GameObject* mark = tick.get()) mark->setActive(met);
    if (Image* warning = warningSign.get()) {
        warning->gameObject().setActive(!met);
        // With no mission selected the sign takes the yellow, advisory colour. The colour is set
        // even when the sign is hidden.
        const auto& mission = GlobalGameController::Instance().selectedLevel;
        warning->setColor(mission && mission->isUpgradeMandatory ? redColor : yellowColor);
    }
}

std::string UpgradesRequirementCell::describe() const {
    return fmt::format("required={:g} current={:g} met={}", valueRequired, valueCurrent,
                       isRequirementMet(stat, valueRequired, valueCurrent));
}

}  // namespace rg
