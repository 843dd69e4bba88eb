/*
 * Lists the scenes with their build positions, once on first use, and hands each entry to the
 * scene manager.
 */
#include "scenes/SceneCatalog.h"

#include "engine/core/SceneManager.h"
#include "scenes/IntroScene.h"
#include "scenes/MainMenu.h"
#include "scenes/SampleScene.h"
#include "scenes/mission/MissionScene.h"

namespace rg {

const std::vector<SceneEntry>& gameScenes() {
    // The entries store only c_str() pointers into these strings, so the vector must stay alive
    // and unchanged.
    static const std::vector<std::string> missions = missionSceneNames();
    static const std::vector<SceneEntry> scenes = [] {
        std::vector<SceneEntry> all = {{kIntroSceneName, 0, buildIntroScene},
                                       {kMainMenuSceneName, 1, buildMainMenu}};
        // Missions follow the two fixed scenes: three would take 2, 3 and 4, and the test bed 5.
        int index = 2;
        for (const std::string& name : missions) all.push_back({name.c_str(), index++, buildMissionScene});
        // The visual test bed, loaded by name only; kept at the end of the build order.
        all.push_back({"SampleScene", index, buildSampleScene});
        return all;
    }();
    return scenes;
}

void registerGameScenes() {
    for (const SceneEntry& scene : gameScenes())
        SceneManager::registerScene(scene.name, scene.buildIndex, scene.builder);
}

}  // namespace rg
