#include "scenes/mission/PlayerRig.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "game/mission/DinoHealth.h"
#include "game/mission/MissionLayers.h"
#include "game/world/MissionLook.h"
#include "game/world/ShotEffects.h"
#include "kits/character/CharacterMotor.h"
#include "kits/character/SniperCamera.h"
#include "kits/character/SniperRifle.h"
#include "kits/character/WalkStrip.h"
#include "scenes/common/EquippedRifle.h"
#include "scenes/mission/MissionRifle.h"
#include "scenes/mission/TrainRig.h"
#include "scenes/models/HumanModel.h"

namespace rg {

PlayerRig buildPlayerRig(GameObject& train, const MissionLook& look) {
    using namespace trainLayout;
    GameObject& player = buildSniper("Player");
    player.setTag("Player");
    // Over the coupling until the level puts it at its start point: clear of every end point, which
    // would take it in while the cut scene runs.
    player.transform().setPosition({0.0f, kRoofTop, kCouplingZ});
    CharacterMotor& motor = player.addComponent<CharacterMotor>();
    motor.setWalkStrip(roofStrip(train));
    // Looking back along the train and out to the right, where the chase comes from.
    motor.setAim(150.0f, -6.0f);
    const EquippedRifle equipped = equippedRifle();
    RifleSpec spec = equipped.spec;
    spec.mask = missionLayer::kShotMask;
    SniperRifle& rifle = player.addComponent<SniperRifle>(spec);
    if (GameObject* parts = holdEquippedRifle(player, equipped)) player.addComponent<ShotEffects>(rifle, *parts);
    DinoHealth& health = player.addComponent<DinoHealth>();
    // What an action point sees of the player: a trigger of its own, so it never stops a shot.
    CapsuleCollider& reach = player.addComponent<CapsuleCollider>();
    reach.setRadius(0.4f);
    reach.setHeight(1.8f);
    reach.setCenter({0.0f, 0.9f, 0.0f});
    reach.setTrigger(true);
    reach.setLayer(missionLayer::kPlayerReach);

    GameObject& eye = createGameObject("Player Camera");
    eye.setTag("MainCamera");
    Camera& camera = eye.addComponent<Camera>();
    dressCamera(camera, look);
    // Further out to the right and back than the kit's own view: the sniper stands clear of the
    // crosshair, at the lower left, at every aim.
    eye.addComponent<SniperCamera>(motor, rifle).shoulderOffset = {1.25f, 0.75f, -3.3f};
    eye.addComponent<AudioListener>();
    return {player, motor, rifle, health, eye, equipped.levels.scopeUpgrade};
}

}  // namespace rg
