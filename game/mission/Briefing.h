// Briefing: the text of a mission's briefing message. Every mission tells its story (the
// record's message); the very first one also says what wins it and how to play on the device in
// use, so a newcomer needs no help from outside the game.
#pragma once

#include <string>

#include "engine/input/Input.h"
#include "game/mission/Objective.h"

namespace rg {

struct LevelModel;

// The mission that teaches the game.
inline constexpr const char* kFirstMissionKey = "1-standard-1";

// "To win: down the poachers, then stand on the glowing pad." or "To win: outlast the waves."
std::string objectiveSentence(ObjectiveKind kind);
// One line of controls for the device: the mouse and keys, or the touch controls.
std::string controlsSentence(ControlDevice device);

// The record's message; for the first mission followed by the objective and the controls.
std::string briefingText(const std::string& levelKey, const LevelModel& record, ObjectiveKind objective,
                         ControlDevice device);

}  // namespace rg
