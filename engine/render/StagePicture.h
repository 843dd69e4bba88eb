// StagePicture: a picture of a stage, drawn offscreen once into a Texture that the UI shows.
//
// A stage is a part of a scene kept out of the frame — its root inactive — that holds a camera,
// suns and an environment of its own: the valley by night, say, while the frame shows it by day.
// Asking for a picture queues it on the current engine; the renderer draws what is queued before
// its next frame and fills the textures. Without rendering (--no-render, or no GL context) nothing
// is drawn: the textures stay empty and the images showing them keep their plain colour.
//
//   auto night = std::make_shared<Texture>(1600, 720);
//   requestStagePicture(stage, *stage.find("Camera")->getComponent<Camera>(), night);
//   image.setTexture(night);
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/SceneView.h"

namespace rg {

class Camera;
class GameObject;
class Texture;

// --- Asking
// Queues a picture of `stage` (and everything under it) as `camera` sees it, the size of `target`.
void requestStagePicture(GameObject& stage, Camera& camera, std::shared_ptr<Texture> target);

// --- For the renderer
struct StagePictureRequest {
    Ref<GameObject> stage;  // a request whose stage or camera is gone by then is dropped
    Ref<Camera> camera;
    std::shared_ptr<Texture> target;
};
// The current engine's queued requests, oldest first; the queue is empty afterwards.
std::vector<StagePictureRequest> takeStagePictureRequests();
// What `camera` sees of the stage, for a picture `aspect` wide per unit of height: the stage's
// enabled mesh renderers and suns and its first enabled environment, active or not.
SceneView collectStageView(const GameObject& stage, const Camera& camera, float aspect);

}  // namespace rg
