// SplinePath: a path through control points placed by a scene builder, in the local space of
// the object it is on, so moving that object moves the whole path.
//
//   path.addComponent<SplinePath>(std::vector<glm::vec3>{{0, 30, -80}, {20, 18, -20}, {6, 8, 10}});
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "kits/spline/Spline.h"

namespace rg {

class SplinePath final : public Component {
  public:
    SplinePath() = default;
    explicit SplinePath(std::vector<glm::vec3> localPoints, bool closed = false,
                        SplineKind kind = SplineKind::Centripetal);

    // --- Shape (see Spline for how the points are read)
    void setPoints(std::vector<glm::vec3> localPoints, bool closed = false,
                   SplineKind kind = SplineKind::Centripetal);
    const Spline& spline() const { return spline_; }
    bool closed() const { return spline_.closed(); }
    // Measured in the path's own units: world units while the object is not scaled.
    float length() const { return spline_.length(); }

    // --- Along the path, in world space (distance clamped to 0..length)
    glm::vec3 positionAt(float distance) const;
    glm::vec3 tangentAt(float distance) const;  // unit

    std::string describe() const override;

  private:
    Spline spline_;
};

}  // namespace rg
