#include "game/mission/DinoAttack.h"

#include <algorithm>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/mission/DinoAI.h"

namespace rg {

void DinoAttack::awake() {
    dino_.reset(getComponent<DinoAI>());
    voice_.reset(getComponent<AudioSource>());
    for (const Ref<Collider>& jaw : jaws)
        bite_.push_back(jaw ? jaw->transform().localPosition() : glm::vec3(0.0f));
    openJaws(false);
}

// Shut jaws wait high above the dinosaur, out of every volume: a move costs the physics world
// nothing, where switching the collider off and on would take it out of the world and put it back.
void DinoAttack::openJaws(bool open) {
    open_ = open;
    for (std::size_t i = 0; i < jaws.size(); ++i) {
        if (jaws[i]) jaws[i]->transform().setLocalPosition(bite_[i] + (open ? glm::vec3(0.0f) : kShutLift));
    }
}

void DinoAttack::lateUpdate() {
    DinoAI* dino = dino_.get();
    if (!dino) return;
    if (!started_) {
        // After DinoAI's start, which gives the agent its attack distance as the stopping distance.
        started_ = true;
        if (NavMeshAgent* agent = getComponent<NavMeshAgent>())
            agent->setStoppingDistance(std::max(0.5f, dino->StopDistence - kApproach));
        if (voice_ && cry) voice_->playOneShot(cry);
    }
    const Transform* target = dino->target.get();
    attacking_ = dino->IsAlive && target &&
                 glm::distance(transform().position(), target->position()) <= dino->StopDistence;
    if (!attacking_) {
        if (open_) openJaws(false);
        sinceBite_ = biteInterval * 0.5f;  // the first bite comes soon after it arrives
        return;
    }
    sinceBite_ += Time::deltaTime();
    if (open_ && sinceBite_ >= kJawsOpenSeconds) openJaws(false);
    if (sinceBite_ >= biteInterval) {
        sinceBite_ = 0.0f;
        ++bites_;
        openJaws(true);
        if (voice_ && bite) voice_->playOneShot(bite);
    }
}

std::string DinoAttack::describe() const {
    return fmt::format("attacking={} bites={}", attacking_, bites_);
}

}  // namespace rg
