// AutoplaySkill: who the autoplay player is in a mission.
//
// - Bot: sees every target through the scene, whether on the screen or behind it, reacts in the
//   frame a target shows, turns as fast as the pad allows and knows when the level's enemies are
//   down. It keeps the soak and the long runs short.
// - Human: our measuring stick for fairness. It sees only what a person sees (targets on the
//   screen that one ray from the camera reaches, and the HUD's arrows, objective line and shot
//   marker), reacts about 300 ms after a target shows, turns at a hand's speed with an aim that
//   settles while it holds on the target, and reads the objective from the HUD.
// Menus, adverts and prompts are answered alike.
#pragma once

#include <optional>
#include <string_view>

namespace rg {

enum class AutoplaySkill { Bot, Human };

const char* skillName(AutoplaySkill skill);  // "bot", "human"
// The skill named `name` ("bot", "human"); nothing for any other name.
std::optional<AutoplaySkill> skillNamed(std::string_view name);

}  // namespace rg
