// SingleInstance<T>: the one component of type T an engine holds. The character kit's events
// (CharacterEvents::of), the game's singletons (PersistentSingleton, ExpiringSingleton) and the
// ads provider are all kept this way; each engine has its own slot. (The engine's own services,
// which are no components, are plain EngineContext entries: engine.context<T>().)
//
//   CharacterEvents& events = SingleInstance<CharacterEvents>::obtain(engine, "Character Events");
//   if (auto* nav = SingleInstance<Navigator>::find(engine)) ...
//   void awake() override { if (SingleInstance<Service>::claim(*this)) ...; }  // duplicates go
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"

namespace rg {

template <class T>
class SingleInstance {
  public:
    // The registered instance, or null when none is registered or it was destroyed.
    static T* find(Engine& engine) {
        const Slot* slot = engine.findContext<Slot>();
        return slot ? slot->instance.get() : nullptr;
    }

    // Registers `instance` as the one, replacing any earlier registration.
    static void adopt(T& instance) { slotOf(instance).instance.reset(&instance); }

    // Registers `self` unless another live instance is registered already: then self is a
    // duplicate, disabled at once and its holder destroyed at the end of the frame. A registration
    // that already names self is accepted. Returns whether self is the instance.
    static bool claim(T& self) {
        T* registered = slotOf(self).instance.get();
        if (registered && registered != &self) {
            self.setEnabled(false);
            destroy(self.gameObject());
            return false;
        }
        adopt(self);
        return true;
    }

    // The registered instance, else a new one on a new hidden holder object called holderName in
    // the engine's persistent scene (its awake runs before this returns, unless a build is open).
    static T& obtain(Engine& engine, std::string_view holderName) {
        if (T* live = find(engine)) return *live;
        GameObject& holder = engine.persistentScene().createGameObject(std::string(holderName));
        holder.setHiddenFromDump(true);
        T& made = holder.addComponent<T>();
        adopt(made);
        return made;
    }

  private:
    struct Slot {
        Ref<T> instance;
    };
    static Slot& slotOf(T& instance) { return instance.gameObject().engine().template context<Slot>(); }
};

}  // namespace rg
