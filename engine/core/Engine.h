// Engine: one game world — scenes, time, the scheduler, pending destruction — and the frame loop.
//
// Code that has an engine passes it: a component reaches its own through gameObject().engine(),
// a scene builder through its scene, and each module's state is found from it (Time::of(engine),
// Input::of(engine), SceneManager(engine), ...).
//
// The free functions (createGameObject, destroy, ...) and the static shims (Time::deltaTime(),
// Input::touchCount(), ...) use Engine::current(): the one engine made current by a CurrentScope.
// The engine sets it around its frames, loads, destruction and component hooks; an Application
// and a HeadlessRunner set it for as long as they live. Nothing is ever guessed: with no current
// engine, current() throws, so a call from outside every scope fails where it is made.
//
// How to take part in the frame
//   A system of the engine runs in the phase its FrameSystem names, at its place in that list:
//       engine.addSystem(FrameSystem::Physics, [&world] { world.step(Time::fixedDeltaTime()); });
//   Any other code may hook a phase; plain hooks run after the phase's systems, in the order added:
//       engine.addPhaseHook(FramePhase::LateUpdate, [] { ... });
//   Both return a handle for removePhaseHook. Installing in another order never changes the frame.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineContext.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

namespace rg {

class BackgroundFileWriter;
class Component;
class FrameStats;
class GameObject;

// The frame, in order (Engine::frame, the one place it runs). Each phase first does the engine's
// own work named here, then runs its systems (FrameSystem order), then its plain hooks.
enum class FramePhase : std::uint8_t {
    Input,          // queued platform and injected events become this frame's touches and keys
    UiRouting,      // canvases fit the screen, touches reach the UI, the back key is read
    ScriptedInput,  // input-script actions now due (their touches and keys count from next frame)
    Start,          // start() of components enabled since the last frame
    FixedStep,      // per fixed step (as many as game time requires): fixedUpdate(), navigation, physics
    Update,         // start() of components enabled during the fixed steps, then update()
    Routines,       // routines whose wait ended, then delayed calls that are due
    LateUpdate,     // lateUpdate()
    Animation,      // animators and clip players
    Tweens,         // tweens and sequences
    Audio,          // the listener's volume and pause reach the backend, which advances
    Render,         // the frame is drawn (and screenshots taken)
    Destruction,    // deferred destroy() takes effect
    SceneLoad,      // a requested scene replaces the active one
};
inline constexpr std::size_t kFramePhaseCount = static_cast<std::size_t>(FramePhase::SceneLoad) + 1;

// The engine's systems, in the order they run; phaseOf gives each one's phase. Systems that share
// a phase run in this order. One of each per engine: adding a system again replaces it.
enum class FrameSystem : std::uint8_t {
    Input,        // Input          engine/input: events applied (installInput)
    InputRecord,  // Input          engine/input: the applied events recorded (InputRecorder)
    UiRouting,    // UiRouting      engine/ui: canvases fitted, touches routed (installUi)
    BackKey,      // UiRouting      engine/app: Escape and Back invoke backAction()
    InputScript,  // ScriptedInput  engine/ui: InputScriptPlayer
    Navigation,   // FixedStep      engine/nav: the crowd moves its agents (NavWorld)
    Physics,      // FixedStep      engine/physics: colliders synced, triggers fire (PhysicsWorld)
    Animation,    // Animation      engine/anim: animators and clip players advance
    Tweens,       // Tweens         engine/tween: TweenRunner
    Audio,        // Audio          engine/audio: AudioDriver
    Render,       // Render         engine/app: the platform draws and captures
};

constexpr FramePhase phaseOf(FrameSystem system) {
    switch (system) {
        case FrameSystem::Input:
        case FrameSystem::InputRecord:
            return FramePhase::Input;
        case FrameSystem::UiRouting:
        case FrameSystem::BackKey:
            return FramePhase::UiRouting;
        case FrameSystem::InputScript:
            return FramePhase::ScriptedInput;
        case FrameSystem::Navigation:
        case FrameSystem::Physics:
            return FramePhase::FixedStep;
        case FrameSystem::Animation:
            return FramePhase::Animation;
        case FrameSystem::Tweens:
            return FramePhase::Tweens;
        case FrameSystem::Audio:
            return FramePhase::Audio;
        case FrameSystem::Render:
            return FramePhase::Render;
    }
    return FramePhase::Render;
}

struct PhaseHookHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

class Engine {
  public:
    static constexpr int maxFixedSteps = 17;  // a 1/3 s frame at 0.02 s steps

    Engine();
    ~Engine();  // unloads every scene (onDisable/onDestroy); it is current no more
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of the innermost CurrentScope alive; throws std::logic_error when none is.
    static Engine& current();
    static Engine* currentOrNull();  // null when no scope has made an engine current
    // Makes the engine current while the scope lives and then restores the one before it (as
    // nested scopes must; one closed out of order takes only its own place away). An engine
    // destroyed while a scope still names it is current no more.
    class CurrentScope {
      public:
        explicit CurrentScope(Engine& engine);
        ~CurrentScope();
        CurrentScope(const CurrentScope&) = delete;
        CurrentScope& operator=(const CurrentScope&) = delete;

