// PointerRouter: hands this frame's touches to the UI. Each touch goes to the top-most raycast
// target under it (later canvases and later siblings on top); from there the nearest press
// handler (a button) and drag handler (a scroll view) above it take part. A touch that moves
// past the drag threshold becomes a drag and does not click. The touches in progress are the
// current engine's.
#pragma once

#include <glm/vec2.hpp>

namespace rg {

class GameObject;

class PointerRouter {
  public:
    // Routes the touches of Input for this frame (call after Input::beginFrame).
    static void process();

    // The object of the top-most raycast target at a window point; null over empty space.
    static GameObject* raycast(glm::vec2 windowPoint);
};

}  // namespace rg
