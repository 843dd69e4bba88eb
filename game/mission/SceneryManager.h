// SceneryManager: streams the landscape past the standing train. Slices come from a fixed pool,
// are placed at the level's scenery start point, slide backwards every physics step and go back
// to the pool once the train has passed their end.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/mission/SliceType.h"

namespace rg {

class Engine;

class GameObject;

class SceneryManager : public Component {
  public:
    // The pool: top-level objects of the scene, inactive while they wait, each with triggers
    // tagged "Enter", "Mid" and "Exit" (set in the scene).
    std::vector<Ref<GameObject>> allMySlices;
    float speedOfSlice = 0;  // distance units per second

    // The engine's random stream the slices are drawn from (engine/core/Random.h).
    static constexpr const char* kRandomPurpose = "scenery";

    // An engine's scenery manager (the one made last), or null.
    // instance() reads the current engine's.
    static SceneryManager* instance(Engine& engine);
    static SceneryManager* instance();

    // The level has become active: the first slice goes down. The level number is not used.
    void InitSceneryManager(int levelNumber);
    // Takes a random pooled slice and places it at the scenery start point. With every slice in
    // use there is none to take: the placement is skipped, and logged the first time.
    void InstantiateNewSlice();
    // From a slice's trigger: Mid places the next slice, Exit sends `go` back to the pool, Enter
    // does nothing. Mid and Exit without a slice are refused and logged.
    void SliceIsExiting(SliceType sliceType, GameObject* go);

    void awake() override;
    void fixedUpdate() override;
    // `active=[Forest, Meadow]`
    std::string describe() const override;

  private:
    GameObject* draw();  // one round of pool-size random picks; null when all of them were in use
    void setUp(GameObject& slice);

    bool reportedFull_ = false;
};

}  // namespace rg
