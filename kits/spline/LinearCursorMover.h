// LinearCursorMover: moves a cursor along a SplinePath at a steady speed and carries an object
// with it — the cut-scene camera flying its path, a boat on a loop.
//
// What happens at an end of the path is the overflow mode. With Stop the cursor is held at that
// end, the mover marks itself ended and sends onPathEnd, once; Cycle and PingPong run for ever
// and never send it. A path of no length ends a Stop mover on its first move.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace rg {

class SplinePath;

enum class OverflowMode {
    Stop,      // hold at the end reached and send onPathEnd
    Cycle,     // go on from the other end
    PingPong,  // turn back
};

enum class CursorFacing {
    Keep,       // the carried object keeps its rotation
    AlongPath,  // it faces the way the cursor is travelling
    AtTarget,   // it looks at the look target (kept as it is while there is none)
};

class LinearCursorMover final : public Component {
  public:
    // --- Setting up
    // The path; by default the SplinePath on this object, taken the first time the mover needs one.
    void setPath(SplinePath* path);
    SplinePath* path() const { return path_.get(); }
    float speed() const { return speed_; }
    void setSpeed(float unitsPerSecond);  // negative runs from the end towards the start; not finite: 0
    OverflowMode overflow() const { return overflow_; }
    void setOverflow(OverflowMode mode) { overflow_ = mode; }
    // The object put at the cursor each frame; none moves only the cursor.
    void setCarried(Transform* carried) { carried_ = carried; }
    Transform* carried() const { return carried_.get(); }
    void setFacing(CursorFacing facing) { facing_ = facing; }
    CursorFacing facing() const { return facing_; }
    void setLookTarget(Transform* target) { lookTarget_ = target; }

    // --- The cursor
    float distance() const { return distance_; }  // from the path's first point, 0..length
    // Puts the cursor at a distance (clamped to the path) heading the way the speed says, clears
    // the ended mark so a Stop mover can run and end again, and carries the object there.
    void setDistance(float distance);
    // Back to the end it starts from: the first point, or the last for a negative speed.
    void restart();
    bool ended() const { return ended_; }
    // Sent when a Stop mover reaches an end; once until setDistance or restart.
    Event<>& onPathEnd() { return onPathEnd_; }

    void start() override;
    void update() override;
    std::string describe() const override;

  private:
    SplinePath* track();  // the path set, else the one on this object
    void move(float seconds);
    void carry();

    Ref<SplinePath> path_;
    Ref<Transform> carried_;
    Ref<Transform> lookTarget_;
    float speed_ = 5.0f;
    OverflowMode overflow_ = OverflowMode::Stop;
    CursorFacing facing_ = CursorFacing::AlongPath;
    float distance_ = 0;
    bool backwards_ = false;  // PingPong: travelling against the speed's sign since the last turn
    bool ended_ = false;
    Event<> onPathEnd_;
};

}  // namespace rg
