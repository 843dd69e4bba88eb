// WavePlan: how many dinosaurs of each kind come at the train, wave by wave, how much each kind
// takes to stop, and how many armed poachers wait along the line, from one mission number of a
// mission type onwards. The mission
// scene reads the plan of the selected mission when it is built; the balance is tuned in the
// "Waves" section of the static data without touching the scene.
#pragma once

#include <cstdint>
#include <vector>

#include "game/data/RecordReader.h"

namespace rg {

// One wave: the dinosaurs it sends, by kind. Together at least 1 (a wave of none would never be
// beaten) and at most WavePlan::kMostDinosaursInAWave.
struct WaveMix {
    int32_t raptors = 0;      // fast runners
    int32_t triceratops = 0;  // slow walkers that hit hard
    int32_t rexes = 0;        // the boss

    int32_t total() const { return raptors + triceratops + rexes; }
};

// The health each kind of dinosaur starts with in the missions of one plan (these defaults are
// the plain plan's, for a mission the data has no plan for).
struct DinoHealths {
    int32_t raptor = 100;
    int32_t triceratops = 320;
    int32_t rex = 1000;
};

struct WavePlan {
    // Bounds the scene is built for: each dinosaur of a wave has its own spawn point and chase
    // target, and every poacher stands in the level from the start.
    static constexpr int32_t kMostDinosaursInAWave = 24;
    static constexpr int32_t kMostPoachers = 12;
    static constexpr int32_t kMostWaves = 12;
    // Far beyond what any rifle could stop in a mission: a health above it is a slip of the pen.
    static constexpr int32_t kMostDinosaurHealth = 100'000;

    int32_t region = 0;               // the region whose missions it is for; 0: every region without plans of its own
    int32_t fromMission = 1;          // the first mission number of its type the plan is for
    int32_t poachers = 0;             // armed "_Enemy" poachers in the level, 0..kMostPoachers
    float timeBetweenEnemies = 2.0f;  // game seconds between two dinosaurs of a wave, above 0
    DinoHealths health;               // each 1..kMostDinosaurHealth
    std::vector<WaveMix> waves;       // in order; 1..kMostWaves of them

    // The largest wave's size (the spawn points and targets a level needs).
    int32_t largestWave() const;
    int32_t totalDinosaurs() const;

    // Fills the plan from its table; throws DataLoadError on a fault of the file, a count out of
    // its bounds included.
    void initWithDic(const RecordReader& dic);
};

}  // namespace rg