      private:
        bool pushed_;
    };

    // --- Running
    void frame(float unscaledDeltaSeconds);  // one whole frame (FramePhase order)
    // Runs `run` in the system's phase at the system's place; replaces an earlier one of that system.
    PhaseHookHandle addSystem(FrameSystem system, std::function<void()> run);
    // Runs `hook` in the phase after its systems and the hooks added before it.
    PhaseHookHandle addPhaseHook(FramePhase phase, std::function<void()> hook);
    // The system or hook runs no more (a call under way finishes); unknown handles are ignored.
    void removePhaseHook(PhaseHookHandle handle);
    bool hasSystem(FrameSystem system) const;     // whether one of that system is installed
    void broadcastApplicationPause(bool paused);  // onApplicationPause on every live component
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // Something the game cannot run without failed (its data did not load). The run goes on, so
    // the player can read what went wrong, and its process ends with exit code 1.
    void markRunFailed() { runFailed_ = true; }
    bool runFailed() const { return runFailed_; }

    // --- Files written off the frame (BackgroundFileWriter.h); their results are delivered at
    // the start of each frame.
    BackgroundFileWriter& fileWriter();

    // --- Frame statistics (--stats, FrameStats.h): none until enabled. Once they are, each frame
    // times its phases; the frame's owner adds the present and closes the frame.
    void enableFrameStats();
    FrameStats* frameStats() { return frameStats_.get(); }

    // --- What the engine owns for the modules above the core (EngineContext.h)
    // The engine's T, made on first use and gone with the engine.
    template <class T>
    T& context() {
        return context_.get<T>(*this);
    }
    // The engine's T, or null before its first use.
    template <class T>
    T* findContext() const {
        return context_.find<T>();
    }
    // The enabled components listed as T (ComponentRegistry.h, which defines it).
    template <class T>
    std::span<T* const> registry();

    // --- Moved transforms (Transform.h: movedEpoch, TransformWatch)
    // The epoch moves are stamped with now; it starts at 1.
    std::uint64_t moveEpoch() const { return moveEpoch_; }
    // Ends the current epoch and returns it: moves from now on carry a later one.
    std::uint64_t closeMoveEpoch() { return moveEpoch_++; }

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
    // Active scene first, DontDestroyOnLoad last; a view that follows later loads.
    std::span<Scene* const> loadedScenes() const { return loaded_; }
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
        int rank;  // the FrameSystem's place, or kPlainHookRank; runs in (rank, id) order
        std::function<void()> fn;
        bool removed = false;
    };
    static constexpr int kPlainHookRank = 1 << 16;
    struct TimedDestroy {
        Ref<GameObject> object;
        double due;
    };
    // Components with a per-frame hook, in enabling order; holes are compacted at frame end.
    struct HookList {
        std::vector<Component*> items;
        bool hasHoles = false;
    };

    PhaseHookHandle insertHook(FramePhase phase, int rank, std::function<void()> fn);
    void fileHook(FramePhase phase, PhaseHook hook);
    void runPhase(FramePhase phase);
    void settleHooks();
    void runStarts();
    void runHookList(int list, void (Component::*hook)(), const char* name);
    void compactHookLists();
    void unlist(Component& component);
    void destroyNow(GameObject& object);
    void destroyComponentNow(Component& component);
    void unloadScene(Scene& scene);
    const RegisteredScene* findRegistered(std::string_view name) const;
    const RegisteredScene* findRegistered(int buildIndex) const;

    EngineContext context_;  // first made, last gone: scenes unload while it is still whole
    TimeState time_;
    Scheduler scheduler_;
    std::vector<RegisteredScene> registry_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::array<Scene*, 2> loaded_{};  // active_, persistent_
    std::uint64_t moveEpoch_ = 1;
    Event<Scene&> sceneLoaded_;
    int pendingLoad_ = -1;  // index into registry_
    std::array<std::vector<PhaseHook>, kFramePhaseCount> phaseHooks_;
    // Added while a phase ran, so as not to disturb its walk; merged when it ends.
    std::vector<std::pair<FramePhase, PhaseHook>> addedHooks_;
    std::uint64_t lastHookId_ = 0;
    int phaseDepth_ = 0;         // phases running right now (a hook may run a nested frame step)
    bool hooksRemoved_ = false;  // some hook is marked removed and waits to be dropped
    HookList hookLists_[3];      // fixedUpdate, update, lateUpdate
    std::vector<Component*> pendingStarts_;
    std::vector<Component*> pendingAwakes_;  // held back by an open build
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::vector<TimedDestroy> timedDestroys_;
    double fixedAccumulator_ = 0;
    int buildDepth_ = 0;
    bool quitRequested_ = false;
    bool runFailed_ = false;
    std::unique_ptr<FrameStats> frameStats_;
    bool loadedLastFrame_ = false;  // a scene was loaded since the last frame began
    // Last, so it goes first: what is still queued is written while the engine is otherwise whole.
    std::unique_ptr<BackgroundFileWriter> fileWriter_;
};

}  // namespace rg
