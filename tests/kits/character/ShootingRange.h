// A shooting range: the player (tagged "Player", with a motor, a rifle and a body collider round
// its eye) looking down +Z through the camera "Eye", and targets set up ahead of it.
#pragma once

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "kits/character/CharacterEvents.h"
#include "kits/character/CharacterHealth.h"
#include "kits/character/CharacterMotor.h"
#include "kits/character/SniperRifle.h"
#include "tests/kits/character/CharacterFixture.h"

namespace rg {

constexpr float kEyeHeight = 1.6f;

class ShootingRange : public CharacterTest {
  protected:
    ShootingRange() {
        player = &createGameObject("Player");
        player->setTag("Player");
        motor = &player->addComponent<CharacterMotor>();
        RifleSpec steady;
        steady.stability = 100.0f;
        rifle = &player->addComponent<SniperRifle>(steady);
        // The eye sits inside the player's own body collider, as a scope's eye sits in the head.
        GameObject& body = createGameObject("body", &player->transform());
        body.transform().setLocalPosition({0, kEyeHeight, 0});
        body.addComponent<BoxCollider>(glm::vec3(0.6f));
        eye = &createGameObject("Eye");
        eye->transform().setPosition({0, kEyeHeight, 0});
        camera = &eye->addComponent<Camera>();
        rifle->setCamera(camera);
        CharacterEvents::of(run.engine()).shotFired.add([this] { ++shotsCounted; });
        run.step();
    }

    // A character "name" standing `distance` ahead, its collider on the child `part` at eye level.
    CharacterHealth& addTarget(const char* name, const char* part, float distance, float health = 1000.0f) {
        GameObject& root = createGameObject(name);
        root.transform().setPosition({0, 0, distance});
        CharacterHealth& h = root.addComponent<CharacterHealth>(health);
        GameObject& piece = createGameObject(part, &root.transform());
        piece.transform().setLocalPosition({0, kEyeHeight, 0});
        piece.addComponent<BoxCollider>(glm::vec3(1.0f));
        return h;
    }

    GameObject* player;
    CharacterMotor* motor;
    SniperRifle* rifle;
    GameObject* eye;
    Camera* camera;
    int shotsCounted = 0;
};

}  // namespace rg
