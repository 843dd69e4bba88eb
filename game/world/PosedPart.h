// PosedPart: one moving part of a model with the rest pose it was built in, so a pose component
// lays motion over the rest and carries every part on one body frame — the model stays in one
// piece when the body leans or falls, without a bone hierarchy.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace rg {

// How the whole body is carried: turned by `turn` about `pivot`, then moved by `shift`, all in
// the model root's space. The default frame leaves every part where its rest pose puts it.
struct BodyFrame {
    glm::vec3 pivot{0.0f};
    glm::quat turn{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 shift{0.0f};
};

struct PosedPart {
    Ref<Transform> transform;  // empty when the model lacks the part; placing it does nothing
    glm::vec3 restPosition{0.0f};
    glm::quat restRotation{1.0f, 0.0f, 0.0f, 0.0f};

    // The part at `part` (null gives an empty one), its present local pose taken as its rest.
    static PosedPart of(Transform* part);
    // Rest pose moved by `offset` and turned by `motion` (in its parent's space), carried by `frame`.
    void place(const BodyFrame& frame, glm::vec3 offset, glm::quat motion) const;
    // Rest position, turned by `motion` about the part's own pivot; for parts that hang from
    // another part (a jaw, a shin) and so ride on their parent rather than on the body frame.
    void turn(glm::quat motion) const;
};

// A turn about X (a nod, a leg's swing) in degrees.
glm::quat pitchTurn(float degrees);

}  // namespace rg
