// EdgeArrow: where an arrow on the screen's edge goes to point at something in the world — the
// HUD's threat arrows and the marker of a poacher's shot share it.
//
// The arrow sits on a rectangle inset from the screen's edge, on the line from the screen's
// centre towards the thing, and turns to point along that line (0 degrees points right, 90 up).
// Something behind the camera projects mirrored through the centre, so its line is turned round.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace rg {

class Camera;
class GameObject;

// Position and rotation are given also for a thing in view (a marker points that way anyway).
struct EdgeArrow {
    bool onScreen = false;     // the thing is in view: a threat needs no arrow
    glm::vec2 position{0.0f};  // reference pixels from the screen's centre, y up
    float degrees = 0.0f;      // the arrow's z rotation
};

// `screenPoint` as Camera::worldToScreenPoint gives it (window pixels, y down, depth z);
// `screen` the window's size; `halfExtent` half the canvas in reference pixels; `inset` how far
// in from the edge the arrow's centre stays.
EdgeArrow placeEdgeArrow(glm::vec3 screenPoint, glm::vec2 screen, glm::vec2 halfExtent, float inset);

// The same for a world point seen by `camera`, on the canvas of `canvasChild` (any object under a
// stretched full-screen rect: its own rect gives the canvas's size).
EdgeArrow placeEdgeArrow(const Camera& camera, glm::vec3 world, const GameObject& canvasChild, float inset);

// Puts `arrow` (centre-anchored) where `placement` says and turns it.
void applyEdgeArrow(GameObject& arrow, const EdgeArrow& placement);

}  // namespace rg
