// ShotMarker: a brief marker on the screen's edge in the direction a poacher's shot came from,
// so the player knows where to look for the shooter. It shows for kSeconds of game time after
// each shot of the level's poachers, placed and turned like a threat arrow (EdgeArrow.h), and
// keeps pointing at the shooter while it shows.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rg {

class GameManager;
class GameObject;

class ShotMarker : public Component {
  public:
    static constexpr float kSeconds = 1.5f;
    static constexpr float kInset = 130.0f;  // reference pixels from the edge, inside the threat arrows

    // --- Set in the scene
    Ref<GameManager> game;  // every poacher rifle of its level set-ups is listened to
    Ref<GameObject> marker;  // centre-anchored, under a full-screen rect; shown while marking

    // A shot from `shooter`: the marker points at it for the next kSeconds.
    void shotFrom(GameObject& shooter);

    void start() override;
    void lateUpdate() override;
    // `shooter=DinoIsland/Level 1/.../Poacher_Enemy 1 left=0.8`, `shooter=none`
    std::string describe() const override;

  private:
    Ref<GameObject> shooter_;
    double until_ = -1.0;
};

}  // namespace rg
