// RectTransform: the Transform of a UI object, placing a rectangle inside its parent's rectangle.
//
// Coordinates follow the usual UI convention: inside a canvas, x grows to the right and y grows
// upwards; anchors and pivot are fractions with (0,0) at the bottom-left. The canvas makes one
// unit one reference pixel (1920x1080 at scale 1), so a UI object's Transform::position() is its
// pivot in screen pixels from the window's bottom-left corner, and Transform::setPosition() moves
// it there (what the slide animations use). windowRect() gives the drawn rect in window pixels
// (origin top-left, y down) for drawing and hit testing.
//
// anchoredPosition is read from the local position: it is the pivot's offset from the anchor
// reference point (the anchors' box, interpolated at the pivot). Changing anchors, pivot or size
// keeps the anchored positions of this object and of everything below it, as the layout expects.
#pragma once

#include <glm/vec2.hpp>

#include <functional>

#include "engine/core/Transform.h"
#include "engine/ui/UiDrawList.h"

namespace rg {

// A rectangle in a transform's local units: min corner and size (y up).
struct LocalRect {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};
    glm::vec2 max() const { return min + size; }
    glm::vec2 center() const { return min + size * 0.5f; }
};

class RectTransform : public Transform {
  public:
    RectTransform() = default;

    // --- Layout values
    glm::vec2 anchorMin() const { return anchorMin_; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    glm::vec2 pivot() const { return pivot_; }
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    glm::vec2 anchoredPosition() const;
    void setAnchorMin(glm::vec2 anchor);
    void setAnchorMax(glm::vec2 anchor);
    void setAnchors(glm::vec2 min, glm::vec2 max);
    void setPivot(glm::vec2 pivot);
    void setSizeDelta(glm::vec2 size);
    void setAnchoredPosition(glm::vec2 position);
    // One call for the common case: anchors, pivot, size and position together.
    void place(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 anchoredPosition,
               glm::vec2 sizeDelta);

    // --- Computed rects
    LocalRect rect() const;  // in its own local units, relative to the pivot
    glm::vec2 size() const { return rect().size; }
    UiRect windowRect() const;  // in window pixels (bounds of the four corners, y down)
    // Turned about the screen's axis (z rotations of it and its parents), in degrees
    // anticlockwise as seen; 0 for a rect that is not turned.
    float windowTurnDegrees() const;
    // The rect in window pixels as it is before that turn: its own width and height, centred
    // where windowRect() is. The same as windowRect() when it is not turned.
    UiRect windowRectUnturned() const;
    glm::vec2 windowCenter() const { return windowRect().center(); }

    std::string describe() const override;

  private:
    friend class Canvas;

    // The parent's rect in its local units; the screen's when there is no UI parent.
    LocalRect parentRect() const;
    glm::vec2 anchorReference(const LocalRect& parent) const;
    // Runs `change` keeping the anchored positions of this object and all UI objects below it.
    void changeLayout(const std::function<void()>& change);

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 sizeDelta_{100.0f};
};

}  // namespace rg
