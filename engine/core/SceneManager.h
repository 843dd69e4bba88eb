// SceneManager: the scene registry and loading, and searches across loaded scenes (current engine).
//
// Loading rule: loadScene() asks; the swap happens at the end of the current frame (after deferred
// destruction): the old scene's objects are disabled and destroyed, the new scene becomes active
// and is built, its awake/onEnable run, sceneLoaded fires, and its start/update run from the next
// frame on. Objects kept with dontDestroyOnLoad live in a separate "DontDestroyOnLoad" scene.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace rg {

class SceneManager {
  public:
    // --- Registry
    // Replaces an earlier registration with the same name or build index.
    static void registerScene(std::string name, int buildIndex, SceneBuilder builder);
    static bool hasScene(std::string_view name);
    static bool hasScene(int buildIndex);
    static int sceneCountInBuildSettings();

    // --- Loading (false, and a log line, for an unregistered scene; nothing changes then)
    static bool loadScene(std::string_view name);
    static bool loadScene(int buildIndex);

    // --- Loaded scenes
    static Scene& activeScene();
    static std::span<Scene* const> loadedScenes();  // active scene first, DontDestroyOnLoad last
    static Event<Scene&>& sceneLoaded();        // after the new scene's awake/onEnable

    // --- Searching every loaded scene; `includeInactive` also looks at inactive objects
    template <class T>
    static T* findObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> findObjectsOfType(bool includeInactive = false);

    // Visits every object of every loaded scene depth-first; stop by returning false.
    template <class Visit>
    static void forEachObject(bool includeInactive, Visit&& visit);

  private:
    template <class Visit>
    static bool visitTree(GameObject& object, bool includeInactive, Visit& visit);
};

// Short forms, as game code usually writes them.
template <class T>
T* findObjectOfType(bool includeInactive = false) {
    return SceneManager::findObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> findObjectsOfType(bool includeInactive = false) {
    return SceneManager::findObjectsOfType<T>(includeInactive);
}

template <class T>
T* SceneManager::findObjectOfType(bool includeInactive) {
    T* found = nullptr;
    forEachObject(includeInactive, [&](GameObject& o) {
        found = o.getComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class Visit>
void SceneManager::forEachObject(bool includeInactive, Visit&& visit) {
    for (Scene* scene : loadedScenes()) {
        for (std::size_t i = 0; i < scene->rootCount(); ++i) {
            if (!visitTree(scene->root(i), includeInactive, visit)) return;
        }
    }
}

template <class Visit>
bool SceneManager::visitTree(GameObject& object, bool includeInactive, Visit& visit) {
    if (!includeInactive && !object.activeInHierarchy()) return true;
    if (!visit(object)) return false;
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        if (!visitTree(object.child(i), includeInactive, visit)) return false;
    }
    return true;
}

template <class T>
std::vector<T*> SceneManager::findObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    forEachObject(includeInactive, [&](GameObject& o) {
        for (T* c : o.getComponents<T>()) found.push_back(c);
        return true;
    });
    return found;
}

}  // namespace rg
