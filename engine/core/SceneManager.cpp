/*
 * Forwards each call to the engine that is current at that moment, so no scene state is kept here
 * and switching engines switches the registry and the loaded scenes seen through this class.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"

namespace rg {

void SceneManager::registerScene(std::string name, int buildIndex, SceneBuilder builder) {
    Engine::current().registerScene(std::move(name), buildIndex, std::move(builder));
}
bool SceneManager::hasScene(std::string_view name) {
    return Engine::current().hasScene(name);
}
bool SceneManager::hasScene(int buildIndex) {
    return Engine::current().hasScene(buildIndex);
}
int SceneManager::sceneCountInBuildSettings() {
    return Engine::current().sceneCount();
}
// True means the request was accepted; the swap comes at the end of the frame, so activeScene()
// still returns the old scene right after this call.
bool SceneManager::loadScene(std::string_view name) {
    return Engine::current().requestLoad(name);
}
bool SceneManager::loadScene(int buildIndex) {
    return Engine::current().requestLoad(buildIndex);
}
Scene& SceneManager::activeScene() {
    return Engine::current().activeScene();
}
std::span<Scene* const> SceneManager::loadedScenes() {
    return Engine::current().loadedScenes();
}
Event<Scene&>& SceneManager::sceneLoaded() {
    return Engine::current().sceneLoaded();
}

}  // namespace rg
