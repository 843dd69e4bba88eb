// MissionSky: what hangs in a mission's sky — the sun's disc where the light comes from, or at
// night the moon and the stars; low-poly clouds drifting with the wind; now and then a small flock
// of birds taking off from the trees ahead and left behind as the train passes. All of it is drawn
// in the engine's sky layer (SkyRenderer): never fogged, always behind the scenery.
#pragma once

#include <array>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/world/MissionLook.h"

namespace rg {

class MissionSky : public Component {
  public:
    static constexpr int kMaxClouds = 14;
    static constexpr int kFlockSize = 7;

    struct Parts {
        std::array<Ref<Transform>, kMaxClouds> clouds;
        int cloudCount = 0;
        Ref<Transform> flock;
        std::array<Ref<Transform>, kFlockSize> birds;
        bool sun = false, moon = false;
        int stars = 0;
    };
    // `drift` is the clouds' speed across the sky (distance units a second); `passing` how fast
    // the train leaves what is beside the line behind (0 standing still).
    MissionSky(Weather weather, Parts parts, float drift, float passing)
        : weather_(weather), parts_(parts), drift_(drift), passing_(passing) {}

    // Whether a flock is in the air now.
    bool birdsFlying() const { return flying_; }

    void update() override;
    std::string describe() const override;

  private:
    void launchFlock();

    Weather weather_;
    Parts parts_;
    float drift_;
    float passing_;
    bool flying_ = false;
    float untilFlock_ = 14.0f;  // seconds: the first flock once the opening cut scene is over
    float flockAge_ = 0.0f;
    glm::vec3 flockStart_{0.0f};
    glm::vec3 flockHeading_{0.0f};  // sideways drift of this flock, per second
};

// The mission's sky under the root "Sky", for `look` and its weather; `sun` is the look's light,
// `wind` the mission's wind number (1 for a calm day), `passing` the streaming speed.
MissionSky& buildMissionSky(const MissionLook& look, const Light& sun, int wind, float passing);

}  // namespace rg
