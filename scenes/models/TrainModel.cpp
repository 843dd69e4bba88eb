#include "scenes/models/TrainModel.h"

#include <memory>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/render/ModelKit.h"
#include "game/world/Palette.h"

namespace rg {

namespace {

constexpr int kWheelSides = 16;  // a multiple of 4, so a corner touches the rail

// A pair of wheels on one axle at height of their centre, flanges towards the inside.
void wheelPair(MeshBuilder& b, float z, float radius, glm::vec4 rim, glm::vec4 hub) {
    const float y = kRailTop + radius;
    for (float side : {-1.0f, 1.0f}) {
        const glm::vec3 at{side * kTrackGauge * 0.5f, y, z};
        b.cylinder(radius, 0.16f, kWheelSides, rim, Place{at, {0, 0, 90}});
        b.cylinder(radius * 0.35f, 0.22f, 8, hub, Place{at + glm::vec3(side * 0.04f, 0, 0), {0, 0, 90}});
    }
    b.cylinder(0.07f, kTrackGauge, 6, palette::black, Place{{0, y, z}, {0, 0, 90}});
}

GameObject& buildLocomotive(GameObject& train) {
    using namespace palette;
    GameObject& loco = addGroup(train, "locomotive", {0, 0, -kLocomotiveLength * 0.5f});
    const float deck = kRailTop + 1.0f;

    MeshBuilder body;
    body.box({2.2f, 0.36f, 7.2f}, black, Place{{0, deck, 0}});                      // frame
    body.box({2.3f, 0.22f, 0.5f}, locomotiveRed, Place{{0, deck - 0.05f, 3.55f}});  // buffer beam
    for (float side : {-0.75f, 0.75f}) {
        body.cylinder(0.12f, 0.35f, 8, black, Place{{side, deck - 0.05f, 3.9f}, {90, 0, 0}});
        body.cylinder(0.2f, 0.06f, 10, brass, Place{{side, deck - 0.05f, 4.07f}, {90, 0, 0}});
    }
    // Boiler with brass bands, the black smokebox in front.
    const float boilerY = deck + 1.0f;
    body.cylinder(0.82f, 4.4f, 18, locomotiveRed, Place{{0, boilerY, 0.9f}, {90, 0, 0}});
    for (float z : {-0.8f, 0.4f, 1.6f, 2.7f}) {
        body.cylinder(0.86f, 0.12f, 18, brass, Place{{0, boilerY, z}, {90, 0, 0}});
    }
    body.cylinder(0.86f, 0.7f, 18, black, Place{{0, boilerY, 3.2f}, {90, 0, 0}});
    body.cylinder(0.6f, 0.06f, 18, black, Place{{0, boilerY, 3.56f}, {90, 0, 0}});
    body.cylinder(0.16f, 0.08f, 10, brass, Place{{0, boilerY, 3.6f}, {90, 0, 0}});
    // Chimney, steam dome, sand box and whistle on top.
    body.cone(0.26f, 1.1f, 12, black, Place{{0, boilerY + 1.25f, 2.85f}}, 0.42f);
    body.cylinder(0.46f, 0.12f, 12, brass, Place{{0, boilerY + 1.85f, 2.85f}});
    body.sphere(0.42f, 12, 6, brass, Place{{0, boilerY + 0.68f, 1.2f}, {}, {1, 0.8f, 1}});
    body.box({0.55f, 0.35f, 0.7f}, locomotiveRed, Place{{0, boilerY + 0.85f, 0.0f}});
    body.cylinder(0.05f, 0.4f, 6, brass, Place{{0.3f, boilerY + 1.0f, -0.9f}});
    // Headlamp: a brass drum; its warm face is a part of its own (below).
    const glm::vec3 lamp{0, boilerY + 0.95f, 3.45f};
    body.cylinder(0.22f, 0.3f, 12, brass, Place{lamp, {90, 0, 0}});
    // Running boards along the boiler, red with black edges.
    for (float side : {-1.0f, 1.0f}) {
        body.box({0.3f, 0.08f, 4.6f}, black, Place{{side * 1.0f, deck + 0.22f, 1.0f}});
        body.box({0.05f, 0.3f, 4.6f}, locomotiveRed, Place{{side * 1.14f, deck + 0.05f, 1.0f}});
    }
    // Cab: red walls, black roof, dark windows, brass hand rails.
    const float cabZ = -2.35f;
    body.box({2.3f, 2.0f, 2.2f}, locomotiveRed, Place{{0, deck + 1.18f, cabZ}});
    body.box({2.6f, 0.16f, 2.6f}, black, Place{{0, deck + 2.26f, cabZ}});
    body.box({2.4f, 0.12f, 2.3f}, locomotiveRed, Place{{0, deck + 2.14f, cabZ}});
    for (float side : {-1.0f, 1.0f}) {
        body.box({0.04f, 0.7f, 1.0f}, glass, Place{{side * 1.16f, deck + 1.6f, cabZ + 0.2f}});
        body.box({0.04f, 0.08f, 1.15f}, brass, Place{{side * 1.17f, deck + 1.98f, cabZ + 0.2f}});
        body.box({0.5f, 0.55f, 0.04f}, glass, Place{{side * 0.55f, deck + 1.65f, cabZ + 1.11f}});
        body.cylinder(0.035f, 1.4f, 6, brass, Place{{side * 1.18f, deck + 1.0f, cabZ - 0.9f}});
    }
    // Cowcatcher: a black wedge low at the front.
    const glm::vec2 catcher[] = {{3.75f, deck - 0.2f}, {3.75f, kRailTop + 0.12f}, {4.45f, kRailTop + 0.12f}};
    wedge(body, catcher, 2.0f, black);
    addPart(loco, "body", body);
    addGroup(loco, "chimney", {0, boilerY + 1.92f, 2.85f});  // its mouth, where the steam leaves
    // The lamp's face glows a little even by day; night missions hang their light beam on it.
    MeshBuilder face;
    face.cylinder(0.17f, 0.04f, 12, rgb(0xFFF1B5), Place{{0, 0, -0.02f}, {90, 0, 0}});
    addPart(loco, "headlamp", face, lamp + glm::vec3(0, 0, 0.18f),
            std::make_shared<const Material>(
                Material{"", glm::vec4(1.0f), glm::vec3(0.45f, 0.4f, 0.25f), false}));

    MeshBuilder wheels;
    for (float z : {-1.9f, -0.4f, 1.1f}) wheelPair(wheels, z, 0.62f, locomotiveRed, brass);
    wheelPair(wheels, 2.9f, 0.4f, locomotiveRed, brass);
    // The coupling rod ties the drive wheels together.
    for (float side : {-1.0f, 1.0f}) {
        wheels.box({0.06f, 0.1f, 3.2f}, railSteel,
                   Place{{side * (kTrackGauge * 0.5f + 0.14f), kRailTop + 0.62f, -0.4f}});
    }
    addPart(loco, "wheels", wheels);
    return loco;
}

GameObject& buildWagon(GameObject& train, const std::string& name, float centreZ) {
    using namespace palette;
    GameObject& wagon = addGroup(train, name, {0, 0, centreZ});
    const float deck = kRailTop + 0.95f;
    const float length = kWagonLength - 0.6f;

    MeshBuilder body;
    body.box({2.1f, 0.3f, length + 0.2f}, black, Place{{0, deck, 0}});
    body.box({2.4f, 1.9f, length}, wagonWood, Place{{0, deck + 1.1f, 0}});
    // Planks: darker seams across the sides, posts at the corners and the middle.
    for (float y = 0.45f; y < 1.9f; y += 0.38f) {
        for (float side : {-1.0f, 1.0f}) {
            body.box({0.03f, 0.05f, length}, wagonWoodDark, Place{{side * 1.21f, deck + 0.15f + y, 0}});
        }
    }
    for (float z : {-length * 0.5f + 0.08f, 0.0f, length * 0.5f - 0.08f}) {
        for (float side : {-1.0f, 1.0f}) {
            body.box({0.1f, 1.95f, 0.16f}, wagonWoodDark, Place{{side * 1.21f, deck + 1.1f, z}});
        }
    }
    for (float side : {-1.0f, 1.0f}) {
        body.box({0.05f, 1.4f, 1.3f}, wagonWoodDark, Place{{side * 1.23f, deck + 1.0f, 0.0f}});  // door
        body.box({0.06f, 0.06f, 1.4f}, black, Place{{side * 1.25f, deck + 1.75f, 0.0f}});        // door rail
    }
    // A flat roof the sniper walks on, with a low rim.
    body.box({2.6f, 0.14f, length + 0.3f}, rgb(0x5C4A3A), Place{{0, deck + 2.12f, 0}});
    for (float side : {-1.0f, 1.0f}) {
        body.box({0.08f, 0.12f, length + 0.3f}, black, Place{{side * 1.28f, deck + 2.24f, 0}});
    }
    // Couplings and buffers at both ends.
    for (float end : {-1.0f, 1.0f}) {
        body.box({0.3f, 0.2f, 0.5f}, black, Place{{0, deck - 0.05f, end * (length * 0.5f + 0.3f)}});
        for (float side : {-0.75f, 0.75f}) {
            body.cylinder(0.17f, 0.08f, 10, railSteel,
                          Place{{side, deck - 0.05f, end * (length * 0.5f + 0.2f)}, {90, 0, 0}});
        }
    }
    addPart(wagon, "body", body);

    MeshBuilder wheels;
    for (float bogie : {-length * 0.32f, length * 0.32f}) {
        wheels.box({kTrackGauge + 0.5f, 0.25f, 1.8f}, black, Place{{0, kRailTop + 0.62f, bogie}});
        for (float dz : {-0.55f, 0.55f}) wheelPair(wheels, bogie + dz, 0.42f, black, railSteel);
    }
    addPart(wagon, "wheels", wheels);
    return wagon;
}

}  // namespace

GameObject& buildTrain(Transform* parent) {
    GameObject& train = createGameObject("Train", parent);
    train.setTag("Train");
    buildLocomotive(train);
    buildWagon(train, "wagon1", -kLocomotiveLength - kWagonLength * 0.5f);
    buildWagon(train, "wagon2", -kLocomotiveLength - kWagonLength * 1.5f);
    return train;
}

}  // namespace rg
