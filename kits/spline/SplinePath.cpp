/*
 * Places a spline built in local space into the world: the shape and its length table live in the
 * spline, and the object's transform is applied at each query, so moving the object needs no
 * rebuild.
 */
#include "kits/spline/SplinePath.h"

#include <fmt/format.h>

#include "engine/core/Transform.h"

namespace rg {

SplinePath::SplinePath(std::vector<glm::vec3> localPoints, bool closed, SplineKind kind) {
    setPoints(std::move(localPoints), closed, kind);
}

void SplinePath::setPoints(std::vector<glm::vec3> localPoints, bool closed, SplineKind kind) {
    // Rebuilds the curve and its length table whole, so a distance kept from before may name
    // another place.
    spline_ = Spline(std::move(localPoints), closed, kind);
}

glm::vec3 SplinePath::positionAt(float distance) const {
    return transform().transformPoint(spline_.positionAt(distance));
}

glm::vec3 SplinePath::tangentAt(float distance) const {
    return glm::normalize(transform().transformDirection(spline_.tangentAt(distance)));
}

std::string SplinePath::describe() const {
    return fmt::format("points={} closed={} kind={} length={:.2f}", spline_.points().size(), spline_.closed(),
                       spline_.kind() == SplineKind::Uniform ? "Uniform" : "Centripetal", spline_.length());
}

}  // namespace rg
