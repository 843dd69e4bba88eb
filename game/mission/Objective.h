// Objective: what wins the mission the player is in, and how far along it is — the HUD's
// objective line and the first mission's briefing say it in words.
//
// A level with gathered enemies (armed poachers) is won on the pad: down every poacher, then
// stand on the level's end point until its ring is full. A level without them is won by
// outlasting its waves.
#pragma once

#include <string>

namespace rg {

class GameManager;

enum class ObjectiveKind { DownThePoachers, StandOnThePad, OutlastTheWaves };

struct Objective {
    ObjectiveKind kind = ObjectiveKind::OutlastTheWaves;
    int done = 0;         // poachers downed or waves beaten
    int total = 0;        // poachers gathered or waves in the level
    int padPercent = -1;  // the pad's fill in whole percent while the player stands on it; -1 off it

    bool operator==(const Objective&) const = default;
};

// The current level's objective; outlasting no waves while no level is current.
Objective currentObjective(const GameManager& game);

// "Down the poachers 1/3", "Stand on the pad", "Stand on the pad 40%", "Outlast the waves 0/2".
std::string objectiveLine(const Objective& objective);

}  // namespace rg
