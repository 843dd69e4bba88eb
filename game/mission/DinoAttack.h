// DinoAttack: how a dinosaur hurts the train. It cries out as it comes on; once it stands at its
// target (within its DinoAI's attack distance) it bites at a steady beat, and each bite opens its
// jaws — colliders tagged "Dino" reaching from the snout to a little past the target — for a
// moment. The train's damage volume counts each jaw that opens inside it as one contact, so a
// dinosaur at the train keeps hurting it, a big one with two jaws (horns) twice as hard.
//
// It also brings the agent to a halt a little inside the attack distance, so a dinosaur that has
// arrived is sure to count as arrived.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rg {

class AudioClip;
class AudioSource;
class Collider;
class DinoAI;

class DinoAttack : public Component {
  public:
    static constexpr float kJawsOpenSeconds = 0.25f;
    static constexpr float kApproach = 0.6f;  // the agent halts this far inside the attack distance
    static constexpr glm::vec3 kShutLift{0.0f, 20.0f, 0.0f};  // where the jaws wait between bites

    float biteInterval = 1.5f;        // game seconds between two bites
    std::vector<Ref<Collider>> jaws;  // each on an object of its own, placed where it bites
    std::shared_ptr<AudioClip> cry;   // as it comes on
    std::shared_ptr<AudioClip> bite;  // each bite

    bool attacking() const { return attacking_; }
    int bites() const { return bites_; }
    bool jawsOpen() const { return open_; }

    void awake() override;  // closes the jaws
    void lateUpdate() override;
    // `attacking=true bites=3`
    std::string describe() const override;

  private:
    void openJaws(bool open);

    Ref<DinoAI> dino_;
    Ref<AudioSource> voice_;
    std::vector<glm::vec3> bite_;  // each jaw's place when open
    bool started_ = false;
    bool attacking_ = false;
    bool open_ = false;
    float sinceBite_ = 0.0f;
    int bites_ = 0;
};

}  // namespace rg
