#include "scenes/SceneCatalog.h"

#include "engine/core/SceneManager.h"
#include "scenes/IntroScene.h"
#include "scenes/MainMenu.h"
#include "scenes/SampleScene.h"

namespace rg {

const std::vector<SceneEntry>& gameScenes() {
    static const std::vector<SceneEntry> scenes = {
        {kIntroSceneName, 0, buildIntroScene},
        {kMainMenuSceneName, 1, buildMainMenu},
        // The visual test bed, loaded by name only; kept at the end of the build order.
        {"SampleScene", 99, buildSampleScene},
    };
    return scenes;
}

void registerGameScenes() {
    for (const SceneEntry& scene : gameScenes())
        SceneManager::registerScene(scene.name, scene.buildIndex, scene.builder);
}

}  // namespace rg
