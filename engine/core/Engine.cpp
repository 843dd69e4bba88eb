/*
 * Drives the frame, the life of components and objects, and the change of scenes. frame() advances
 * the clocks, then runs the phases in a fixed order, with the component hooks and the scheduler
 * between them; destruction and scene loads are requested at any point but take effect near the
 * end. Components enter through activateComponent and leave through deactivateComponent and
 * componentDestroyed, which keep the hook lists, the start and awake queues and the type
 * registries in step with the component's flags. Since hooks can add, remove or destroy things
 * while a list is being walked, changes are queued, marked or left as holes and settled later.
 * CurrentScope makes Engine::current() name the engine at work.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "engine/core/BackgroundFileWriter.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FrameStats.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PrintableText.h"
#include "engine/core/SceneDump.h"

namespace rg {

namespace {
// Engines alive, newest last; the newest is current unless one is at work.
std::vector<Engine*>& engines() {
    static std::vector<Engine*> all;
    return all;
}
// Engines inside a frame, load, destruction or hook (CurrentScope), innermost last.
std::vector<Engine*>& working() {
    static std::vector<Engine*> all;
    return all;
}

// Seconds of tolerance for rounding in summed times, so that a fixed step or a timed destruction
// due exactly now is not put off by a frame.
constexpr double kStepSlack = 1e-9;

// Runs fn and logs what it throws: a faulty component must not take the frame loop down.
template <class Fn>
void guarded(Component* component, const char* what, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        if (component) {
            log::error("{} of {} on '{}' threw: {}", what, typeName(*component),
                       component->gameObject().path(), e.what());
        } else {
            log::error("{} threw: {}", what, e.what());
        }
    } catch (...) {
        log::error("{} threw a non-standard exception", what);
    }
}

// Undoes a build level even when the builder throws.
struct BuildScope {
    Engine& engine;
    explicit BuildScope(Engine& e) : engine(e) { engine.beginBuild(); }
    ~BuildScope() { engine.endBuild(); }
};
}  // namespace

// Starts with an unnamed, empty active scene, so there is a scene before the first load. The
// active scene sits first in loaded_, and applyPendingLoad relies on that when it replaces the
// entry.
Engine::Engine()
    : scheduler_(time_),
      active_(new Scene(*this, "", -1)),
      persistent_(new Scene(*this, "DontDestroyOnLoad", -1)),
      loaded_{active_.get(), persistent_.get()} {
    engines().push_back(this);
}

Engine::~Engine() {
    {
        // Hooks run during the unloading must find this engine as current. The inner block ends
        // the scope before the engine leaves the list.
        CurrentScope scope(*this);
        unloadScene(*active_);
        unloadScene(*persistent_);
        processDestroys();
    }
    std::erase(engines(), this);
}

Engine& Engine::current() {
    Engine* engine = currentOrNull();
    if (!engine) throw std::logic_error("no rg::Engine exists: create one (or a HeadlessRunner) first");
    return *engine;
}

Engine* Engine::currentOrNull() {
    // The innermost engine at work wins over the newest one, so code running in an older engine's
    // frame still gets its own engine.
    if (!working().empty()) return working().back();
    return engines().empty() ? nullptr : engines().back();
}

// Pushes only if the engine is not current already, and pushed_ remembers which, so the destructor
// pops exactly what was pushed. Scopes must end in reverse order of their creation.
Engine::CurrentScope::CurrentScope(Engine& engine) : pushed_(currentOrNull() != &engine) {
    if (pushed_) working().push_back(&engine);
}

Engine::CurrentScope::~CurrentScope() {
    if (pushed_) working().pop_back();
}

// ---------------------------------------------------------------------------------------------
// The frame

void Engine::frame(float unscaledDeltaSeconds) {
    CurrentScope scope(*this);
    // A frame run from inside another one's phase is part of that one's time.
    FrameStats* stats = phaseDepth_ == 0 ? frameStats_.get() : nullptr;
    const auto lap = [stats](FramePhase phase) {
        if (stats) stats->lap(static_cast<std::size_t>(phase));
    };
    if (stats) stats->beginFrame();
    // A load is built at the end of one frame and its components start in the next: both are its.
    if (stats && loadedLastFrame_) stats->markLoad();
    loadedLastFrame_ = false;
    if (fileWriter_) fileWriter_->deliver();
    // A NaN added to the running clocks would stay in them for good, and a negative step would
    // turn them back; such a frame counts as taking no time.
    if (!std::isfinite(unscaledDeltaSeconds) || unscaledDeltaSeconds < 0) unscaledDeltaSeconds = 0;
    ++time_.frameCount;
    time_.unscaledDeltaTime = unscaledDeltaSeconds;
    time_.unscaledTime += unscaledDeltaSeconds;
    // The cap applies before the scale and to game time only. With a maximum of 0.1 and a scale of
    // 2, a frame of 0.5 s adds 0.2 to time but 0.5 to unscaledTime.
    time_.deltaTime = std::min(unscaledDeltaSeconds, time_.maximumDeltaTime) * time_.timeScale;
    time_.time += time_.deltaTime;

    runPhase(FramePhase::Input);
    lap(FramePhase::Input);
    runPhase(FramePhase::UiRouting);
    lap(FramePhase::UiRouting);
    runPhase(FramePhase::ScriptedInput);
    lap(FramePhase::ScriptedInput);
    runStarts();
    runPhase(FramePhase::Start);
    lap(FramePhase::Start);

    fixedAccumulator_ += time_.deltaTime;
    int steps = 0;
    // Runs as many whole steps as game time has gathered and carries the rest: with a step of
    // 0.02, a frame of 0.05 runs two and leaves 0.01 for the next frame.
    while (fixedAccumulator_ + kStepSlack >= time_.fixedDeltaTime && steps < maxFixedSteps) {
        fixedAccumulator_ -= time_.fixedDeltaTime;
        time_.fixedTime += time_.fixedDeltaTime;
        time_.inFixedStep = true;
        runHookList(0, &Component::fixedUpdate, "fixedUpdate");
        runPhase(FramePhase::FixedStep);
        time_.inFixedStep = false;
        ++steps;
    }
    // A backlog beyond the bound is dropped rather than carried into a spiral of late frames.
    if (steps == maxFixedSteps) fixedAccumulator_ = std::min(fixedAccumulator_, double(time_.fixedDeltaTime));
    lap(FramePhase::FixedStep);

    // A second pass for components enabled during the Start phase or the fixed steps, so they get
    // start before their first update in this same frame.
    runStarts();
    runHookList(1, &Component::update, "update");
    runPhase(FramePhase::Update);
    lap(FramePhase::Update);
    // Between update and lateUpdate, so lateUpdate sees what routines and delayed calls did in
    // this frame.
    scheduler_.run();
    runPhase(FramePhase::Routines);
    lap(FramePhase::Routines);
    runHookList(2, &Component::lateUpdate, "lateUpdate");
    runPhase(FramePhase::LateUpdate);
    lap(FramePhase::LateUpdate);
    runPhase(FramePhase::Animation);
    lap(FramePhase::Animation);
    runPhase(FramePhase::Tweens);
    lap(FramePhase::Tweens);
    runPhase(FramePhase::Audio);
    lap(FramePhase::Audio);
    runPhase(FramePhase::Render);
    lap(FramePhase::Render);
    // Objects whose destruction was asked for earlier in the frame have taken part in all of it,
    // rendering included. A load comes after this, so it begins with the queues already worked
    // off.
    processDestroys();
    runPhase(FramePhase::Destruction);
    lap(FramePhase::Destruction);
    if (applyPendingLoad() && stats) stats->markLoad();
    runPhase(FramePhase::SceneLoad);
    compactHookLists();
    lap(FramePhase::SceneLoad);
}

// Created at the first request; frame() delivers only when a writer exists.
BackgroundFileWriter& Engine::fileWriter() {
    if (!fileWriter_) fileWriter_ = std::make_unique<BackgroundFileWriter>();
    return *fileWriter_;
}

// frame() picks up the pointer at its start, so switching this on in mid-frame counts from the
// next frame.
void Engine::enableFrameStats() {
    if (!frameStats_) frameStats_ = std::make_unique<FrameStats>();
}

// At most one hook per system: an earlier one is marked removed, whether filed or still waiting,
// before the new one goes in. The rank alone identifies the system. Inside a running phase the old
// hook stops at once, while the new one is filed when the outermost phase ends.
PhaseHookHandle Engine::addSystem(FrameSystem system, std::function<void()> run) {
    const FramePhase phase = phaseOf(system);
    const int rank = static_cast<int>(system);
    auto replace = [rank](PhaseHook& h) {
        if (h.rank == rank) h.removed = true;
    };
    for (PhaseHook& h : phaseHooks_[static_cast<std::size_t>(phase)]) replace(h);
    for (auto& [addedPhase, h] : addedHooks_) replace(h);
    hooksRemoved_ = true;
    // Erasing while a phase runs could destroy the very function being executed, for instance when
    // a system replaces itself, so the marks wait for settleHooks().
    if (phaseDepth_ == 0) settleHooks();
    return insertHook(phase, rank, std::move(run));
}

PhaseHookHandle Engine::addPhaseHook(FramePhase phase, std::function<void()> hook) {
    return insertHook(phase, kPlainHookRank, std::move(hook));
}

PhaseHookHandle Engine::insertHook(FramePhase phase, int rank, std::function<void()> fn) {
    // The id is taken here and not at filing, so hooks of one rank keep the order of the calls
    // even when some of them had to wait.
    PhaseHook hook{++lastHookId_, rank, std::move(fn)};
    const PhaseHookHandle handle{hook.id};
    if (phaseDepth_ > 0) {
        addedHooks_.emplace_back(phase, std::move(hook));
    } else {
        fileHook(phase, std::move(hook));
    }
    return handle;
}

void Engine::fileHook(FramePhase phase, PhaseHook hook) {
    auto& hooks = phaseHooks_[static_cast<std::size_t>(phase)];
    // Ids only grow, so a new hook goes after every hook of its rank.
    const auto at = std::upper_bound(hooks.begin(), hooks.end(), hook.rank,
                                     [](int rank, const PhaseHook& h) { return rank < h.rank; });
    hooks.insert(at, std::move(hook));
}

// The handle holds only an id, so every phase is searched, and the waiting hooks as well. A marked
// hook that has not had its turn in the running phase is skipped; an unknown id changes nothing.
void Engine::removePhaseHook(PhaseHookHandle handle) {
    if (!handle) return;
    for (auto& hooks : phaseHooks_) {
        for (PhaseHook& h : hooks) {
            if (h.id == handle.id) h.removed = true;
        }
    }
    for (auto& [phase, h] : addedHooks_) {
        if (h.id == handle.id) h.removed = true;
    }
    hooksRemoved_ = true;
    if (phaseDepth_ == 0) settleHooks();
}

bool Engine::hasSystem(FrameSystem system) const {
    const int rank = static_cast<int>(system);
    for (const PhaseHook& h : phaseHooks_[static_cast<std::size_t>(phaseOf(system))]) {
        if (h.rank == rank && !h.removed) return true;
    }
    // A system added during a phase counts at once, although it is not filed yet.
    for (const auto& [phase, h] : addedHooks_) {
        if (h.rank == rank && !h.removed) return true;
    }
    return false;
}

// Phases can nest when a hook runs a frame of its own, so only the outermost one settles the
// lists. guarded() stops exceptions, which also keeps phaseDepth_ balanced.
void Engine::runPhase(FramePhase phase) {
    auto& hooks = phaseHooks_[static_cast<std::size_t>(phase)];
    ++phaseDepth_;
    // Hooks added meanwhile wait in addedHooks_, so this list neither grows nor moves.
    for (std::size_t i = 0; i < hooks.size(); ++i) {
        if (!hooks[i].removed) guarded(nullptr, "frame phase hook", hooks[i].fn);
    }
    if (--phaseDepth_ == 0) settleHooks();
}

// Drops removed hooks and files the ones added while a phase ran; only between phases.
void Engine::settleHooks() {
    if (hooksRemoved_) {
        for (auto& hooks : phaseHooks_) std::erase_if(hooks, [](const PhaseHook& h) { return h.removed; });
        hooksRemoved_ = false;
    }
    if (addedHooks_.empty()) return;
    // Filed from a local copy in the order they were added, which fileHook needs to keep equal
    // ranks in id order.
    std::vector<std::pair<FramePhase, PhaseHook>> added = std::move(addedHooks_);
    addedHooks_.clear();
    for (auto& [phase, h] : added) {
        if (!h.removed) fileHook(phase, std::move(h));
    }
}

void Engine::runStarts() {
    // Indexed, with the size read anew each round: a start that enables further components makes
    // this list grow, and those are started in the same pass.
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* c = pendingStarts_[i];
        if (!c->live_ || c->started_) continue;  // re-queued when it is enabled again
        // Set before the call, so a start that throws or leads back here is not run twice. It also
        // lets the duplicate entry of a component enabled twice before its start be skipped.
        c->started_ = true;
        callHook(*c, "start", &Component::start);
    }
    pendingStarts_.clear();
}

void Engine::runHookList(int list, void (Component::*hook)(), const char* name) {
    std::vector<Component*>& items = hookLists_[list].items;
    const std::size_t count = items.size();  // components listed meanwhile wait for the next frame
    for (std::size_t i = 0; i < count; ++i) {
        // Null is a hole left by unlist(). A component that was enabled but not started yet is
        // passed over: one enabled during update is already in the lateUpdate list, yet gets no
        // lateUpdate until it has started.
        Component* c = items[i];
        // frame() has made this engine current already; the per-frame hooks skip the scope.
        if (c && c->started_) guarded(c, name, [&] { (c->*hook)(); });
    }
}

// Closes the holes, keeps the order and renumbers the slots, since unlist() finds entries through
// them: in [A, null, C], C moves from slot 3 to slot 2.
void Engine::compactHookLists() {
    for (int list = 0; list < 3; ++list) {
        HookList& l = hookLists_[list];
        if (!l.hasHoles) continue;
        std::erase(l.items, nullptr);
        for (std::size_t i = 0; i < l.items.size(); ++i)
            l.items[i]->slot_[list] = static_cast<std::uint32_t>(i + 1);
        l.hasHoles = false;
    }
}

void Engine::callHook(Component& component, const char* hookName, void (Component::*hook)()) {
    // Enabling or adding a component can happen outside any frame, so the hook needs its own scope
    // for Engine::current() to name this engine.
    CurrentScope scope(*this);
    guarded(&component, hookName, [&] { (component.*hook)(); });
}

void Engine::broadcastApplicationPause(bool paused) {
    CurrentScope scope(*this);
    // Gathered first and called afterwards, because a handler may destroy objects or change the
    // hierarchy being walked; the references let components that are gone by their turn be
    // skipped. Disabled components are told too, as long as awake has run and their object is
    // active.
    std::vector<Ref<Component>> targets;
    for (Scene* scene : loadedScenes()) {
        for (std::size_t i = 0; i < scene->rootCount(); ++i) {
            std::vector<GameObject*> objects;
            scene->root(i).collectSubtree(objects);
            for (GameObject* o : objects) {
                if (!o->activeInHierarchy()) continue;
                for (const auto& c : o->components_) {
                    if (c->awoken_) targets.emplace_back(c.get());
                }
            }
        }
    }
    for (const Ref<Component>& target : targets) {
        if (Component* c = target.get())
            guarded(c, "onApplicationPause", [&] { c->onApplicationPause(paused); });
    }
}

// ---------------------------------------------------------------------------------------------
// Component lifecycle

void Engine::componentAttached(Component& component) {
    // On an inactive object nothing happens yet; awake remains due until the component is
    // activated.
    if (component.gameObject().activeInHierarchy()) activateComponent(component);
}

// Brings a component as far as its state allows: awake once, then listing and onEnable if it is
// enabled. Repeated calls are harmless, as awoken_, awakePending_ and live_ each stop their step
// from happening twice.
void Engine::activateComponent(Component& c) {
    if (c.isDestroyed() || !c.gameObject().activeInHierarchy()) return;
    if (!c.awoken_) {
        if (building()) {
            if (!c.awakePending_) {
                c.awakePending_ = true;
                pendingAwakes_.push_back(&c);
            }
            return;
        }
        // Set before the hook, so an awake that leads back here does not run awake again.
        c.awoken_ = true;
        callHook(c, "awake", &Component::awake);
        // awake may have disabled it or deactivated the object; then onEnable waits.
        if (c.isDestroyed() || !c.gameObject().activeInHierarchy()) return;
    }
    // live_ can be true already if awake itself caused the component to be enabled through a
    // nested call.
    if (!c.enabled_ || c.live_) return;
    // Set, and all lists filled, before onEnable runs: a hook that disables its own component must
    // find it live, so that deactivateComponent can undo the listing and deliver onDisable.
    c.live_ = true;
    for (int list = 0; list < 3; ++list) {
        if (!(c.hooks_ & (1u << list))) continue;
        hookLists_[list].items.push_back(&c);
        c.slot_[list] = static_cast<std::uint32_t>(hookLists_[list].items.size());
    }
    if (!c.started_) pendingStarts_.push_back(&c);
    if (c.registry_) c.registry_->list(c);
    callHook(c, "onEnable", &Component::onEnable);
}

// Does nothing for a component that is not live, so each onEnable is matched by at most one
// onDisable. The flag is cleared and the lists are left before the hook, which can therefore call
// for deactivation again without effect.
void Engine::deactivateComponent(Component& c) {
    if (!c.live_) return;
    c.live_ = false;
    unlist(c);
    callHook(c, "onDisable", &Component::onDisable);
}

void Engine::unlist(Component& c) {
    if (c.registrySlot_ != 0) c.registry_->unlist(c);
    for (int list = 0; list < 3; ++list) {
        if (c.slot_[list] == 0) continue;
        // A hole instead of an erase, because runHookList may be walking this list and the other
        // components' slots must stay true until compactHookLists renumbers them.
        hookLists_[list].items[c.slot_[list] - 1] = nullptr;
        hookLists_[list].hasHoles = true;
        c.slot_[list] = 0;
    }
}

// Drops what the engine still holds on the component, and calls no lifecycle hooks itself. The
// start and awake queues keep plain pointers, so an entry left behind would dangle once the
// component is freed.
void Engine::componentDestroyed(Component& c) {
    unlist(c);
    c.live_ = false;
    std::erase(pendingStarts_, &c);
    if (c.awakePending_) std::erase(pendingAwakes_, &c);
    c.stopAllRoutines();
    c.cancelAllInvokes();
    c.markDestroyed();
}

void Engine::endBuild() {
    if (--buildDepth_ > 0) return;
    // awake/onEnable in creation order, now that every object of the build exists.
    for (std::size_t i = 0; i < pendingAwakes_.size(); ++i) {
        Component* c = pendingAwakes_[i];
        // Cleared before activation, so a component whose object has turned inactive in the
        // meantime can be queued again by a later build.
        c->awakePending_ = false;
        activateComponent(*c);
    }
    pendingAwakes_.clear();
}

// ---------------------------------------------------------------------------------------------
// Destruction

void Engine::destroyLater(GameObject& object, double delaySeconds) {
    if (object.isDestroyed()) return;
    if (delaySeconds > 0) {
        // Due in game time, so the time scale stretches the delay. pendingDestroy_ stays unset,
        // and an immediate request made meanwhile still goes through.
        timedDestroys_.push_back(TimedDestroy{Ref<GameObject>(object), time_.time + delaySeconds});
        return;
    }
    // A second request in the same frame is dropped, which keeps the object in the queue once.
    if (object.pendingDestroy_) return;
    object.pendingDestroy_ = true;
    destroyQueue_.emplace_back(object);
}

void Engine::destroyLater(Component& component) {
    if (&component == &component.gameObject().transform()) {
        log::warn("cannot destroy the Transform of '{}'; destroy the object instead",
                  component.gameObject().path());
        return;
    }
    componentDestroyQueue_.emplace_back(component);
}

void Engine::processDestroys() {
    CurrentScope scope(*this);
    for (auto& timed : timedDestroys_) {
        GameObject* o = timed.object.get();
        if (o && time_.time >= timed.due - kStepSlack) {
            destroyLater(*o);
            // Empties the entry so the sweep below removes it, together with entries whose object
            // was destroyed some other way.
            timed.object.reset();
        }
    }
    std::erase_if(timedDestroys_, [](const TimedDestroy& t) { return !t.object; });

    // onDisable/onDestroy may destroy more; keep going until nothing is left.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        // Each round works on a batch taken out of the member, since hooks append to that queue
        // while the batch runs. A component queued twice is caught by its reference, which yields
        // null the second time.
        std::vector<Ref<Component>> components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (const auto& ref : components) {
            if (Component* c = ref.get()) destroyComponentNow(*c);
        }
        std::vector<Ref<GameObject>> objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (const auto& ref : objects) {
            if (GameObject* o = ref.get()) destroyNow(*o);
        }
    }
}

// Works in three passes over the whole subtree: all components are disabled, then all get
// onDestroy, and only then is anything marked as destroyed. Hooks can thus still reach the other
// objects of the subtree. The first two passes loop by index because a hook may add components.
void Engine::destroyNow(GameObject& object) {
    std::vector<GameObject*> subtree;
    object.collectSubtree(subtree);
    for (GameObject* o : subtree) {
        for (std::size_t i = 0; i < o->components_.size(); ++i) deactivateComponent(*o->components_[i]);
    }
    for (GameObject* o : subtree) {
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.awoken_ && !c.isDestroyed()) callHook(c, "onDestroy", &Component::onDestroy);
        }
    }
    for (GameObject* o : subtree) {
        for (const auto& c : o->components_) componentDestroyed(*c);
        o->markDestroyed();
    }
    // Taken from its owner and freed last, when no engine list refers to its components any more.
    std::unique_ptr<GameObject> owned = object.takeFromOwner();
    owned.reset();
}

void Engine::destroyComponentNow(Component& c) {
    deactivateComponent(c);
    if (c.awoken_) callHook(c, "onDestroy", &Component::onDestroy);
    componentDestroyed(c);
    auto& list = c.gameObject().components_;
    // Frees the component, so c must not be used after this line.
    std::erase_if(list, [&](const std::unique_ptr<Component>& owned) { return owned.get() == &c; });
}

// Loads unload only the active scene, so moving the object to the persistent one is what keeps it.
// Only roots can be handed over, so a child is detached from its parent first; the object becomes
// the last root there.
void Engine::keepAcrossLoads(GameObject& object) {
    if (object.isDestroyed()) return;
    if (object.parent()) object.transform().setParent(nullptr, true);
    if (object.scene() == persistent_.get()) return;
    std::unique_ptr<GameObject> owned = object.takeFromOwner();
    object.moveToScene(*persistent_);
    persistent_->adoptRoot(std::move(owned), persistent_->rootCount());
}

// ---------------------------------------------------------------------------------------------
// Scenes

void Engine::registerScene(std::string name, int buildIndex, SceneBuilder builder) {
    // Drops every entry that shares the name or the build index, so lookups by either stay
    // unambiguous. With "A" at 0 and "B" at 1, registering "A" at 1 removes both.
    std::erase_if(registry_,
                  [&](const RegisteredScene& r) { return r.name == name || r.buildIndex == buildIndex; });
    registry_.push_back(RegisteredScene{std::move(name), buildIndex, std::move(builder)});
}

const Engine::RegisteredScene* Engine::findRegistered(std::string_view name) const {
    for (const auto& r : registry_) {
        if (r.name == name) return &r;
    }
    return nullptr;
}

const Engine::RegisteredScene* Engine::findRegistered(int buildIndex) const {
    for (const auto& r : registry_) {
        if (r.buildIndex == buildIndex) return &r;
    }
    return nullptr;
}

bool Engine::hasScene(std::string_view name) const {
    return findRegistered(name) != nullptr;
}
bool Engine::hasScene(int buildIndex) const {
    return findRegistered(buildIndex) != nullptr;
}

// Only notes the request; frame() carries it out at its end. A later request in the same frame
// replaces it, while one for an unknown scene leaves it as it was.
bool Engine::requestLoad(std::string_view name) {
    const RegisteredScene* r = findRegistered(name);
    if (!r) {
        log::error("cannot load scene \"{}\": no scene of that name is registered", printable(name));
        return false;
    }
    pendingLoad_ = static_cast<int>(r - registry_.data());
    return true;
}

bool Engine::requestLoad(int buildIndex) {
    const RegisteredScene* r = findRegistered(buildIndex);
    if (!r) {
        log::error("cannot load scene at build position {}: none is registered there", buildIndex);
        return false;
    }
    pendingLoad_ = static_cast<int>(r - registry_.data());
    return true;
}

bool Engine::applyPendingLoad() {
    if (pendingLoad_ < 0) return false;
    CurrentScope scope(*this);
    // A copy, because a hook or the builder may register scenes and move the entries of registry_.
    const RegisteredScene scene = registry_[static_cast<std::size_t>(pendingLoad_)];
    // Cleared before any hook runs, so a load requested during the unloading or building is kept
    // for the next frame.
    pendingLoad_ = -1;
    loadedLastFrame_ = true;

    unloadScene(*active_);
    processDestroys();
    active_.reset(new Scene(*this, scene.name, scene.buildIndex));
    loaded_[0] = active_.get();
    {
        // Holds back awake and onEnable until the builder is done; they run when this block
        // closes. If the builder throws, the error is logged and what it had built so far is still
        // woken.
        BuildScope build(*this);
        guarded(nullptr, ("building scene \"" + scene.name + "\"").c_str(), [&] { scene.builder(*active_); });
    }
    // Listeners find the components awake and enabled but not started; start comes in the next
    // frame.
    sceneLoaded_.invoke(*active_);
    // Duplicates that removed themselves during awake go now, before they ever update.
    processDestroys();
    return true;
}

// Root by root in order; the roots close up once at the end (Scene.h), not after each one.
// Roots that the unloading adds are unloaded after the others.
void Engine::unloadScene(Scene& scene) {
    scene.loaded_ = false;
    std::vector<Ref<GameObject>> roots;
    while (scene.rootCount() > 0) {
        roots.clear();
        for (std::size_t i = 0; i < scene.rootCount(); ++i) roots.emplace_back(scene.root(i));
        for (const Ref<GameObject>& root : roots) {
            GameObject* object = root.get();
            // Destroying an earlier root can destroy this one, move it to another scene or give it
            // a parent, so it is checked again just before its turn.
            if (object != nullptr && object->scene() == &scene && object->parent() == nullptr)
                destroyNow(*object);
        }
    }
}

}  // namespace rg
