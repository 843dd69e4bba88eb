// PoacherStream: an armed poacher waiting along the line. The train does not move, so the poacher
// is carried back with the streaming land, on its ground; once the train has left it behind it is
// another poacher further down the line, who waits for the train in turn. Shot dead it lies where
// it fell and goes back with the ground. Brought on later (a gathered enemy coming in as another
// falls), it stands further down the line.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rg {

class CharacterHealth;

class PoacherStream : public Component {
  public:
    static constexpr float kAheadZ = 120.0f;   // where a poacher further down the line stands
    static constexpr float kBehindZ = -80.0f;  // out of reach behind the train

    // `x` is its distance to the side of the line (negative: left); it starts at `z`.
    PoacherStream(float x, float z) : x_(x), z_(z) {}

    void awake() override;
    void onEnable() override;
    void fixedUpdate() override;
    // `z=34.0 passes=1`
    std::string describe() const override;

  private:
    void standAt(float z);

    float x_;
    float z_;
    bool placed_ = false;
    int passes_ = 0;
    Ref<CharacterHealth> health_;
};

}  // namespace rg
