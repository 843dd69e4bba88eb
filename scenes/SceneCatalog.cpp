#include "scenes/SceneCatalog.h"

#include "engine/core/SceneManager.h"

namespace rg {

const std::vector<SceneEntry>& gameScenes() {
    static const std::vector<SceneEntry> scenes = {};
    return scenes;
}

void registerGameScenes() {
    for (const SceneEntry& scene : gameScenes())
        SceneManager::registerScene(scene.name, scene.buildIndex, scene.builder);
}

}  // namespace rg
