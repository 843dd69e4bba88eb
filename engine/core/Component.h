// Component: the base of every behaviour attached to a GameObject, with the engine's hooks.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeIndex.h"

namespace rg {

class Collider;
class GameObject;
class Transform;
template <class T>
class ComponentRegistry;

namespace detail {
class ListedComponents;
}

class Component : public Object {
  public:
    ~Component() override;

    // --- Where it lives
    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    const std::string& name() const;  // the object's name

    // --- Enabled flag (a disabled component gets no per-frame hooks; its routines keep running)
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;  // enabled and its object active in the hierarchy

    // --- Siblings and relatives (same as on gameObject())
    template <class T>
    T* getComponent() const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;

    // --- Routines and delayed calls (run by the engine's scheduler, in game time)
    // Starting on an inactive object logs a warning and returns an empty handle.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle handle);  // unknown or ended handles are ignored
    void stopAllRoutines();
    bool isRunning(RoutineHandle handle) const;
    // Calls fn after `seconds` of game time (at the earliest next frame); survives deactivation,
    // cancelled when this component is destroyed.
    InvokeHandle invoke(std::function<void()> fn, float seconds);
    void cancelInvoke(InvokeHandle handle);
    void cancelAllInvokes();

    // --- Hooks, called by the engine only. All are no-ops by default; override what you use.
    // awake: once, when the object is first active (after the whole scene or prefab is built).
    // onEnable/onDisable: each time the component becomes active-and-enabled / stops being so.
    // start: once, before the first update, at the start of the frame after it was enabled.
    // fixedUpdate: every 0.02 s of game time; update/lateUpdate: every frame.
    // onDestroy: once, when destruction takes effect (only if awake ran).
    // Components that leave fixedUpdate/update/lateUpdate alone cost nothing per frame.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onApplicationPause(bool /*paused*/) {}

    // State for the scene dump, e.g. `text="Play" fill=0.5 interactable=true`; empty by default.
    virtual std::string describe() const { return {}; }

    // The concrete class's number among component types (TypeIndex.h), for type tests without RTTI.
    std::uint32_t typeIndex() const { return typeIndex_; }

  protected:
    Component() = default;

  private:
    friend class GameObject;
    friend class Engine;
    template <class T>
    friend class ComponentRegistry;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;           // onEnable delivered and onDisable not yet
    bool awakePending_ = false;   // queued until the open scene or prefab build ends
    bool usedScheduler_ = false;  // started a routine or a delayed call at some point
    std::uint8_t hooks_ = 0;      // HookMask bits of the per-frame hooks the class overrides
    std::uint32_t slot_[3] = {};  // index + 1 in the engine's per-hook lists (0 = not listed)
    std::uint32_t typeIndex_ = 0;
    std::uint32_t registrySlot_ = 0;                // index + 1 in its registry (0 = not listed)
    detail::ListedComponents* registry_ = nullptr;  // its type's registry; null for unlisted types
};

namespace detail {
// Bits for the per-frame hooks a component class overrides. Detected at compile time: `&T::update`
// names Component's own member unless T (or a base between) declares one. If the member cannot be
// named (declared private in T), the hook counts as overridden so nothing is ever skipped wrongly.
enum HookMask : std::uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };

template <class T>
constexpr bool inheritsFixedUpdate = requires {
    requires std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>;
};
template <class T>
constexpr bool inheritsUpdate = requires {
    requires std::is_same_v<decltype(&T::update), void (Component::*)()>;
};
template <class T>
constexpr bool inheritsLateUpdate = requires {
    requires std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>;
};

template <class T>
constexpr std::uint8_t hookMaskOf() {
    return (inheritsFixedUpdate<T> ? 0 : kFixedUpdate) | (inheritsUpdate<T> ? 0 : kUpdate) |
           (inheritsLateUpdate<T> ? 0 : kLateUpdate);
}

struct ComponentFamily;

// Whether the component is a T (or derives from one). The concrete type is compared by number;
// a base class is asked of RTTI once per concrete type and remembered.
template <class T>
bool isA(const Component& component) {
    if constexpr (std::is_same_v<T, Component>) return true;
    if (component.typeIndex() == typeIndex<ComponentFamily, T>()) return true;
    if constexpr (std::is_final_v<T> || std::is_same_v<T, Component>) {
        return false;
    } else {
        static std::vector<std::int8_t> known;  // by concrete type: -1 not asked yet, 0 no, 1 yes
        const std::uint32_t type = component.typeIndex();
        if (type >= known.size()) known.resize(type + 1, -1);
        if (known[type] < 0) known[type] = dynamic_cast<const T*>(&component) != nullptr ? 1 : 0;
        return known[type] == 1;
    }
}

// The component as a T, once isA<T> said it is one.
template <class T>
T* componentAs(Component* component) {
    if constexpr (std::is_base_of_v<Component, T>) {
        return static_cast<T*>(component);
    } else {
        return dynamic_cast<T*>(component);  // an interface beside Component (a pointer handler)
    }
}
}  // namespace detail

}  // namespace rg

// The template members above need the complete GameObject.
#include "engine/core/GameObject.h"
