// PersistentSingleton<T>: one game-wide instance of the service T, kept across scene loads.
//
//   class SoundManager : public PersistentSingleton<SoundManager> {
//       void onSingletonAwake() override { ... }   // the service's own creation work
//   };
//   SoundManager::Instance().playClick();
//
// Creation (awake) marks the holder to survive loads and registers the component, unless another
// live instance is registered already: then this duplicate is disabled and its holder destroyed at
// the end of the frame, and its onSingletonAwake never runs, so only the first instance takes part.
// A registration that already names this very component (Instance() found it in the scene before
// its awake ran) is accepted.
#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/SceneDump.h"
#include "engine/core/SceneManager.h"
#include "game/control/SingletonSlot.h"

namespace rg {

template <class T>
class PersistentSingleton : public Component {
  public:
    // The instance: the registered one, else the first active T in the loaded scenes, else a new
    // hidden holder object (kept across loads) with a new T, whose awake runs before this returns.
    static T& Instance() {
        if (T* live = Slot::instance.get()) return *live;
        if (T* found = SceneManager::findObjectOfType<T>()) {
            Slot::instance.reset(found);
            return *found;
        }
        GameObject& holder = createGameObject(typeName());
        holder.setHiddenFromDump(true);
        dontDestroyOnLoad(holder);
        T& created = holder.addComponent<T>();
        Slot::instance.reset(&created);
        return created;
    }

    // Whether some live instance is registered (no search, nothing created).
    static bool hasInstance() { return static_cast<bool>(Slot::instance); }

    void awake() final {
        dontDestroyOnLoad(gameObject());
        if (Slot::claim(static_cast<T&>(*this))) onSingletonAwake();
    }

  protected:
    // The derived class's creation work; runs only for the registered instance.
    virtual void onSingletonAwake() {}

  private:
    using Slot = SingletonSlot<T>;

    static std::string typeName() { return demangledTypeName(typeid(T).name()); }
};

}  // namespace rg
