// Engine: one game world — scenes, time, the scheduler, pending destruction — and the frame loop.
//
// Free functions (createGameObject, destroy, ...) and statics (Time, SceneManager) use
// Engine::current(): the most recently constructed engine that is still alive. Tests make their own.
//
// Frame order (Engine::frame, the one place it is written):
//   1. clock advances; 2. Input phase hooks; 3. start() of newly enabled components;
//   4. fixed steps: as many fixedDeltaTime steps as game time requires (at most maxFixedSteps),
//      each running fixedUpdate then the FixedStep phase hooks; 5. start() of components enabled
//      since; 6. update; 7. routines and delayed calls; 8. lateUpdate; 9. Tweens phase hooks;
//   10. Render phase hooks; 11. deferred destruction; 12. pending scene load.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

namespace rg {

class Component;
class GameObject;

enum class FramePhase { Input, FixedStep, Tweens, Render };

struct PhaseHookHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

class Engine {
  public:
    static constexpr int maxFixedSteps = 17;  // a 1/3 s frame at 0.02 s steps

    Engine();
    ~Engine();  // unloads every scene (onDisable/onDestroy) and restores the previous current engine
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();  // throws std::logic_error if there is none
    static Engine* currentOrNull();

    // --- Running
    void frame(float unscaledDeltaSeconds);  // one whole frame (order above)
    PhaseHookHandle addPhaseHook(FramePhase phase, std::function<void()> hook);
    void removePhaseHook(PhaseHookHandle handle);
    void broadcastApplicationPause(bool paused);  // onApplicationPause on every live component
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // Something the game cannot run without failed (its data did not load). The run goes on, so
    // the player can read what went wrong, and its process ends with exit code 1.
    void markRunFailed() { runFailed_ = true; }
    bool runFailed() const { return runFailed_; }

    // --- Clock and routines
    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    Scheduler& scheduler() { return scheduler_; }

    // --- Scenes (SceneManager forwards here)
    void registerScene(std::string name, int buildIndex, SceneBuilder builder);
    bool hasScene(std::string_view name) const;
    bool hasScene(int buildIndex) const;
    int sceneCount() const { return static_cast<int>(registry_.size()); }
    bool requestLoad(std::string_view name);
    bool requestLoad(int buildIndex);
    bool hasPendingLoad() const { return pendingLoad_ >= 0; }
    // Performs a requested load now (the frame loop does this at its end); false if none pending.
    bool applyPendingLoad();
    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return *persistent_; }
    std::vector<Scene*> loadedScenes();
    Event<Scene&>& sceneLoaded() { return sceneLoaded_; }

    // --- Object lifetime (the free functions forward here)
    void destroyLater(GameObject& object, double delaySeconds = 0);
    void destroyLater(Component& component);
    void keepAcrossLoads(GameObject& object);
    // Runs the deferred destruction now (the frame loop does this at its end).
    void processDestroys();
    // While a build is open, awake/onEnable of new components wait until the outermost build ends.
    void beginBuild() { ++buildDepth_; }
    void endBuild();
    bool building() const { return buildDepth_ > 0; }

    // --- Component bookkeeping (GameObject and Component call these)
    void componentAttached(Component& component);
    void activateComponent(Component& component);    // awake if due, then onEnable
    void deactivateComponent(Component& component);  // onDisable, routines stopped if object inactive
    void componentDestroyed(Component& component);   // before its memory goes

    // Runs one hook on a component, logging (with the object path) anything it throws.
    void callHook(Component& component, const char* hookName, void (Component::*hook)());

  private:
    struct RegisteredScene {
        std::string name;
        int buildIndex;
        SceneBuilder builder;
    };
    struct PhaseHook {
        std::uint64_t id;
        FramePhase phase;
        std::function<void()> fn;
    };
    struct TimedDestroy {
        Ref<GameObject> object;
        double due;
    };
    // Components with a per-frame hook, in enabling order; holes are compacted at frame end.
    struct HookList {
        std::vector<Component*> items;
        bool hasHoles = false;
    };

    void runPhase(FramePhase phase);
    void runStarts();
    void runHookList(int list, void (Component::*hook)(), const char* name);
    void compactHookLists();
    void unlist(Component& component);
    void destroyNow(GameObject& object);
    void destroyComponentNow(Component& component);
    void unloadScene(Scene& scene);
    const RegisteredScene* findRegistered(std::string_view name) const;
    const RegisteredScene* findRegistered(int buildIndex) const;

    TimeState time_;
    Scheduler scheduler_;
    std::vector<RegisteredScene> registry_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    Event<Scene&> sceneLoaded_;
    int pendingLoad_ = -1;  // index into registry_
    std::vector<PhaseHook> phaseHooks_;
    std::uint64_t lastHookId_ = 0;
    HookList hookLists_[3];  // fixedUpdate, update, lateUpdate
    std::vector<Component*> pendingStarts_;
    std::vector<Component*> pendingAwakes_;  // held back by an open build
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::vector<TimedDestroy> timedDestroys_;
    double fixedAccumulator_ = 0;
    int buildDepth_ = 0;
    bool quitRequested_ = false;
    bool runFailed_ = false;
};

}  // namespace rg
