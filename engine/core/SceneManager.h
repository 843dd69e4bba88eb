// SceneManager: the scene registry and loading, and searches across loaded scenes. Each engine has
// its own: SceneManager::of(engine) reaches them, and the static calls do so on Engine::current().
//
// Loading rule: loadScene() asks; the swap happens at the end of the current frame (after deferred
// destruction): the old scene's objects are disabled and destroyed, the new scene becomes active
// and is built, its awake/onEnable run, sceneLoaded fires, and its start/update run from the next
// frame on. Objects kept with dontDestroyOnLoad live in a separate "DontDestroyOnLoad" scene.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace rg {

class Engine;

// One engine's scenes, reached through the engine: SceneManager::of(engine), a component's being
// SceneManager::of(gameObject().engine()).
class EngineScenes {
  public:
    explicit EngineScenes(Engine& engine) : engine_(engine) {}

    // --- Registry
    // Replaces an earlier registration with the same name or build index.
    void registerScene(std::string name, int buildIndex, SceneBuilder builder) const;
    bool hasScene(std::string_view name) const;
    bool hasScene(int buildIndex) const;
    int sceneCountInBuildSettings() const;

    // --- Loading (false, and a log line, for an unregistered scene; nothing changes then)
    bool loadScene(std::string_view name) const;
    bool loadScene(int buildIndex) const;

    // --- Loaded scenes
    Scene& activeScene() const;
    std::span<Scene* const> loadedScenes() const;  // active scene first, DontDestroyOnLoad last
    Event<Scene&>& sceneLoaded() const;            // after the new scene's awake/onEnable

    // --- Searching every loaded scene; `includeInactive` also looks at inactive objects
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const;

    // Visits every object of every loaded scene depth-first; stop by returning false.
    template <class Visit>
    void forEachObject(bool includeInactive, Visit&& visit) const;

  private:
    template <class Visit>
    static bool visitTree(GameObject& object, bool includeInactive, Visit& visit);

    Engine& engine_;
};

// The same calls on the current engine (Engine::current()), as code without an engine at hand
// makes them.
class SceneManager {
  public:
    static EngineScenes of(Engine& engine) { return EngineScenes(engine); }

    static void registerScene(std::string name, int buildIndex, SceneBuilder builder) {
        current().registerScene(std::move(name), buildIndex, std::move(builder));
    }
    static bool hasScene(std::string_view name) { return current().hasScene(name); }
    static bool hasScene(int buildIndex) { return current().hasScene(buildIndex); }
    static int sceneCountInBuildSettings() { return current().sceneCountInBuildSettings(); }

    static bool loadScene(std::string_view name) { return current().loadScene(name); }
    static bool loadScene(int buildIndex) { return current().loadScene(buildIndex); }

    static Scene& activeScene() { return current().activeScene(); }
    static std::span<Scene* const> loadedScenes() { return current().loadedScenes(); }
    static Event<Scene&>& sceneLoaded() { return current().sceneLoaded(); }

    template <class T>
    static T* findObjectOfType(bool includeInactive = false) {
        return current().findObjectOfType<T>(includeInactive);
    }
    template <class T>
    static std::vector<T*> findObjectsOfType(bool includeInactive = false) {
        return current().findObjectsOfType<T>(includeInactive);
    }
    template <class Visit>
    static void forEachObject(bool includeInactive, Visit&& visit) {
        current().forEachObject(includeInactive, std::forward<Visit>(visit));
    }

  private:
    static EngineScenes current();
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
T* EngineScenes::findObjectOfType(bool includeInactive) const {
    T* found = nullptr;
    forEachObject(includeInactive, [&](GameObject& o) {
        found = o.getComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class Visit>
void EngineScenes::forEachObject(bool includeInactive, Visit&& visit) const {
    for (Scene* scene : loadedScenes()) {
        for (std::size_t i = 0; i < scene->rootCount(); ++i) {
            if (!visitTree(scene->root(i), includeInactive, visit)) return;
        }
    }
}

template <class Visit>
bool EngineScenes::visitTree(GameObject& object, bool includeInactive, Visit& visit) {
    if (!includeInactive && !object.activeInHierarchy()) return true;
    if (!visit(object)) return false;
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        if (!visitTree(object.child(i), includeInactive, visit)) return false;
    }
    return true;
}

template <class T>
std::vector<T*> EngineScenes::findObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    forEachObject(includeInactive, [&](GameObject& o) {
        for (T* c : o.getComponents<T>()) found.push_back(c);
        return true;
    });
    return found;
}

}  // namespace rg
