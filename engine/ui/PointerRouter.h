// PointerRouter: hands this frame's touches to the UI. Each touch goes to the top-most raycast
// target under it (later canvases and later siblings on top); from there the nearest press
// handler (a button) and drag handler (a scroll view) above it take part. A touch that moves
// past the drag threshold becomes a drag and does not click. The touches in progress are each
// engine's own.
#pragma once

#include <glm/vec2.hpp>

namespace rg {

class Engine;
class GameObject;

class PointerRouter {
  public:
    // Routes `engine`'s touches for this frame to its UI (call after its input's beginFrame).
    static void process(Engine& engine);

    // The object of `engine`'s top-most raycast target at a window point; null over empty space.
    static GameObject* raycast(Engine& engine, glm::vec2 windowPoint);

};

}  // namespace rg
