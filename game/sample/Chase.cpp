#include "game/sample/Chase.h"

#include <string_view>

#include <glm/geometric.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"

namespace rg {

Chase::Chase(GameObject& target) : target_(&target) {}

void Chase::setPace(const Pace& pace) {
    pace_ = &pace;
    if (NavMeshAgent* agent = getComponent<NavMeshAgent>()) agent->setSpeed(pace.speed);
}

void Chase::update() {
    NavMeshAgent* agent = getComponent<NavMeshAgent>();
    Animator* animator = getComponent<Animator>();
    if (agent == nullptr || animator == nullptr || !target_) return;
    const glm::vec3 lure = target_->transform().position();
    const bool standing = pace_->speed <= 0.0f;
    // It lets go a little further out than it bites, so it does not flick between the two.
    const float reach = agent->stoppingDistance() + (biting_ ? kLetGo : kReach);
    const bool inReach = glm::distance(transform().position(), lure) <= reach;
    biting_ = !standing && inReach;
    // While it bites it stands its ground; the chase picks up once the lure has got away.
    if (!inReach) agent->setDestination(lure);
    animator->setBool("Idle", standing);
    animator->setBool("Attack", biting_);
    for (const char* gait : {"Walk", "Run"})
        animator->setBool(gait, !standing && !inReach && std::string_view(pace_->flag) == gait);
}

}  // namespace rg
