// DinoFooting: keeps a dinosaur's feet on the land streaming past. The navigation mesh is baked
// flat from the still ground round the train, so a living dinosaur is lifted (its agent's base
// offset) to the height of the slice under it; a dead one is left behind where it fell, carried
// back with the ground until it is removed.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rg {

class DinoAI;
class NavMeshAgent;

class DinoFooting : public Component {
  public:
    // The mesh is baked flat from the plate at the rails' foot (MissionWorld).
    static constexpr float kMeshHeight = 0.0f;

    void awake() override;
    void lateUpdate() override;   // alive: the lift under its feet
    void fixedUpdate() override;  // dead: back with the ground
    // `ground=0.42 fallen=false`
    std::string describe() const override;

  private:
    Ref<DinoAI> dino_;
    Ref<NavMeshAgent> agent_;
    float ground_ = 0.0f;
};

}  // namespace rg
