/*
 * Forwards each scene call to the engine, which holds the registry and the loaded scenes.
 * EngineScenes carries only a reference to it, so the methods can be const and still change the
 * engine's state.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"

namespace rg {

void EngineScenes::registerScene(std::string name, int buildIndex, SceneBuilder builder) const {
    engine_.registerScene(std::move(name), buildIndex, std::move(builder));
}
bool EngineScenes::hasScene(std::string_view name) const {
    return engine_.hasScene(name);
}
bool EngineScenes::hasScene(int buildIndex) const {
    return engine_.hasScene(buildIndex);
}
int EngineScenes::sceneCountInBuildSettings() const {
    return engine_.sceneCount();
}
bool EngineScenes::loadScene(std::string_view name) const {
    return engine_.requestLoad(name);
}
bool EngineScenes::loadScene(int buildIndex) const {
    return engine_.requestLoad(buildIndex);
}
Scene& EngineScenes::activeScene() const {
    return engine_.activeScene();
}
std::span<Scene* const> EngineScenes::loadedScenes() const {
    return engine_.loadedScenes();
}
Event<Scene&>& EngineScenes::sceneLoaded() const {
    return engine_.sceneLoaded();
}

// Looks the engine up afresh on each static call, so a call follows whichever engine is current at
// that moment.
EngineScenes SceneManager::current() {
    return EngineScenes(Engine::current());
}

}  // namespace rg
