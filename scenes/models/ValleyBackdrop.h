// ValleyBackdrop: the valley line in daylight — rolling ground, far hills, pines and rocks, the
// railway with the train standing on it, steam rising from its chimney, the sky, the sun, ambient light and
// fog, and a camera drifting slowly over it all. Scenes that show the world behind their UI start from this.
#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/GameObject.h"

namespace rg {

// Where the camera stands and how it drifts, and where the train stops on the line. The defaults
// frame the train three-quarters on from the near side of the line, filling the picture.
struct BackdropOptions {
    glm::vec3 cameraPosition{14.5f, 4.4f, 14.0f};
    glm::vec3 cameraTarget{-1.0f, 2.2f, 0.0f};
    float fieldOfView = 50.0f;  // vertical, degrees
    float panDegrees =
        8.0f;  // largest swing either side of the target; 0 holds the view still (no drift player)
    float panSeconds = 24.0f;   // one swing there and back
    float trainFrontZ = 12.0f;  // the locomotive's buffers; the wagons trail towards -Z
    // A second patch of ground kept clear of trees, as (minX, maxX, minZ, maxZ); none when empty.
    glm::vec4 alsoClear{0.0f};
};

// The objects callers place things against.
struct ValleyBackdrop {
    GameObject& camera;  // "Main Camera", tagged "MainCamera"; a ClipPlayer on it plays the drift (CameraPan)
    GameObject& train;   // "Train" (see TrainModel), its chimney steaming (see ChimneySteam)
};

// Builds, at the root of the scene being built: "Main Camera", "Sun", "Environment", "Valley"
// (ground with "Track", "Trees", "Rocks", "Hills") and "Train". The same valley every time.
ValleyBackdrop buildValleyBackdrop(const BackdropOptions& options = {});

}  // namespace rg
