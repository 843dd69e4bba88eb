// Wave: one wave of dinosaurs as the scene sets it — how many, from which templates, from where.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace rg {

struct Wave {
    // Dinosaurs in the wave, also the deaths that beat it. At least 1: a wave of 0 spawns nothing
    // and so is never beaten.
    std::int32_t EnemiesPerWave = 0;
    // The i-th dinosaur of the wave (from 0) is a copy of the i-th template; each carries a DinoAI.
    std::vector<Prefab> Enemy;
    // The i-th dinosaur is placed at the i-th point, with its position and rotation.
    std::vector<Ref<Transform>> SpawnPoints;
};

}  // namespace rg
