// DinoManager: a simpler spawner that places a fixed number of dinosaurs at once, then switches
// its own object off. The scene counts them down with CheckLevel; when all it placed are counted,
// the mission ends with success, once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

namespace rg {

class GameObject;
class Transform;

class DinoManager : public Component {
  public:
    // --- Set in the scene
    std::int32_t HowManyDino = 0;            // placed at start; then the count still to go
    std::vector<Prefab> Dinos;               // templates, used in turn
    std::vector<Ref<Transform>> SpawnPoint;  // the i-th dinosaur stands at the i-th point

    std::int32_t DinoCounter = 0;            // the next template
    std::vector<Ref<GameObject>> TotalDino;  // the dinosaurs it placed

    // Counts one dinosaur down; the count reaching 0 ends the mission with success.
    void CheckLevel();

    void start() override;
    // `placed=3 left=2`
    std::string describe() const override;

  private:
    bool ended_ = false;
};

}  // namespace rg
