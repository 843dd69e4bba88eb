#include "engine/nav/NavWorld.h"

#include <algorithm>
#include <cmath>

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>
#include <glm/geometric.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/nav/CrowdSteering.h"
#include "engine/nav/NavMeshAgent.h"

namespace rg {

namespace {

// How far round an agent's object, or a destination, the mesh is searched for.
constexpr glm::vec3 kPlaceHalfExtents{3.0f, 6.0f, 3.0f};
constexpr glm::vec3 kDestinationHalfExtents{8.0f, 12.0f, 8.0f};
// An object this far from where its agent put it was moved by someone else: the agent follows.
constexpr float kMovedTolerance = 0.01f;
constexpr int kFirstCapacity = 32;

glm::vec3 vec(const float* v) {
    return glm::vec3(v[0], v[1], v[2]);
}

}  // namespace

void NavWorld::CrowdDeleter::operator()(dtCrowd* crowd) const {
    dtFreeCrowd(crowd);
}

// The one place navigation joins the frame: the Navigation system, in each fixed step just ahead
// of the Physics system, so the collision pass that follows sees the agents where they went. The
// world goes with its engine, after the scenes and their agents.
NavWorld::NavWorld(Engine& engine) : engine_(engine) {
    engine.addSystem(FrameSystem::Navigation, [this, &engine] { step(engine.time().fixedDeltaTime); });
}

NavWorld::~NavWorld() = default;

NavWorld* NavWorld::existing(Engine& engine) {
    return engine.findContext<NavWorld>();
}

NavWorld& NavWorld::of(Engine& engine) {
    return engine.context<NavWorld>();
}

std::span<NavMeshAgent* const> NavWorld::agents() const {
    return engine_.registry<NavMeshAgent>();
}

std::size_t NavWorld::agentCount() const {
    return agents().size();
}

// ---------------------------------------------------------------------------------------------
// The mesh and the crowd

void NavWorld::use(std::shared_ptr<NavMesh> mesh) {
    if (mesh == mesh_) return;
    for (NavMeshAgent* a : agents()) a->crowdIndex_ = -1;
    crowd_.reset();
    placed_ = 0;
    projections_.clear();
    mesh_ = std::move(mesh);
    if (!mesh_) return;
    rebuildCrowd(std::max(kFirstCapacity, static_cast<int>(agentCount())));
    for (NavMeshAgent* a : agents()) place(*a, a->transform().position());
}

void NavWorld::release(const NavMesh& mesh) {
    if (mesh_.get() == &mesh) use(nullptr);
}

void NavWorld::rebuildCrowd(int capacity) {
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd(dtAllocCrowd());
    if (!crowd || !crowd->init(capacity, mesh_->settings().agentRadius, &mesh_->detour())) {
        log::error("navigation: no crowd for {} agents", capacity);
        return;
    }
    setCrowdAvoidance(*crowd);

    // Agents already placed move over with their positions; their paths are planned again.
    for (NavMeshAgent* a : agents()) {
        if (a->crowdIndex_ < 0) continue;
        const dtCrowdAgentParams params = paramsFor(*a, a->appliedTopSpeed_);
        const glm::vec3 onMesh = a->placedAt_ - glm::vec3(0.0f, a->baseOffset_, 0.0f);
        a->crowdIndex_ = crowd->addAgent(&onMesh.x, &params);
        a->destinationPending_ = a->hasDestination_;
    }
    crowd_ = std::move(crowd);
    capacity_ = capacity;
}

bool NavWorld::project(glm::vec3 target, glm::vec3& point, std::uint64_t& polygon) const {
    if (!mesh_) return false;
    const ProjectionCache::Projection* known = projections_.find(target);
    if (known == nullptr) {
        const dtQueryFilter filter;
        dtPolyRef ref = 0;
        ProjectionCache::Projection made;
        made.found = dtStatusSucceed(mesh_->query().findNearestPoly(&target.x, &kDestinationHalfExtents.x,
                                                                    &filter, &ref, &made.point.x)) &&
                     ref != 0;
        made.polygon = made.found ? ref : 0;
        known = &projections_.store(target, made);
    }
    if (!known->found) return false;
    point = known->point;
    polygon = known->polygon;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Agents joining and leaving

// The engine has just listed the agent in its registry (ComponentRegistry.h): it joins the crowd.
void NavWorld::add(NavMeshAgent& a) {
    if (a.world_ != nullptr) return;
    a.world_ = this;
    if (crowd_) place(a, a.transform().position());
}

// The engine has just taken the agent off its registry: it leaves the crowd.
void NavWorld::remove(NavMeshAgent& a) {
    if (a.world_ == nullptr) return;
    unplace(a);
    a.world_ = nullptr;
}

bool NavWorld::place(NavMeshAgent& a, glm::vec3 at) {
    if (!crowd_) return false;
    const glm::vec3 lift(0.0f, a.baseOffset_, 0.0f);
    const std::optional<glm::vec3> onMesh = mesh_->nearestPoint(at - lift, kPlaceHalfExtents);
    if (!onMesh) {
        if (!a.warnedOffMesh_)
            log::warn("navigation: '{}' is not near the navigation mesh", a.gameObject().path());
        a.warnedOffMesh_ = true;
        return false;
    }
    if (placed_ == capacity_) rebuildCrowd(capacity_ * 2);
    const dtCrowdAgentParams params = paramsFor(a, a.stopped_ ? 0.0f : a.speed_);
    a.crowdIndex_ = crowd_->addAgent(&onMesh->x, &params);
    if (a.crowdIndex_ < 0) return false;
    ++placed_;
    a.appliedTopSpeed_ = params.maxSpeed;
    a.placedAt_ = *onMesh + lift;
    a.transform().setPosition(a.placedAt_);
    a.destinationPending_ = a.hasDestination_;
    a.sinceReplan_ = 0.0f;
    a.warnedOffMesh_ = false;
    return true;
}

void NavWorld::unplace(NavMeshAgent& a) {
    if (a.crowdIndex_ < 0) return;
    if (crowd_) crowd_->removeAgent(a.crowdIndex_);
    a.crowdIndex_ = -1;
    --placed_;
}

dtCrowdAgentParams NavWorld::paramsFor(const NavMeshAgent& a, float topSpeed) const {
    return crowdAgentParams(a.radius_, a.height_, a.acceleration_, topSpeed);
}

void NavWorld::applySettings(NavMeshAgent& a) {
    if (a.crowdIndex_ < 0 || !crowd_) return;
    const dtCrowdAgentParams params = paramsFor(a, std::min(a.appliedTopSpeed_, a.speed_));
    crowd_->updateAgentParameters(a.crowdIndex_, &params);
}

const dtCrowdAgent* NavWorld::crowdAgent(const NavMeshAgent& a) const {
    return a.crowdIndex_ >= 0 && crowd_ ? crowd_->getAgent(a.crowdIndex_) : nullptr;
}

bool NavWorld::planning(const NavMeshAgent& a) const {
    const dtCrowdAgent* agent = crowdAgent(a);
    if (agent == nullptr) return true;
    switch (agent->targetState) {
        case DT_CROWDAGENT_TARGET_REQUESTING:
        case DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE:
        case DT_CROWDAGENT_TARGET_WAITING_FOR_PATH:
            return true;
        case DT_CROWDAGENT_TARGET_VALID:
            // A small move of the destination only slides the path's end: nothing to plan.
            return a.destinationPending_ && dtVdist(agent->targetPos, &a.destination_.x) >= kSlideDistance;
        default:
            return a.destinationPending_;
    }
}

dtCrowdAgent* NavWorld::editableCrowdAgent(const NavMeshAgent& a) {
    return a.crowdIndex_ >= 0 && crowd_ ? crowd_->getEditableAgent(a.crowdIndex_) : nullptr;
}

// ---------------------------------------------------------------------------------------------
// The step

void NavWorld::step(float seconds) {
    if (!crowd_ || !(seconds > 0.0f)) return;
    for (NavMeshAgent* a : agents()) prepare(*a, seconds);
    crowd_->update(seconds, nullptr);
    for (NavMeshAgent* a : agents()) {
        if (a->crowdIndex_ >= 0) follow(*a, seconds);
    }
}

void NavWorld::prepare(NavMeshAgent& a, float seconds) {
    const glm::vec3 at = a.transform().position();
    if (a.crowdIndex_ >= 0 && glm::distance(at, a.placedAt_) > kMovedTolerance) unplace(a);
    if (a.crowdIndex_ < 0 && !place(a, at)) return;
    a.sinceReplan_ += seconds;
    if (a.destinationPending_) handDestination(a);

    // Brake so as to halt at the stopping distance: no faster than what the acceleration can
    // still bring to rest in the distance left, nor than would overrun it within this step.
    float top = a.stopped_ ? 0.0f : a.speed_;
    if (!a.stopped_ && a.hasDestination_) {
        const float gap = a.remainingDistance() - a.stoppingDistance_;
        top = gap <= 0.0f ? 0.0f : std::min({top, std::sqrt(2.0f * a.acceleration_ * gap), gap / seconds});
    }
    if (top != a.appliedTopSpeed_) {
        const dtCrowdAgentParams params = paramsFor(a, top);
        crowd_->updateAgentParameters(a.crowdIndex_, &params);
        a.appliedTopSpeed_ = top;
    }
}

void NavWorld::handDestination(NavMeshAgent& a) {
    a.destinationPending_ = false;
    if (!a.hasDestination_) {
        crowd_->resetMoveTarget(a.crowdIndex_);
        return;
    }
    // The polygon found when the destination was set, unless the mesh has changed since.
    if (a.destinationMesh_ != mesh_.get() && !project(a.destination_, a.destination_, a.destinationPolygon_))
        return;
    a.destinationMesh_ = mesh_.get();
    if (steerCrowdAgent(*crowd_, mesh_->query(), a.crowdIndex_, static_cast<dtPolyRef>(a.destinationPolygon_),
                        &a.destination_.x, a.sinceReplan_))
        a.sinceReplan_ = 0.0f;
}

void NavWorld::follow(NavMeshAgent& a, float seconds) {
    const dtCrowdAgent& agent = *crowd_->getAgent(a.crowdIndex_);
    const glm::vec3 position = vec(agent.npos) + glm::vec3(0.0f, a.baseOffset_, 0.0f);
    Transform& t = a.transform();
    glm::vec3 heading = vec(agent.vel);
    heading.y = 0.0f;
    const float pace = glm::length(heading);
    const bool turns = a.angularSpeed_ > 0.0f && pace > 0.05f;
    if (!turns && position == a.placedAt_) return;
    glm::quat rotation = t.rotation();
    if (turns) {
        const glm::quat wanted = Transform::lookRotation(heading / pace);
        const float angle =
            glm::degrees(2.0f * std::acos(std::min(std::abs(glm::dot(rotation, wanted)), 1.0f)));
        const float most = a.angularSpeed_ * seconds;
        rotation = Transform::slerp(rotation, wanted, angle <= most ? 1.0f : most / angle);
    }
    t.setPositionAndRotation(position, rotation);
    a.placedAt_ = position;
}

}  // namespace rg
