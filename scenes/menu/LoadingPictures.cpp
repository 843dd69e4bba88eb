#include "scenes/menu/LoadingPictures.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelKit.h"
#include "engine/render/StagePicture.h"
#include "engine/ui/Texture.h"
#include "game/world/Palette.h"
#include "scenes/models/ValleyBackdrop.h"

namespace rg {

namespace {

constexpr int kLargestWidth = 1600;  // pixels; the screen shows the picture scaled up beyond this

// The day picture: the train three-quarters on from the near side, in the afternoon sun.
const BackdropOptions kDayView{
    .cameraPosition = {15.5f, 3.6f, 19.0f},
    .cameraTarget = {-1.0f, 2.6f, 4.0f},
    .fieldOfView = 42.0f,
    .panDegrees = 0.0f,
};
// The night picture: low beside the line ahead of the locomotive, its lamp lighting the way.
const BackdropOptions kNightView{
    .cameraPosition = {7.5f, 1.9f, 30.0f},
    .cameraTarget = {-0.5f, 2.4f, 12.0f},
    .fieldOfView = 46.0f,
    .panDegrees = 0.0f,
};

// Builds the valley under `stage`, which keeps it out of the frame, and returns its camera.
Camera& buildStage(GameObject& stage, const BackdropOptions& view) {
    Scene& scene = *stage.scene();
    const std::size_t before = scene.rootCount();
    const ValleyBackdrop valley = buildValleyBackdrop(view);
    // The menu finds its own camera by this tag.
    valley.camera.setTag("Untagged");
    std::vector<GameObject*> built;
    for (std::size_t i = before; i < scene.rootCount(); ++i) built.push_back(&scene.root(i));
    for (GameObject* root : built) root->transform().setParent(&stage.transform());
    return *valley.camera.getComponent<Camera>();
}

// Moonlight, a dark sky, closer fog and the locomotive's lamp thrown ahead on the line.
void makeNight(GameObject& stage, Camera& camera) {
    camera.setSky(palette::skyNightTop, palette::skyNightHorizon);
    if (GameObject* sun = stage.find("Sun")) {
        Light& moon = *sun->getComponent<Light>();
        moon.setColor(rgb(0xA9BCF0));
        moon.setIntensity(0.55f);
        sun->transform().setEulerAngles({38.0f, 150.0f, 0.0f});
    }
    if (GameObject* environment = stage.find("Environment")) {
        Environment& env = *environment->getComponent<Environment>();
        env.setAmbientColor(rgb(0x2A3656));
        env.setFogColor(palette::skyNightHorizon);
        env.setFogDistances(28.0f, 150.0f);
    }
    GameObject* lamp = stage.find("Train/locomotive/headlamp");
    if (!lamp) return;
    lamp->getComponent<MeshRenderer>()->setMaterial(
        std::make_shared<const Material>(Material{"night lamp", rgb(0xFFF1B5), glm::vec3(0.0f), true}));
    // The beam: a pale cone from the lamp along the line, brightest where it leaves the lamp.
    MeshBuilder beam;
    beam.cone(1.5f, 8.0f, 24, rgb(0xFFE7A0), Place{{0.0f, -1.5f, 3.7f}, {-68.0f, 0.0f, 0.0f}});
    addPart(*lamp, "Beam", beam, glm::vec3(0.0f),
            std::make_shared<const Material>(
                Material{"lamp beam", glm::vec4(1.0f, 1.0f, 1.0f, 0.18f), glm::vec3(0.0f), true}));
}

std::shared_ptr<Texture> picture(GameObject& stage, Camera& camera) {
    const int width = std::min(Screen::width(), kLargestWidth);
    const int height = std::max(1, width * Screen::height() / std::max(Screen::width(), 1));
    auto texture = std::make_shared<Texture>(width, height);
    requestStagePicture(stage, camera, texture);
    return texture;
}

LoadingPictures makePictures() {
    GameObject& stages = createGameObject("Loading Pictures");
    stages.setActive(false);
    GameObject& day = createGameObject("Day", &stages.transform());
    GameObject& night = createGameObject("Night", &stages.transform());
    Camera& dayCamera = buildStage(day, kDayView);
    Camera& nightCamera = buildStage(night, kNightView);
    makeNight(night, nightCamera);
    return {picture(day, dayCamera), picture(night, nightCamera)};
}

}  // namespace

const LoadingPictures& loadingPictures() {
    LoadingPictures& pictures = Engine::current().context<LoadingPictures>();
    if (!pictures.day) pictures = makePictures();
    return pictures;
}

}  // namespace rg
