/*
 * Bites whatever DinoAI is targeting by switching the jaw colliders on for a moment at a steady
 * interval. Each late update first tests life, target and distance, then advances one timer that
 * both closes the jaws and starts the next bite.
 */
#include "scenes/mission/DinoAttack.h"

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
    openJaws(false);
}

void DinoAttack::openJaws(bool open) {
    open_ = open;
    for (const Ref<Collider>& jaw : jaws) {
        if (jaw) jaw->setEnabled(open);
    }
}

void DinoAttack::lateUpdate() {
    DinoAI* dino = dino_.get();
    if (!dino) return;
    if (!started_) {
        // After DinoAI's start, which gives the agent its attack distance as the stopping distance.
        started_ = true;
        // Stopping kApproach short of the attack distance brings the dinosaur to rest inside the
        // range tested below, though never closer than 0.5.
        if (NavMeshAgent* agent = getComponent<NavMeshAgent>())
            agent->setStoppingDistance(std::max(0.5f, dino->StopDistence - kApproach));
        if (voice_ && cry) voice_->playOneShot(cry);
    }
    const Transform* target = dino->target.get();
    attacking_ = dino->IsAlive && target &&
                 glm::distance(transform().position(), target->position()) <= dino->StopDistence;
    if (!attacking_) {
        // Losing the target, dying or falling out of range shuts the jaws at once, even in the
        // middle of a bite.
        if (open_) openJaws(false);
        sinceBite_ = biteInterval * 0.5f;  // the first bite comes soon after it arrives
        return;
    }
    sinceBite_ += Time::deltaTime();
    // The timer restarts at each bite, so here it also tells how long the jaws have been open.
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
