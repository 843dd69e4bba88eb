// Scripted touches, keys and mouse for tests, input scripts and automatic players, fed through the
// same queue as the platform's events (of the current engine). Points are window pixels; gestures
// advance in real (unscaled) time.
//
// A finger or key goes down in the frame it is injected (its event is applied at the next frame's
// start) and moves, counts its time and lifts from the frame after, so every change is seen.
#pragma once

#include <glm/vec2.hpp>

#include <vector>

#include "engine/input/Input.h"
#include "engine/input/Key.h"

namespace rg {

class InputInjector {
  public:
    // --- Gestures; each uses fresh finger ids (100 and up) and may overlap others
    static void tap(glm::vec2 position);                                    // down this frame, up the next
    static void drag(glm::vec2 from, glm::vec2 to, float seconds);          // moves every frame, then lifts
    static void hold(const std::vector<glm::vec2>& points, float seconds);  // several fingers, still
    static void pressKey(Key key);                                          // down this frame, up the next

    // --- Keys and fingers held for a while or until let go
    // Down now, up once `seconds` have passed (0: as pressKey).
    static void holdKey(Key key, float seconds);
    // A finger down now at `position`, staying there until moved or released; with `seconds` of 0
    // or more it lifts by itself once they have passed. Returns its id.
    static int pressFinger(glm::vec2 position, float seconds = -1.0f);
    // Moves a pressed finger from where it is to `to` over `seconds` (0: at the next frame).
    // Returns false, doing nothing, when that finger is not down.
    static bool moveFinger(int finger, glm::vec2 to, float seconds);
    // Lifts a pressed finger where it is; false when it is not down.
    static bool releaseFinger(int finger);
    // Whether an injected finger is down (not yet lifted by a release, a drag's end or its time).
    static bool fingerDown(int finger);

    // --- The mouse
    // The pointer moves to `position`, as seen from the next frame (the left button's finger too).
    static void moveMouse(glm::vec2 position);
    // The mouse moves by `delta` window pixels with no pointer to follow, as a captured one does.
    static void moveMouseBy(glm::vec2 delta);
    // A button goes down where the pointer is and comes up there once `seconds` have passed (0: at
    // the frame after it went down).
    static void holdMouseButton(MouseButton button, float seconds);

    // True while a finger, a key or a mouse button is still held.
    static bool busy();

    // Called by Input::beginFrame: moves and lifts the running gestures, lets go of keys.
    static void advance(float unscaledDeltaTime);
};

}  // namespace rg
