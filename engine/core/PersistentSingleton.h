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
    // An engine's instance: the registered one, else the first active T in its loaded scenes,
    // else a new hidden holder object (kept across loads) with a new T, whose awake runs before
    // this returns. Without an engine: the current engine's (Engine::current()).
    static T& Instance() { return Instance(Engine::current()); }
    static T& Instance(Engine& engine) {
        if (T* live = Single::find(engine)) return *live;
        if (T* found = SceneManager::of(engine).findObjectOfType<T>()) {
            Single::adopt(*found);
            return *found;
        }
        return Single::obtain(engine, typeName());
    }

    // Whether some live instance is registered in the engine (no search, nothing created); without
    // one, in the current engine, if any.
    static bool hasInstance(Engine& engine) { return Single::find(engine) != nullptr; }
    static bool hasInstance() {
        Engine* engine = Engine::currentOrNull();
        return engine && hasInstance(*engine);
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
