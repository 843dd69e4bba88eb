/*
 * Maps skills to names and back; the lookup compares with skillName(), so both directions share
 * one exact, case-sensitive spelling.
 */
#include "game/autoplay/AutoplaySkill.h"

namespace rg {

const char* skillName(AutoplaySkill skill) {
    return skill == AutoplaySkill::Human ? "human" : "bot";
}

std::optional<AutoplaySkill> skillNamed(std::string_view name) {
    for (const AutoplaySkill skill : {AutoplaySkill::Bot, AutoplaySkill::Human}) {
        if (name == skillName(skill)) return skill;
    }
    return std::nullopt;
}

}  // namespace rg
