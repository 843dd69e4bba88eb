// ActionPoint: a place where the player must stand for a while. A pulsing pointer marks it; a
// progress ring fills while the player is inside its trigger volume and pauses while they are
// out; when it is full the point fires ProgressComplete, once. A point whose completion is bound
// to the mission's GameManager (the level's end point) lets the player in only when all of the
// level's gathered enemies are dead.
//
// States: idle (pointer and ring hidden) -> marked (pointer pulsing) -> filling (player inside)
// <-> paused (player outside) -> complete (ring hidden, completion fired). Entry does not need
// the pointer; a complete point starts nothing again.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/mission/ProgressFill.h"

namespace rg {

class GameObject;

class ActionPoint : public Component {
  public:
    static constexpr float kPulseScale = 1.2f;
    static constexpr float kPulseSeconds = 0.5f;

    // --- Set in the scene
    Event<> TriggerEnter;  // the player came in and the point accepted
    // The ring is full. Its first bound call's target decides the enemy rule above.
    Event<> ProgressComplete;
    Event<> TriggerExit;              // the player left
    std::int32_t timeToComplete = 0;  // seconds the player must spend inside
    ProgressFill progressImage;       // the progress ring
    Ref<GameObject> attentionImage;   // the pulsing pointer

    // Shows the pointer, its scale pulsing to 1.2 and back for ever.
    void ShowPointerAnimation();
    // The player is inside and the ring is filling.
    bool isFilling() const { return progressTween_.isPlaying(); }
    float fill() const { return progressImage.fillAmount(); }  // 0 .. 1

    void start() override;  // hides the ring and the pointer
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    // `state=filling fill=0.6`
    std::string describe() const override;

  private:
    bool closedToPlayer() const;
    void showProgress();
    void completed();

    Tween progressTween_;  // made on the first accepted entry, never again
    Tween pulse_;
    bool complete_ = false;
};

}  // namespace rg
