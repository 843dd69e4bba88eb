// AutoplayHands: the autoplay player's fingers. Everything it does to the game goes through the
// input injector, as a player's touches go through the screen: a tap lands on the centre of a
// control's on-screen rectangle, a held finger drags the aim pad or pushes the stick.
//
// Like a person, it taps only what it can see and reach: an active control that has stopped
// moving (a window sliding in is waited for), that is interactable, and that nothing else covers
// at the point it would touch. After each tap it waits a moment before the next one.
#pragma once

#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/UiDrawList.h"

namespace rg {

class GameObject;

// What a tap request came to. Only Tapped touched the screen.
enum class TapResult {
    Tapped,
    Waiting,   // too soon after the last tap, or the control is still moving
    Missing,   // no such object, or it is inactive
    Disabled,  // a button that is not interactable
    Covered,   // something else lies on top where the finger would land
};
const char* tapResultName(TapResult result);

// One finger kept down for a while (the aim pad's, the stick's). Ids come from the injector.
class HeldFinger {
  public:
    bool down() const;
    glm::vec2 position() const { return position_; }  // window pixels
    // Puts the finger down at a window point; a finger already down is lifted first.
    void press(glm::vec2 windowPoint);
    // Slides it to a window point by the next frame; nothing when it is not down.
    void moveTo(glm::vec2 windowPoint);
    void release();

  private:
    int id_ = 0;
    glm::vec2 position_{0.0f};
};

class AutoplayHands {
  public:
    static constexpr double kTapPause = 0.4;     // real seconds between two taps
    static constexpr double kSteadyTime = 0.25;  // a control must keep still this long to be tapped

    // Taps the centre of `object`'s rectangle if a player could now (see the top of this file).
    TapResult tap(GameObject* object, double now);
    // The same for the first active descendant of `root` named `name`, however deep.
    TapResult tapChild(GameObject* root, std::string_view name, double now);
    // Whether a tap now would reach `object`: nothing else lies on top at its centre.
    static bool reachable(const GameObject& object);
    // No tap for a moment: the screen is the player's to read.
    bool resting(double now) const { return now >= nextTap_; }
    // Holds the next tap back until `now + seconds`.
    void pause(double now, double seconds);

    // The first active descendant of `root` (or `root` itself) named `name`; null when none.
    static GameObject* findActive(GameObject* root, std::string_view name);

    HeldFinger padFinger;    // on the aim pad
    HeldFinger stickFinger;  // on the stick
    void releaseAll();

    int taps() const { return taps_; }
    const std::string& lastTapped() const { return lastTapped_; }  // the object path of the last tap

  private:
    bool steady(const GameObject& object, double now);

    double nextTap_ = 0.0;
    Ref<GameObject> watched_;  // the control being watched until it keeps still
    UiRect watchedRect_;
    double steadySince_ = 0.0;
    int taps_ = 0;
    std::string lastTapped_;
};

}  // namespace rg
