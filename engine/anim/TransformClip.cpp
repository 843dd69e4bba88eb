/*
 * Sorts the keys once on construction, then answers each pose query by finding the two keys around
 * the time and blending them by the later key's easing. Positions and rotations share one search,
 * so they treat the ends and equal times alike.
 */
#include "engine/anim/TransformClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace rg {

namespace {

template <class Key>
void sortKeys(std::vector<Key>& keys) {
    for (Key& k : keys) {
        // Must come before the sort: a NaN time would break the strict ordering that both
        // stable_sort and the later binary search depend on.
        if (!std::isfinite(k.time) || k.time < 0) k.time = 0;
    }
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// The key pair around `seconds` and the eased progress between them. `before` == `after` outside
// the keyed span.
template <class Key>
struct Span {
    const Key* before;
    const Key* after;
    float progress;
};

template <class Key>
Span<Key> spanAt(const std::vector<Key>& keys, float seconds) {
    // The first key strictly later than `seconds`. With keys at 0, 2, 2 and 5, a time of 2 finds
    // the key at 5, which makes the second key at 2 the one before it. At 3.5 the linear progress
    // is (3.5 - 2) / (5 - 2) = 0.5.
    const auto later =
        std::upper_bound(keys.begin(), keys.end(), seconds, [](float t, const Key& k) { return t < k.time; });
    if (later == keys.begin()) return {&keys.front(), &keys.front(), 0.0f};
    if (later == keys.end()) return {&keys.back(), &keys.back(), 0.0f};
    const Key& a = *(later - 1);
    const Key& b = *later;
    const float linear = (seconds - a.time) / (b.time - a.time);  // b.time > a.time: upper_bound
    return {&a, &b, evaluateEase(b.ease, linear)};
}

}  // namespace

TransformClip::TransformClip(std::vector<PositionKey> positions, std::vector<RotationKey> rotations)
    : positions_(std::move(positions)), rotations_(std::move(rotations)) {
    sortKeys(positions_);
    sortKeys(rotations_);
    if (!positions_.empty()) length_ = positions_.back().time;
    if (!rotations_.empty()) length_ = std::max(length_, rotations_.back().time);
}

glm::vec3 TransformClip::positionAt(float seconds) const {
    if (positions_.empty()) return glm::vec3(0.0f);
    const Span<PositionKey> s = spanAt(positions_, seconds);
    return glm::mix(s.before->position, s.after->position, s.progress);
}

glm::quat TransformClip::rotationAt(float seconds) const {
    if (rotations_.empty()) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const Span<RotationKey> s = spanAt(rotations_, seconds);
    return Transform::slerp(s.before->rotation, s.after->rotation, s.progress);
}

}  // namespace rg
