/*
 * Keeps an agent's settings and destination, and reads its progress from the Detour crowd agent
 * that stands for it. Speed, acceleration and size go to the navigation world at once, while a new
 * or dropped destination is only recorded and flagged pending for the next navigation step.
 * Outside a world the pointer to it is null: velocity then reads zero and the remaining distance
 * is a straight line.
 */
#include "engine/nav/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>
#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/nav/NavWorld.h"

namespace rg {

namespace {

glm::vec3 vec(const float* v) {
    return glm::vec3(v[0], v[1], v[2]);
}

}  // namespace

void NavMeshAgent::setSpeed(float speed) {
    speed_ = std::max(speed, 0.0f);
    applySettings();
}

void NavMeshAgent::setAcceleration(float acceleration) {
    acceleration_ = std::max(acceleration, 0.0f);
    applySettings();
}

void NavMeshAgent::setStoppingDistance(float distance) {
    stoppingDistance_ = std::max(distance, 0.0f);
}

void NavMeshAgent::setRadius(float radius) {
    radius_ = std::max(radius, 0.01f);
    applySettings();
}

void NavMeshAgent::setHeight(float height) {
    height_ = std::max(height, 0.01f);
    applySettings();
}

void NavMeshAgent::applySettings() {
    if (world_) world_->applySettings(*this);
}

// Only records the goal, without planning a path. The projection writes to locals, so a failed
// call leaves the former destination whole. The polygon is stored with its mesh because a polygon
// reference means nothing on another one.
bool NavMeshAgent::setDestination(glm::vec3 target) {
    const NavWorld* world = world_ ? world_ : NavWorld::existing(gameObject().engine());
    glm::vec3 onMesh;
    std::uint64_t polygon = 0;
    if (world == nullptr || !world->project(target, onMesh, polygon)) return false;
    destination_ = onMesh;
    destinationPolygon_ = polygon;
    destinationMesh_ = world->navMesh();
    hasDestination_ = true;
    destinationPending_ = true;
    return true;
}

// Raises the pending flag too, since dropping a destination is also a change the crowd has yet to
// hear of.
void NavMeshAgent::resetPath() {
    hasDestination_ = false;
    destinationPending_ = true;
}

void NavMeshAgent::setBaseOffset(float offset) {
    baseOffset_ = std::isfinite(offset) ? offset : 0.0f;
}

void NavMeshAgent::stop() {
    stopped_ = true;
}

void NavMeshAgent::resume() {
    stopped_ = false;
}

bool NavMeshAgent::warp(glm::vec3 position) {
    if (!world_) return false;
    world_->unplace(*this);
    return world_->place(*this, position);
}

glm::vec3 NavMeshAgent::velocity() const {
    const dtCrowdAgent* agent = world_ ? world_->crowdAgent(*this) : nullptr;
    return agent ? vec(agent->vel) : glm::vec3(0.0f);
}

// Detour keeps an actual, an avoidance-adjusted and a desired velocity; setting all three leaves
// none holding the old motion.
void NavMeshAgent::setVelocity(glm::vec3 v) {
    dtCrowdAgent* agent = world_ ? world_->editableCrowdAgent(*this) : nullptr;
    if (!agent) return;
    for (float* into : {agent->vel, agent->nvel, agent->dvel}) {
        into[0] = v.x;
        into[1] = v.y;
        into[2] = v.z;
    }
}

// Without a world nothing can plan, so a held destination counts as pending and reached stays
// false.
bool NavMeshAgent::pathPending() const {
    return hasDestination_ && (!world_ || world_->planning(*this));
}

float NavMeshAgent::remainingDistance() const {
    if (!hasDestination_) return 0.0f;
    const dtCrowdAgent* agent = world_ ? world_->crowdAgent(*this) : nullptr;
    if (agent == nullptr) return glm::distance(transform().position(), destination_);
    // The corners ahead, then (if the path's end is not among them) straight on to the end. A
    // destination set since the last step is where the path's end is about to slide to.
    float along = 0.0f;
    glm::vec3 from = vec(agent->npos);
    bool endInSight = false;
    // From (0,0,0), corners (3,0,0) and (3,0,4) add 3 + 4 = 7. If the last is not the path's end
    // and the destination is (3,0,10), the line after the loop adds 6, making 13.
    for (int i = 0; i < agent->ncorners; ++i) {
        endInSight = (agent->cornerFlags[i] & DT_STRAIGHTPATH_END) != 0;
        const glm::vec3 corner =
            endInSight && destinationPending_ ? destination_ : vec(&agent->cornerVerts[i * 3]);
        along += glm::distance(from, corner);
        from = corner;
    }
    if (!endInSight) along += glm::distance(from, destination_);
    return along;
}

bool NavMeshAgent::reached() const {
    // A hair of slack: braking comes to rest a whisker short of the exact stopping distance.
    constexpr float kSlack = 0.05f;
    // With a stopping distance of 2, anything up to 2.05 counts, but not while planning, when the
    // distance is an estimate.
    return hasDestination_ && !pathPending() && remainingDistance() <= stoppingDistance_ + kSlack;
}

void NavMeshAgent::onEnable() {
    NavWorld::of(gameObject().engine()).add(*this);
}

void NavMeshAgent::onDisable() {
    if (world_) world_->remove(*this);
}

std::string NavMeshAgent::describe() const {
    std::string text = fmt::format("speed={:g} stoppingDistance={:g}", speed_, stoppingDistance_);
    if (hasDestination_) {
        text += fmt::format(" destination=({:.2f}, {:.2f}, {:.2f}) remaining={:.2f} reached={}",
                            destination_.x, destination_.y, destination_.z, remainingDistance(), reached());
    }
    if (stopped_) text += " stopped=true";
    if (baseOffset_ != 0.0f) text += fmt::format(" baseOffset={:.2f}", baseOffset_);
    if (!isOnNavMesh()) text += " offMesh=true";
    return text;
}

}  // namespace rg
