// EventSystem: the scene's keeper of the selected UI object. A press on a button selects it; a
// press anywhere else clears the selection. Touch routing itself works without one (PointerRouter).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rg {

class Engine;
class GameObject;

class EventSystem : public Component {
  public:
    // The most recently enabled event system of `engine`; null when there is none.
    static EventSystem* current(Engine& engine);
    // The same in the current engine; null outside every engine.
    static EventSystem* current();

    // --- Selection (a destroyed or deactivated object reads as none)
    GameObject* currentSelectedGameObject() const;
    // The selection as made, even while its object is inactive: a button that hid its own window
    // when pressed is still the one the player chose (the click sound asks). Null once destroyed.
    GameObject* selectedGameObjectEvenIfInactive() const { return selected_.get(); }
    void setSelectedGameObject(GameObject* object);  // null clears

    // Drag threshold in reference pixels (scaled with the canvas).
    float dragThreshold() const { return dragThreshold_; }
    void setDragThreshold(float referencePixels) { dragThreshold_ = referencePixels; }

    // `selected="Canvas/Menu/Play"` or `selected=none`
    std::string describe() const override;

    void onEnable() override;
    void onDisable() override;

  private:
    Ref<GameObject> selected_;
    float dragThreshold_ = 10.0f;
};

}  // namespace rg
