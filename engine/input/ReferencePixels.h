// Reference pixels: the points input scripts speak, the UI canvas's 1920x1080 whatever the
// window's size, each axis scaled on its own, so one script fits any window.
//
// Reference points are doubles, and scaled in double: a float in reference pixels cannot name
// every float of a window of another size (scaled there and back, one in five lands a step
// off), and a recorded drag must replay through the very points it passed.
#pragma once

#include <glm/vec2.hpp>

namespace rg {

inline constexpr double kReferenceWidth = 1920.0;  // the same as Canvas::kReferenceWidth
inline constexpr double kReferenceHeight = 1080.0;

// A point in reference pixels (y down) as window pixels of the current engine's Screen.
glm::vec2 referenceToWindow(glm::dvec2 reference);

// The reference point with the fewest digits that referenceToWindow takes back to exactly
// `window`, so a recorded point replays where it was and reads as plainly as it can.
glm::dvec2 windowToReference(glm::vec2 window);

}  // namespace rg
