#include "scenes/mission/MissionRifle.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/PrintableText.h"
#include "engine/render/MeshRenderer.h"
#include "game/menu/arsenal/GunVisualUpgrader.h"
#include "scenes/common/EquippedRifle.h"
#include "scenes/models/RifleModel.h"

namespace rg {

namespace {

// The model is drawn a little larger than life in the sniper's hands, so that its pieces read
// from the camera behind the shoulder.
constexpr float kHeldScale = 1.25f;

}  // namespace

GameObject* holdEquippedRifle(GameObject& sniper, const EquippedRifle& rifle) {
    GameObject* hands = sniper.find("arm_right/rifle");
    if (!hands) return nullptr;
    GameObject* model = buildRifle(rifle.key, &hands->transform());
    if (!model) {
        log::warn("The sniper keeps its own gun: \"{}\" is no rifle's key", printable(rifle.key));
        return nullptr;
    }
    model->transform().setLocalScale(glm::vec3(kHeldScale));
    // The stock gun's mesh and muzzle go; the rifle model has its own at its brake.
    if (MeshRenderer* stock = hands->getComponent<MeshRenderer>()) destroy(*stock);
    if (GameObject* muzzle = hands->find("muzzle")) destroy(*muzzle);

    const std::string parts = "player_weapon/sniper" + std::to_string(rifleNumber(rifle.key));
    GunVisualUpgrader& pieces = model->addComponent<GunVisualUpgrader>();
    pieces.gunKey = rifle.key;
    pieces.levels = rifle.levels;
    pieces.takePieces(*model, parts);
    pieces.updateGunWithUpgrades(rifle.levels);
    return model->find(parts);
}

}  // namespace rg
