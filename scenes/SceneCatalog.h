// SceneCatalog: every scene of the game with its build position; registered once at start-up.
#pragma once

#include <vector>

#include "engine/core/Scene.h"

namespace rg {

struct SceneEntry {
    const char* name;
    int buildIndex;  // 0 is where the game starts
    SceneBuilder builder;
};

// The game's scenes in build order.
const std::vector<SceneEntry>& gameScenes();

// Registers gameScenes() with the current engine.
void registerGameScenes();

}  // namespace rg
