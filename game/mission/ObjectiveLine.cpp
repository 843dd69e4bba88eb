/*
 * Compares the current objective with the last one shown each frame and rewrites the label on a
 * difference.
 */
#include "game/mission/ObjectiveLine.h"

#include "engine/ui/Text.h"
#include "game/mission/GameManager.h"

namespace rg {

void ObjectiveLine::lateUpdate() {
    if (!game || !label) return;
    // shown_.total starts at -1, so a mission that has already ended still gets its line once.
    if (game->LevelEnd && shown_.total >= 0) return;
    const Objective now = currentObjective(*game);
    if (now == shown_) return;
    shown_ = now;
    label->setText(objectiveLine(now));
}

std::string ObjectiveLine::describe() const {
    return "objective=\"" + (label ? label->text() : std::string()) + "\"";
}

}  // namespace rg
