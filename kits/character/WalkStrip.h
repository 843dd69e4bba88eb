// WalkStrip: where a character may stand — a line or a box in the frame of a transform that may
// move (the train's roofs), so the strip goes where the train goes.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace rg {

class WalkStrip {
  public:
    // No strip: everywhere is allowed.
    WalkStrip() = default;
    // The segment from a to b in `frame`'s local space (world space when frame is null).
    static WalkStrip line(Transform* frame, glm::vec3 a, glm::vec3 b);
    // The box between the corners `a` and `b` (any two opposite ones) in `frame`'s local space.
    // A box with no height holds the character at that height.
    static WalkStrip box(Transform* frame, glm::vec3 a, glm::vec3 b);

    bool limits() const { return kind_ != Kind::Anywhere; }
    // The allowed point nearest to `world`; `world` itself without a strip. A strip whose frame
    // was destroyed keeps its last place in the world.
    glm::vec3 clamp(glm::vec3 world) const;

  private:
    enum class Kind { Anywhere, Line, Box };
    WalkStrip(Kind kind, Transform* frame, glm::vec3 a, glm::vec3 b);
    glm::vec3 toWorld(glm::vec3 local) const;
    glm::vec3 toLocal(glm::vec3 world) const;

    Kind kind_ = Kind::Anywhere;
    Ref<Transform> frame_;
    bool framed_ = false;
    mutable glm::mat4 lastFrame_{1.0f};  // the frame's matrix when last seen, for a frame that went away
    glm::vec3 a_{0.0f}, b_{0.0f};
};

}  // namespace rg
