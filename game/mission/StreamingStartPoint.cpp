/*
 * Changes only the object's z: awake() sets firstZ_, the first update() sets streamZ_, and
 * streaming_ makes later updates return at once.
 */
#include "game/mission/StreamingStartPoint.h"

#include "engine/core/GameObject.h"

namespace rg {

namespace {
void placeAt(Transform& t, float z) {
    glm::vec3 p = t.position();
    p.z = z;
    t.setPosition(p);
}
}  // namespace

void StreamingStartPoint::awake() {
    placeAt(transform(), firstZ_);
}

void StreamingStartPoint::update() {
    if (streaming_) return;
    streaming_ = true;
    placeAt(transform(), streamZ_);
}

std::string StreamingStartPoint::describe() const {
    return streaming_ ? "at=stream" : "at=first";
}

}  // namespace rg
