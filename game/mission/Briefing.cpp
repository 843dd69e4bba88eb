/*
 * Puts together the briefing from the level record's message and fixed sentences. briefingText
 * chooses by level key and calls the two sentence helpers; nothing here keeps state. The colour
 * tags are part of the returned text.
 */
#include "game/mission/Briefing.h"

#include "game/data/LevelModel.h"

namespace rg {

std::string objectiveSentence(ObjectiveKind kind) {
    return kind == ObjectiveKind::OutlastTheWaves
               ? "<color=#FFD23F>To win:</color> outlast the waves of dinosaurs."
               : "<color=#FFD23F>To win:</color> down the poachers, then stand on the glowing pad.";
}

std::string controlsSentence(ControlDevice device) {
    return device == ControlDevice::Touch
               ? "<color=#FFD23F>Controls:</color> drag on the right to aim, FIRE shoots, SCOPE zooms, "
                 "the stick on the left walks."
               : "<color=#FFD23F>Controls:</color> the mouse aims, the left button fires, the right button "
                 "zooms, WASD walks, Esc pauses.";
}

std::string briefingText(const std::string& levelKey, const LevelModel& record, ObjectiveKind objective,
                         ControlDevice device) {
    // The std::string comparison goes by characters, not by pointer. For any other key, objective
    // and device go unused.
    if (levelKey != kFirstMissionKey) return record.levelMessage;
    return record.levelMessage + "\n\n" + objectiveSentence(objective) + "\n" + controlsSentence(device);
}

}  // namespace rg
