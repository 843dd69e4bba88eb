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
// its awake ran) is accepted. Each engine has its own instance (SingleInstance.h).
#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/SceneDump.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SingleInstance.h"

namespace rg {

template <class T>
class PersistentSingleton : public Component {
  public:
    // The current engine's instance: the registered one, else the first active T in the loaded
    // scenes, else a new hidden holder object (kept across loads) with a new T, whose awake runs
    // before this returns.
    static T& Instance() {
        Engine& engine = Engine::current();
        if (T* live = Single::find(engine)) return *live;
        if (T* found = SceneManager::findObjectOfType<T>()) {
            Single::adopt(*found);
            return *found;
        }
        return Single::obtain(engine, typeName());
    }

    // Whether some live instance is registered in the current engine (no search, nothing created).
    static bool hasInstance() {
        Engine* engine = Engine::currentOrNull();
        return engine && Single::find(*engine);
    }

    void awake() final {
        dontDestroyOnLoad(gameObject());
        if (Single::claim(static_cast<T&>(*this))) onSingletonAwake();
    }

  protected:
    // The derived class's creation work; runs only for the registered instance.
    virtual void onSingletonAwake() {}

  private:
    using Single = SingleInstance<T>;

    static std::string typeName() { return demangledTypeName(typeid(T).name()); }
};

}  // namespace rg
