// ExpiringSingleton<T>: the one instance of T placed in the current scene; gone with its scene.
//
//   auto* nav = MainMenuUINavigator::Instance();   // null when this scene has none
//   if (nav) nav->openWindow("Missions Menu");
//
// Creation (awake) registers the component unless another live instance is registered: then
// this duplicate is disabled, its holder destroyed at the end of the frame, and its
// onSingletonAwake never runs. Instance() never creates anything. Each engine has its own
// instance (SingleInstance.h).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SingleInstance.h"

namespace rg {

template <class T>
class ExpiringSingleton : public Component {
  public:
    // The current engine's registered instance, else the first active T in its loaded scenes
    // (registered from then on), else null.
    static T* Instance() {
        Engine* engine = Engine::currentOrNull();
        if (!engine) return nullptr;
        if (T* live = Single::find(*engine)) return live;
        T* found = SceneManager::findObjectOfType<T>();
        if (found) Single::adopt(*found);
        return found;
    }

    void awake() final {
        if (Single::claim(static_cast<T&>(*this))) onSingletonAwake();
    }

  protected:
    // The derived class's creation work; runs only for the registered instance.
    virtual void onSingletonAwake() {}

  private:
    using Single = SingleInstance<T>;
};

}  // namespace rg
