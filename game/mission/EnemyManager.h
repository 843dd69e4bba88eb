// EnemyManager: the mission's set of dinosaur skins, one of which each new enemy wears.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace rg {

class Engine;

class EnemyManager : public Component {
  public:
    std::vector<MaterialPtr> allMaterials;  // the skins (set in the scene)

    // This engine's skin set (the one made last), or null when the scene has none.
    static EnemyManager* instance();

    // One of allMaterials chosen uniformly at random; null when the list is empty.
    MaterialPtr getRandomMaterial();

    void awake() override;
    // `skins=4`
    std::string describe() const override;

  private:
    std::minstd_rand random_{std::random_device{}()};
};

}  // namespace rg
