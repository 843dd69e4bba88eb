/*
 * Sets a dinosaur's height from the ground probe in two ways that exclude each other, chosen by
 * DinoAI's IsAlive. The living are raised through their agent, the dead by writing the transform
 * directly.
 */
#include "game/mission/DinoFooting.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/mission/DinoAI.h"
#include "game/mission/GroundProbe.h"

namespace rg {

void DinoFooting::awake() {
    dino_.reset(getComponent<DinoAI>());
    agent_.reset(getComponent<NavMeshAgent>());
}

void DinoFooting::lateUpdate() {
    if (!dino_ || !dino_->IsAlive || !agent_) return;
    const glm::vec3 at = transform().position();
    ground_ = groundHeightAt(gameObject().engine(), at.x, at.z, kMeshHeight);
    // The offset counts from the mesh, so ground at 0.42 over a mesh at 0 lifts by 0.42.
    agent_->setBaseOffset(ground_ - kMeshHeight);
}

void DinoFooting::fixedUpdate() {
    if (!dino_ || dino_->IsAlive) return;
    glm::vec3 at = transform().position();
    // Moved back before the probe, so the height found belongs to the new z.
    at.z -= sceneryStreamingSpeed() * Time::deltaTime();
    ground_ = groundHeightAt(gameObject().engine(), at.x, at.z, at.y);
    at.y = ground_;
    transform().setPosition(at);
}

std::string DinoFooting::describe() const {
    return fmt::format("ground={:.2f} fallen={}", ground_, dino_ && !dino_->IsAlive);
}

}  // namespace rg
