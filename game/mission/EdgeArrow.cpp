/*
 * Turns a projected point into a place and angle for an arrow on the screen's edge. The camera
 * overload gathers the window size, canvas size and projection, then hands them to the purely
 * arithmetic one; applyEdgeArrow writes the result to an object.
 */
#include "game/mission/EdgeArrow.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace rg {

EdgeArrow placeEdgeArrow(glm::vec3 screenPoint, glm::vec2 screen, glm::vec2 halfExtent, float inset) {
    EdgeArrow arrow;
    const bool inFront = screenPoint.z > 0.0f;
    arrow.onScreen = inFront && screenPoint.x >= 0.0f && screenPoint.x <= screen.x && screenPoint.y >= 0.0f &&
                     screenPoint.y <= screen.y;
    // Window y runs down and canvas y up, hence the swapped subtraction. Only the direction
    // matters, since its length is scaled away below.
    glm::vec2 direction(screenPoint.x - screen.x * 0.5f, screen.y * 0.5f - screenPoint.y);
    if (!inFront) direction = -direction;
    // Straight behind (or a degenerate projection): point down, where the player turns round.
    if (!(glm::length(direction) > 1e-3f) || !std::isfinite(direction.x) || !std::isfinite(direction.y))
        direction = {0.0f, -1.0f};
    // An inset larger than the half extent gives 0, which keeps the arrow at the centre instead of
    // flipping it to the opposite side.
    const glm::vec2 reach = glm::max(halfExtent - glm::vec2(inset), glm::vec2(0.0f));
    // The factor that brings the direction to the left or right edge; infinity leaves the choice
    // to the other axis when x is almost 0.
    const float tx = std::abs(direction.x) > 1e-6f ? reach.x / std::abs(direction.x) : INFINITY;
    const float ty = std::abs(direction.y) > 1e-6f ? reach.y / std::abs(direction.y) : INFINITY;
    // The nearer edge wins. With reach (900, 480) and direction (1200, 300), the factors are 0.75
    // and 1.6, so the arrow sits at (900, 225), turned about 14 degrees.
    arrow.position = direction * std::min(tx, ty);
    arrow.degrees = glm::degrees(std::atan2(direction.y, direction.x));
    return arrow;
}

EdgeArrow placeEdgeArrow(const Camera& camera, glm::vec3 world, const GameObject& canvasChild, float inset) {
    const EngineScreen display = Screen::of(canvasChild.engine());
    const glm::vec2 screen(static_cast<float>(display.width()), static_cast<float>(display.height()));
    const RectTransform* rect = canvasChild.getComponent<RectTransform>();
    const glm::vec2 half = rect ? rect->size() * 0.5f : glm::vec2(960.0f, 540.0f);
    return placeEdgeArrow(camera.worldToScreenPoint(world, screen), screen, half, inset);
}

void applyEdgeArrow(GameObject& arrow, const EdgeArrow& placement) {
    if (RectTransform* rect = rectTransformOf(arrow)) rect->setAnchoredPosition(placement.position);
    arrow.transform().setLocalEulerAngles({0.0f, 0.0f, placement.degrees});
}

}  // namespace rg
