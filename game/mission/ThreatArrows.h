// ThreatArrows: arrows on the screen's edge at the dinosaurs and poachers the player cannot see,
// so nothing bites the train or shoots from cover unnoticed. A dinosaur biting the train is
// marked in the danger colour; those come first when there are more threats than arrows.
//
// The arrows are a fixed pool made with the scene (no allocation per frame): an arrow is active
// only while it points at a threat, centre-anchored on the edge in the threat's direction and
// turned to point at it (EdgeArrow.h).
#pragma once

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rg {

class GameManager;
class GameObject;
class Image;

// One arrow of the pool: what it points at now.
class ThreatArrow : public Component {
  public:
    Ref<GameObject> target;  // empty while the arrow is idle
    bool bites = false;      // the target is a dinosaur biting the train
    Ref<Image> tail;         // coloured with the arrow's own Image

    // `target=DinoIsland/Raptor(Clone) bites=true`, `target=none`
    std::string describe() const override;
};

class ThreatArrows : public Component {
  public:
    static constexpr float kInset = 80.0f;       // reference pixels from the edge to an arrow's centre
    static constexpr float kAimHeight = 1.2f;    // arrows point at this height above a threat's feet

    // --- Set in the scene
    Ref<GameManager> game;                  // its current level's poachers
    std::vector<Ref<ThreatArrow>> arrows;   // the pool, each on an object with an Image
    glm::vec4 dinosaurColour{1.0f};
    glm::vec4 poacherColour{1.0f};
    glm::vec4 bitingColour{1.0f, 0.0f, 0.0f, 1.0f};

    void lateUpdate() override;
    // `pointing=2`
    std::string describe() const override;

  private:
    // Points the next free arrow at `target` when it is out of view; false once the pool is used up.
    bool point(GameObject& target, bool bites, const glm::vec4& colour);

    std::size_t used_ = 0;
};

}  // namespace rg
