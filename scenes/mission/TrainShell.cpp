#include "scenes/mission/TrainShell.h"

#include <array>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ModelKit.h"
#include "scenes/models/TrainModel.h"

namespace rg {

namespace {

// The cars' middles along the train, as buildTrain places them.
constexpr float kLocoZ = -kLocomotiveLength * 0.5f;
constexpr float kWagon1Z = -kLocomotiveLength - kWagonLength * 0.5f;
constexpr float kWagon2Z = -kLocomotiveLength - kWagonLength * 1.5f;

// A box of a car given in that car's own frame (its middle at z = 0).
constexpr ShellBox part(const char* car, float carZ, glm::vec3 min, glm::vec3 max) {
    return {car, {min.x, min.y, min.z + carZ}, {max.x, max.y, max.z + carZ}};
}

// A wagon: the underframe, the plank body with its posts, the roof slab, the low rims along
// its edges and the two bogies with their wheels. Heights from the rails up: the deck is at
// kRailTop + 0.95, the roof's top at kRailTop + 3.14 (the sniper's boots).
constexpr std::array<ShellBox, 7> wagon(const char* car, float z) {
    return {part(car, z, {-1.05f, 1.22f, -3.1f}, {1.05f, 1.52f, 3.1f}),     // underframe
            part(car, z, {-1.26f, 1.52f, -3.0f}, {1.26f, 3.42f, 3.0f}),     // body
            part(car, z, {-1.3f, 3.42f, -3.15f}, {1.3f, 3.56f, 3.15f}),     // roof
            part(car, z, {-1.32f, 3.56f, -3.15f}, {-1.24f, 3.67f, 3.15f}),  // left rim
            part(car, z, {1.24f, 3.56f, -3.15f}, {1.32f, 3.67f, 3.15f}),    // right rim
            part(car, z, {-0.9f, 0.42f, -2.89f}, {0.9f, 1.22f, -0.95f}),    // rear bogie
            part(car, z, {-0.9f, 0.42f, 0.95f}, {0.9f, 1.22f, 2.89f})};     // front bogie
}

constexpr std::array<ShellBox, 11> kLocomotive = {{
    part("locomotive", kLocoZ, {-1.15f, 1.24f, -3.6f}, {1.15f, 1.6f, 4.1f}),    // frame, beam, buffers
    part("locomotive", kLocoZ, {-1.0f, 0.54f, 3.75f}, {1.0f, 1.24f, 4.45f}),    // cowcatcher
    part("locomotive", kLocoZ, {-0.9f, 0.42f, -2.52f}, {0.9f, 1.24f, 3.3f}),    // running gear
    part("locomotive", kLocoZ, {-1.17f, 1.32f, -1.3f}, {1.17f, 1.68f, 3.3f}),   // running boards
    part("locomotive", kLocoZ, {-0.86f, 1.56f, -1.3f}, {0.86f, 3.28f, 3.62f}),  // boiler, smokebox
    part("locomotive", kLocoZ, {-0.42f, 2.76f, 0.78f}, {0.42f, 3.44f, 1.62f}),  // steam dome
    part("locomotive", kLocoZ, {-0.28f, 3.1f, -0.35f}, {0.28f, 3.45f, 0.35f}),  // sand box
    part("locomotive", kLocoZ, {-0.3f, 3.1f, 2.55f}, {0.3f, 4.21f, 3.15f}),     // chimney
    part("locomotive", kLocoZ, {-0.46f, 4.21f, 2.39f}, {0.46f, 4.33f, 3.31f}),  // its brass rim
    part("locomotive", kLocoZ, {-1.15f, 1.6f, -3.45f}, {1.15f, 3.6f, -1.25f}),  // cab walls
    part("locomotive", kLocoZ, {-1.3f, 3.6f, -3.65f}, {1.3f, 3.76f, -1.05f}),   // cab roof
}};

constexpr std::array<ShellBox, kLocomotive.size() + 14> gather() {
    std::array<ShellBox, kLocomotive.size() + 14> all{};
    std::size_t n = 0;
    for (const ShellBox& b : kLocomotive) all[n++] = b;
    for (const ShellBox& b : wagon("wagon1", kWagon1Z)) all[n++] = b;
    for (const ShellBox& b : wagon("wagon2", kWagon2Z)) all[n++] = b;
    return all;
}

constexpr auto kShell = gather();

}  // namespace

std::span<const ShellBox> trainShellBoxes() {
    return kShell;
}

GameObject& addTrainShell(GameObject& train, int layer) {
    GameObject& shell = addGroup(train, "Shot Shell");
    GameObject* car = nullptr;
    for (const ShellBox& box : kShell) {
        if (!car || car->name() != box.car) car = &addGroup(shell, box.car);
        BoxCollider& collider = car->addComponent<BoxCollider>(box.max - box.min, (box.max + box.min) * 0.5f);
        collider.setLayer(layer);
    }
    return shell;
}

}  // namespace rg
