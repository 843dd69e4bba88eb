// EnemyManager: the mission's set of dinosaur skins, one of which each new enemy wears.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace rg {

class Engine;

class EnemyManager : public Component {
  public:
    std::vector<MaterialPtr> allMaterials;  // the skins (set in the scene)

    // The engine's random stream the skins are drawn from (engine/core/Random.h).
    static constexpr const char* kRandomPurpose = "skins";

    // An engine's skin set (the one made last), or null when the scene has none.
    // instance() reads the current engine's.
    static EnemyManager* instance(Engine& engine);
    static EnemyManager* instance();

    // One of allMaterials chosen uniformly at random; null when the list is empty.
    MaterialPtr getRandomMaterial();

    void awake() override;
    // `skins=4`
    std::string describe() const override;
};

}  // namespace rg
