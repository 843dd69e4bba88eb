/*
 * Pulls a world point onto a segment or into a box kept in a transform's local space. clamp()
 * takes the point into the frame, limits it there and brings it back, both ways through
 * lastFrame_, so that matrix has to be refreshed first.
 */
#include "kits/character/WalkStrip.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace rg {

WalkStrip::WalkStrip(Kind kind, Transform* frame, glm::vec3 a, glm::vec3 b)
    : kind_(kind), frame_(frame), framed_(frame != nullptr), a_(a), b_(b) {
    // A box needs its corners sorted on each axis, as glm::clamp is undefined when the minimum
    // exceeds the maximum.
    if (kind_ == Kind::Box) {
        a_ = glm::min(a, b);
        b_ = glm::max(a, b);
    }
    // Taken at once, so a frame destroyed before the first clamp() still leaves its place behind.
    // Without a frame the matrix stays identity and local space is world space.
    if (frame) lastFrame_ = frame->localToWorldMatrix();
}

WalkStrip WalkStrip::line(Transform* frame, glm::vec3 a, glm::vec3 b) {
    return WalkStrip(Kind::Line, frame, a, b);
}

WalkStrip WalkStrip::box(Transform* frame, glm::vec3 a, glm::vec3 b) {
    return WalkStrip(Kind::Box, frame, a, b);
}

glm::vec3 WalkStrip::toWorld(glm::vec3 local) const {
    return glm::vec3(lastFrame_ * glm::vec4(local, 1.0f));
}

glm::vec3 WalkStrip::toLocal(glm::vec3 world) const {
    return glm::vec3(glm::inverse(lastFrame_) * glm::vec4(world, 1.0f));
}

glm::vec3 WalkStrip::clamp(glm::vec3 world) const {
    if (kind_ == Kind::Anywhere) return world;
    // The frame's pose is read afresh each time; the cached matrix only stands in once it is gone.
    if (framed_ && frame_) lastFrame_ = frame_->localToWorldMatrix();
    const glm::vec3 local = toLocal(world);
    if (kind_ == Kind::Box) return toWorld(glm::clamp(local, a_, b_));
    const glm::vec3 along = b_ - a_;
    const float length2 = glm::dot(along, along);
    // From (0,0,0) to (10,0,0), the point (4,3,0) gives t = 40/100 and lands on (4,0,0). A segment
    // of no length yields a_.
    const float t = length2 > 0.0f ? glm::clamp(glm::dot(local - a_, along) / length2, 0.0f, 1.0f) : 0.0f;
    return toWorld(a_ + along * t);
}

}  // namespace rg
