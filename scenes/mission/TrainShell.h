// TrainShell: what of the train stops a shot — boxes that fit the cars the player sees, each on
// its own part of the model: the wagons' bodies, roofs, rims and bogies; the locomotive's frame,
// running gear, boiler, cab, dome, sand box and chimney.
//
//   Train/Shot Shell/{locomotive, wagon1, wagon2} (BoxColliders, layer missionLayer::kTrainShell)
//
// Why not the train's one body box: it is an outline for the slices' triggers and the navigation
// bake, as wide as the widest part and as tall as the chimney, so it stood invisible above the
// roofs and beside the boiler. A shot over a wagon's roof edge at a raptor biting its side
// stopped in the air. The shell follows the model's parts instead, and nothing of it stands
// higher than the part it fits.
#pragma once

#include <span>

#include <glm/vec3.hpp>

namespace rg {

class GameObject;

// One box of the shell, in the train's own frame (origin at the locomotive's front, +Z ahead).
struct ShellBox {
    const char* car;  // "locomotive", "wagon1" or "wagon2"
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
};

// Every box of the shell, front to back.
std::span<const ShellBox> trainShellBoxes();

// Adds "Shot Shell" under `train` (built by buildTrain) with `layer` on every box.
GameObject& addTrainShell(GameObject& train, int layer);

}  // namespace rg
