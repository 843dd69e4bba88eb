// NavMeshAgent: walks its object over the engine's navigation mesh to a destination, steering
// round the other agents (DetourCrowd), braking to halt at its stopping distance.
//
// The agent and its object follow each other: after each navigation step the object stands where
// the agent is (feet on the mesh) and turns towards where it is going; an object moved by anything
// else (a spawner placing it, a teleport) puts its agent there, on the nearest point of the mesh.
// Agents move in the physics step, before colliders are synced, so triggers and ray casts see them
// where they are drawn.
#pragma once

#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace rg {

class NavMesh;
class NavWorld;

class NavMeshAgent : public Component {
  public:
    using ListedAs = NavMeshAgent;  // enabled agents: engine.registry<NavMeshAgent>()

    // --- How it moves (world units, seconds, degrees)
    float speed() const { return speed_; }  // top speed
    void setSpeed(float speed);             // negative counts as 0
    float acceleration() const { return acceleration_; }
    void setAcceleration(float acceleration);
    float angularSpeed() const { return angularSpeed_; }  // turning towards its motion; 0 never turns
    void setAngularSpeed(float degreesPerSecond) { angularSpeed_ = degreesPerSecond; }
    // How far from the destination (along the path) it stops.
    float stoppingDistance() const { return stoppingDistance_; }
    void setStoppingDistance(float distance);
    // Its size among other agents; the mesh keeps the baked radius from walls whatever this is.
    float radius() const { return radius_; }
    void setRadius(float radius);
    float height() const { return height_; }
    void setHeight(float height);
    // How far above the mesh its object stands: for feet on ground the mesh does not follow,
    // such as scenery sliding past the still area the mesh was baked from. 0 by default; it
    // counts from the next navigation step.
    float baseOffset() const { return baseOffset_; }
    void setBaseOffset(float offset);  // not finite: 0

    // --- Where it goes
    // Heads for the point of the mesh nearest to target. False, keeping the former destination,
    // when the engine has no navigation mesh or none of it lies near the target.
    bool setDestination(glm::vec3 target);
    glm::vec3 destination() const { return destination_; }  // the point on the mesh it heads for
    bool hasDestination() const { return hasDestination_; }
    void resetPath();  // forgets the destination; it brakes to a halt
    // Stops moving along its path (braking with its acceleration) until resumed; the destination stays.
    void stop();
    void resume();
    bool isStopped() const { return stopped_; }
    // Puts the agent (and its object) at the point of the mesh nearest to position; false if none is near.
    bool warp(glm::vec3 position);

    // --- How it is doing
    glm::vec3 velocity() const;     // zero while off the mesh
    void setVelocity(glm::vec3 v);  // its current velocity, now (zero halts it at once)
    // Along the path to the destination: exact while the last corners are in sight, otherwise the
    // known corners plus a straight line. The straight distance while the path is being planned;
    // 0 without a destination.
    float remainingDistance() const;
    bool pathPending() const;
    // Has a destination, its path is known, and it is within the stopping distance of its end (the
    // destination, or the nearest it can get when the way there is blocked).
    bool reached() const;
    bool isOnNavMesh() const { return crowdIndex_ >= 0; }

    void onEnable() override;
    void onDisable() override;
    std::string describe() const override;

  private:
    friend class NavWorld;

    void applySettings();  // pushes changed settings to the crowd

    float speed_ = 3.5f;
    float acceleration_ = 8.0f;
    float angularSpeed_ = 360.0f;
    float stoppingDistance_ = 0.0f;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    float baseOffset_ = 0.0f;

    glm::vec3 destination_{0.0f};
    std::uint64_t destinationPolygon_ = 0;      // its polygon on destinationMesh_
    const NavMesh* destinationMesh_ = nullptr;  // the mesh it was found on (compared, never read)
    bool hasDestination_ = false;
    bool destinationPending_ = false;  // set since the last step, not yet handed to the crowd
    bool stopped_ = false;
    int crowdIndex_ = -1;            // the crowd's slot, -1 while off the mesh
    glm::vec3 placedAt_{0.0f};       // where the agent last put its object (base offset included)
    float sinceReplan_ = 0.0f;       // seconds since the path was last planned from scratch
    float appliedTopSpeed_ = -1.0f;  // the top speed the crowd has this step (braking lowers it)
    bool warnedOffMesh_ = false;
    NavWorld* world_ = nullptr;  // its engine's world while it is in it
};

}  // namespace rg
