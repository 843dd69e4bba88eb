// MissionChoice: the mission a mission scene is built for — its key, its record and its wave plan.
//
// In a game started as players start it, that is the mission the controller holds selected (the
// missions window selects it before the scene loads). A scene started on its own, with no data
// loaded (`--scene 1-standard-7` while developing), plays the mission it is named after, or the
// first mission for "DinoIsland"; its record and plan are read from the shipped static data, and
// the controller is told to select that key so the whole mission agrees on it.
#pragma once

#include <memory>
#include <string>

#include "game/data/LevelModel.h"
#include "game/data/LevelName.h"
#include "game/data/WavePlan.h"

namespace rg {

class Scene;

struct MissionChoice {
    LevelName key;                            // the mission's level key and its parts
    std::shared_ptr<const LevelModel> level;  // null without a record (no briefing, no reward)
    std::shared_ptr<const WavePlan> plan;     // never null: a plain plan when the data has none

    bool isNight() const { return level && level->isNightMission; }
    Weather weather() const { return level ? level->weather : Weather::Clear; }
    int windNumber() const { return level ? level->windNumber : 1; }
    bool isDriving() const { return key.levelType == "driving"; }
    bool isSupport() const { return key.levelType == "support"; }
};

// The mission `scene` (being built) plays. Problems reading the data are logged, and the mission
// then plays a plain plan: two waves of raptors and one poacher.
MissionChoice chooseMission(const Scene& scene);

}  // namespace rg
