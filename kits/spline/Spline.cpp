#include "kits/spline/Spline.h"

#include <algorithm>
#include <cmath>

namespace rg {

namespace {

// The knot interval between two points: 1 for the uniform form, the square root of their distance
// for the centripetal one.
float knot(glm::vec3 a, glm::vec3 b, SplineKind kind) {
    return kind == SplineKind::Uniform ? 1.0f : std::sqrt(glm::length(b - a));
}

}  // namespace

Spline::Spline(std::vector<glm::vec3> points, bool closed, SplineKind kind) : kind_(kind) {
    for (const glm::vec3& p : points) {
        if (points_.empty() || p != points_.back()) points_.push_back(p);
    }
    if (closed && points_.size() > 1 && points_.front() == points_.back()) points_.pop_back();
    closed_ = closed && points_.size() >= 3;
    if (points_.size() < 2) return;

    const std::size_t n = points_.size();
    // Beyond the ends of an open curve the neighbours are mirrored, so it leaves its end points
    // heading straight for the next ones.
    auto point = [&](std::ptrdiff_t i) -> glm::vec3 {
        const auto count = static_cast<std::ptrdiff_t>(n);
        if (closed_) return points_[static_cast<std::size_t>(((i % count) + count) % count)];
        if (i < 0) return 2.0f * points_[0] - points_[1];
        if (i >= count) return 2.0f * points_[n - 1] - points_[n - 2];
        return points_[static_cast<std::size_t>(i)];
    };

    const std::size_t segmentCount = closed_ ? n : n - 1;
    segments_.reserve(segmentCount);
    for (std::size_t s = 0; s < segmentCount; ++s) {
        const auto i = static_cast<std::ptrdiff_t>(s);
        const glm::vec3 p0 = point(i - 1), p1 = point(i), p2 = point(i + 1), p3 = point(i + 2);
        const float t01 = knot(p0, p1, kind), t12 = knot(p1, p2, kind), t23 = knot(p2, p3, kind);
        // The Catmull-Rom tangents at p1 and p2 for this knot spacing, scaled to a segment run over 0..1.
        const glm::vec3 m1 = (p2 - p1) + t12 * ((p1 - p0) / t01 - (p2 - p0) / (t01 + t12));
        const glm::vec3 m2 = (p2 - p1) + t12 * ((p3 - p2) / t23 - (p3 - p1) / (t12 + t23));
        segments_.push_back({2.0f * (p1 - p2) + m1 + m2, 3.0f * (p2 - p1) - 2.0f * m1 - m2, m1, p1});
    }

    cumulative_.reserve(segmentCount * kSamplesPerSegment + 1);
    cumulative_.push_back(0.0f);
    glm::vec3 previous = segments_.front().d;
    for (const Segment& segment : segments_) {
        for (int k = 1; k <= kSamplesPerSegment; ++k) {
            const glm::vec3 p = segment.at(static_cast<float>(k) / kSamplesPerSegment);
            cumulative_.push_back(cumulative_.back() + glm::length(p - previous));
            previous = p;
        }
    }
}

Spline::Place Spline::placeAt(float distance) const {
    const float d = std::clamp(std::isfinite(distance) ? distance : 0.0f, 0.0f, length());
    // The first sample at or past d, then the straight run between it and the one before.
    const auto after = std::lower_bound(cumulative_.begin() + 1, cumulative_.end() - 1, d);
    const auto sample = static_cast<std::size_t>(after - cumulative_.begin()) - 1;
    const float run = cumulative_[sample + 1] - cumulative_[sample];
    const float within = run > 0 ? (d - cumulative_[sample]) / run : 0.0f;
    return {sample / kSamplesPerSegment,
            (static_cast<float>(sample % kSamplesPerSegment) + within) / kSamplesPerSegment};
}

glm::vec3 Spline::positionAt(float distance) const {
    if (segments_.empty()) return points_.empty() ? glm::vec3(0.0f) : points_.front();
    const Place place = placeAt(distance);
    return segments_[place.segment].at(place.t);
}

glm::vec3 Spline::tangentAt(float distance) const {
    if (segments_.empty()) return {0.0f, 0.0f, 1.0f};
    const Place place = placeAt(distance);
    const glm::vec3 slope = segments_[place.segment].slope(place.t);
    const float speed = glm::length(slope);
    return speed > 0 ? slope / speed : glm::vec3(0.0f, 0.0f, 1.0f);
}

}  // namespace rg
