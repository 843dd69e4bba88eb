// ExpiringSingleton<T>: the one instance of T placed in the current scene; gone with its scene.
//
//   auto* nav = MainMenuUINavigator::Instance();   // null when this scene has none
//   if (nav) nav->openWindow("Missions Menu");
//
// Creation (awake) registers the component unless another live instance is registered: then
// this duplicate is disabled, its holder destroyed at the end of the frame, and its
// onSingletonAwake never runs. Instance() never creates anything.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"
#include "game/control/SingletonSlot.h"

namespace rg {

template <class T>
class ExpiringSingleton : public Component {
  public:
    // The registered instance, else the first active T in the loaded scenes, else null.
    static T* Instance() {
        if (T* live = Slot::instance.get()) return live;
        Slot::instance.reset(SceneManager::findObjectOfType<T>());
        return Slot::instance.get();
    }

    void awake() final {
        if (Slot::claim(static_cast<T&>(*this))) onSingletonAwake();
    }

  protected:
    // The derived class's creation work; runs only for the registered instance.
    virtual void onSingletonAwake() {}

  private:
    using Slot = SingletonSlot<T>;
};

}  // namespace rg
