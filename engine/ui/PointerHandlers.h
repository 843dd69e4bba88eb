// The touch callbacks UI components implement. The pointer router finds, for each touch, the
// top-most graphic under it and then the nearest component (on that object or an ancestor) with
// each interface; a component is asked only while it is active and enabled.
#pragma once

#include <glm/vec2.hpp>

namespace rg {

struct PointerEvent {
    int fingerId = 0;
    glm::vec2 position{0.0f};       // window pixels, y down
    glm::vec2 delta{0.0f};          // since the last event of this touch
    glm::vec2 pressPosition{0.0f};  // where the touch went down
};

// Press, release and click (a release over the same handler that was pressed, with no drag).
class PressHandler {
  public:
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    virtual void onPointerClick(const PointerEvent&) {}
    // Hover by the mouse, for highlight colours.
    virtual void onPointerEnter() {}
    virtual void onPointerExit() {}

  protected:
    ~PressHandler() = default;
};

// A drag: begins once the touch moved past the drag threshold (or at once, see below); a begun
// drag cancels the touch's click.
class DragHandler {
  public:
    virtual void onBeginDrag(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onEndDrag(const PointerEvent&) {}
    // True for controls that follow the finger from the first move (a slider's handle).
    virtual bool dragsWithoutThreshold() const { return false; }

  protected:
    ~DragHandler() = default;
};

}  // namespace rg
