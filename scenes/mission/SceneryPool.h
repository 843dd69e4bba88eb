// SceneryPool: the slices of landscape the world streams past the train in, and the manager that
// moves and recycles them.
//
//   Scenery (SceneryManager), and at the root: "Forest Slice", "Meadow Slice", ... each with
//   trigger volumes on its "Enter", "Mid" and "Exit" markers and its ground solid to shots and
//   feet; those not in use are inactive.
//
// The world must reach beyond the fog ahead of the train and behind it, while a slice is only
// 120 long. So a slice's "Mid" volume lies well before its start: the train leaves it when the
// slice's far end has come to where the next slice must begin, some 200 ahead of the train (the
// streaming's start point, streamStartZ), and slice meets slice there without a gap. Its "Exit"
// volume lies well beyond its end: the slice goes back to the pool once it is some 200 behind the
// train. Four or five slices are in use at a time; the pool holds ten.
#pragma once

#include <vector>

namespace rg {

class GameObject;
class SceneryManager;

namespace sceneryLayout {
inline constexpr float kSpeed = 12.0f;  // distance units per second the world streams past
// The triggers: across the line, wide and tall enough for the train's body, this deep.
inline constexpr float kTriggerDepth = 2.0f;
}  // namespace sceneryLayout

struct SceneryPool {
    SceneryManager& manager;
    std::vector<GameObject*> slices;
};

// The pool: every kind of slice, some twice, so more wait than can ever be in use, and those that
// lie round the train when the mission opens already in place (the level's first slice joins
// them): behind the first one as far as the fog, or, for a train standing still (`speed` 0), on
// both sides of it. `speed` is the streaming speed.
SceneryPool buildSceneryPool(float speed);

// Where the level's first slice goes, and where every later slice goes, at the streaming `speed`.
// The first lies so that the train leaves its "Mid" volume after a few steps, its end then
// meeting the second slice; standing still, the train stands in its middle.
float firstSliceZ(float speed);
float streamStartZ(float speed);

}  // namespace rg
