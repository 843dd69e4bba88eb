// Scripted touches and keys for tests and input scripts, fed through the same queue as the
// platform's events (of the current engine). Points are window pixels; gestures advance in real
// (unscaled) time.
#pragma once

#include <glm/vec2.hpp>

#include <vector>

#include "engine/input/Key.h"

namespace rg {

class InputInjector {
  public:
    // Gestures; each uses fresh finger ids (100 and up) and may overlap others.
    static void tap(glm::vec2 position);                                    // down this frame, up the next
    static void drag(glm::vec2 from, glm::vec2 to, float seconds);          // moves every frame, then lifts
    static void hold(const std::vector<glm::vec2>& points, float seconds);  // several fingers, still
    static void pressKey(Key key);                                          // down this frame, up the next

    // True while a drag or hold is still under way.
    static bool busy();

    // Called by Input::beginFrame: moves and lifts the running gestures.
    static void advance(float unscaledDeltaTime);
};

}  // namespace rg
