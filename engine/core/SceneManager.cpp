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
bool SceneManager::loadScene(std::string_view name) {
    return Engine::current().requestLoad(name);
}
bool SceneManager::loadScene(int buildIndex) {
    return Engine::current().requestLoad(buildIndex);
}
Scene& SceneManager::activeScene() {
    return Engine::current().activeScene();
}
std::vector<Scene*> SceneManager::loadedScenes() {
    return Engine::current().loadedScenes();
}
Event<Scene&>& SceneManager::sceneLoaded() {
    return Engine::current().sceneLoaded();
}

namespace {
bool visitTree(GameObject& o, bool includeInactive, const std::function<bool(GameObject&)>& visit) {
    if (!includeInactive && !o.activeInHierarchy()) return true;
    if (!visit(o)) return false;
    for (std::size_t i = 0; i < o.childCount(); ++i) {
        if (!visitTree(o.child(i), includeInactive, visit)) return false;
    }
    return true;
}
}  // namespace

void SceneManager::forEachObject(bool includeInactive, const std::function<bool(GameObject&)>& visit) {
    for (Scene* scene : loadedScenes()) {
        for (std::size_t i = 0; i < scene->rootCount(); ++i) {
            if (!visitTree(scene->root(i), includeInactive, visit)) return;
        }
    }
}

}  // namespace rg
