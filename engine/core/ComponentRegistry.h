// ComponentRegistry<T>: one engine's enabled components of a listed type, packed for systems
// that visit them every step (physics, navigation, animation, rendering) instead of walking trees.
//
// How to use
//   A component type opts in by naming the type it is listed as (itself, or a base it shares a
//   list with):
//       class Collider : public Component {
//         public:
//           using ListedAs = Collider;  // BoxCollider, SphereCollider, ... land in the same list
//       };
//   A system then visits what is enabled:
//       for (Collider* c : engine.registry<Collider>()) ...
//   A component is listed just before its onEnable and unlisted just before its onDisable, and
//   when it is destroyed. The list is in no particular order (removal moves the last entry into
//   the hole), and the span stays valid only until the next enable or disable of a listed
//   component: a system that calls game code while it walks should gather first, then call.
//   To visit only what moved since the last step, pair it with a TransformWatch (Transform.h).
#pragma once

#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

namespace rg {

namespace detail {
// The list a component sits in, as its engine reaches it on enable and disable.
class ListedComponents {
  public:
    virtual ~ListedComponents() = default;
    virtual void list(Component& component) = 0;
    virtual void unlist(Component& component) = 0;
};
}  // namespace detail

template <class T>
class ComponentRegistry final : public detail::ListedComponents {
  public:
    std::span<T* const> items() const { return items_; }

    void list(Component& component) override {
        items_.push_back(static_cast<T*>(&component));
        component.registrySlot_ = static_cast<std::uint32_t>(items_.size());
    }
    void unlist(Component& component) override {
        const std::uint32_t slot = component.registrySlot_;
        if (slot == 0) return;
        T* last = items_.back();
        items_[slot - 1] = last;
        static_cast<Component*>(last)->registrySlot_ = slot;
        items_.pop_back();
        component.registrySlot_ = 0;
    }

  private:
    std::vector<T*> items_;
};

template <class T>
std::span<T* const> Engine::registry() {
    static_assert(std::is_same_v<typename T::ListedAs, T>, "registry<T> needs `using ListedAs = T;` in T");
    return context<ComponentRegistry<T>>().items();
}

}  // namespace rg
