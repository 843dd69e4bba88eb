// Walking the UI in draw order, shared by drawing and hit testing so both agree on what lies on top.
#pragma once

#include "engine/core/FunctionRef.h"
#include "engine/ui/UiDrawList.h"

namespace rg {

class Engine;
class GameObject;

// The clip rect in force for an object: the intersection of the clipping scroll viewports above it.
struct UiClip {
    bool clipped = false;
    UiRect rect;
    bool contains(glm::vec2 p) const { return !clipped || rect.contains(p); }
};

// Visits every active object under the enabled root canvases of `engine`, canvases in draw order
// and each tree depth-first with parents before children (later visits draw on top). Each canvas
// is fitted to the current screen first.
void forEachUiObject(Engine& engine, FunctionRef<void(GameObject& object, const UiClip& clip)> visit);

// The overlap of two rects (empty, at a's corner, when they do not meet).
UiRect intersect(const UiRect& a, const UiRect& b);

// The scale from an object's local units to window pixels (canvas scale times its own scaling).
float uiScale(const GameObject& object);

// A movement in window pixels (y down) in the object's local units (y up); zero for an object
// drawn at no size.
glm::vec2 windowToLocalOffset(const GameObject& object, glm::vec2 windowOffset);

}  // namespace rg
