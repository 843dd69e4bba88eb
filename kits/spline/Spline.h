// Spline: a smooth curve through control points (Catmull-Rom), open or closed, measured by arc
// length so a cursor can move along it at an even speed.
//
// Centripetal is the default: it never loops or cusps between points that are unevenly spaced,
// where the uniform form can overshoot. Each segment is kept as a cubic; a table of the length at
// kSamplesPerSegment points per segment turns a distance into a place on the curve.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace rg {

enum class SplineKind {
    Uniform,      // classic Catmull-Rom: tangents from the neighbours, whatever their spacing
    Centripetal,  // knots spaced by the square root of the distance between points
};

class Spline {
  public:
    static constexpr int kSamplesPerSegment = 16;

    Spline() = default;
    // Repeated neighbouring points are dropped (a closed path's last point equal to its first too).
    // A closed curve needs three points; with fewer it is built open.
    Spline(std::vector<glm::vec3> points, bool closed, SplineKind kind = SplineKind::Centripetal);

    std::span<const glm::vec3> points() const { return points_; }
    bool closed() const { return closed_; }
    SplineKind kind() const { return kind_; }

    // Length along the curve; 0 with fewer than two points.
    float length() const { return cumulative_.empty() ? 0.0f : cumulative_.back(); }
    // The point `distance` along the curve from the first control point, clamped to 0..length.
    // No points: the origin.
    glm::vec3 positionAt(float distance) const;
    // The unit direction of travel there; +Z when the curve has no length.
    glm::vec3 tangentAt(float distance) const;

  private:
    struct Segment {  // p(t) = ((a t + b) t + c) t + d, t in 0..1
        glm::vec3 a, b, c, d;
        glm::vec3 at(float t) const { return ((a * t + b) * t + c) * t + d; }
        glm::vec3 slope(float t) const { return (3.0f * a * t + 2.0f * b) * t + c; }
    };
    struct Place {
        std::size_t segment;
        float t;
    };
    Place placeAt(float distance) const;

    std::vector<glm::vec3> points_;
    std::vector<Segment> segments_;
    std::vector<float> cumulative_;  // length at each sample: segments * kSamplesPerSegment + 1
    bool closed_ = false;
    SplineKind kind_ = SplineKind::Centripetal;
};

}  // namespace rg
