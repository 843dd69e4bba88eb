/*
 * Keeps the poacher's depth in z_, lowers it by the scenery speed each physics step and writes it
 * to the transform with the ground's height.
 */
#include "game/mission/PoacherStream.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/mission/GroundProbe.h"
#include "kits/character/CharacterHealth.h"

namespace rg {

void PoacherStream::awake() {
    health_.reset(getComponent<CharacterHealth>());
}

void PoacherStream::onEnable() {
    // The first time it stands where the level put it; brought on again later, down the line.
    standAt(placed_ ? kAheadZ : z_);
    placed_ = true;
}

void PoacherStream::standAt(float z) {
    z_ = z;
    const glm::vec3 at{x_, groundHeightAt(gameObject().engine(), x_, z_, transform().position().y), z_};
    transform().setPosition(at);
}

void PoacherStream::fixedUpdate() {
    z_ -= sceneryStreamingSpeed() * Time::deltaTime();
    const bool alive = !health_ || !health_->isDead();
    // Only the living go back to 120; a dead one keeps drifting past -80. Without a
    // CharacterHealth it counts as alive.
    if (alive && z_ < kBehindZ) {
        ++passes_;
        z_ = kAheadZ;
    }
    // x comes from the transform, so a sideways move made elsewhere is kept.
    glm::vec3 at = transform().position();
    at.z = z_;
    at.y = groundHeightAt(gameObject().engine(), at.x, at.z, at.y);
    transform().setPosition(at);
}

std::string PoacherStream::describe() const {
    return fmt::format("z={:.1f} passes={}", z_, passes_);
}

}  // namespace rg
