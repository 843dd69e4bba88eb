#include "engine/render/SceneCollector.h"

#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace rg {

std::optional<SceneView> collectSceneView(float aspect) {
    SceneView view;
    Camera* camera = Camera::main();
    const Environment* environment = nullptr;
    SceneManager::forEachObject(false, [&](GameObject& object) {
        for (MeshRenderer* renderer : object.getComponents<MeshRenderer>()) {
            if (renderer->enabled() && renderer->mesh()) {
                view.items.push_back(
                    {renderer->mesh(), renderer->material(), renderer->transform().localToWorldMatrix()});
            }
        }
        for (Light* light : object.getComponents<Light>()) {
            if (light->enabled()) view.lights.push_back({light->transform().forward(), light->radiance()});
        }
        if (environment == nullptr) {
            const Environment* found = object.getComponent<Environment>();
            if (found != nullptr && found->enabled()) environment = found;
        }
        if (camera == nullptr) {
            Camera* found = object.getComponent<Camera>();
            if (found != nullptr && found->enabled()) camera = found;
        }
        return true;
    });
    if (camera == nullptr) return std::nullopt;

    view.view = camera->viewMatrix();
    view.projection = camera->projectionMatrix(aspect);
    view.eye = camera->transform().position();
    view.skyGradient = camera->clearFlags() == CameraClear::Sky;
    view.background = camera->backgroundColor();
    view.skyTop = camera->skyTop();
    view.skyHorizon = camera->skyHorizon();
    if (environment != nullptr) {
        view.ambient = glm::vec3(environment->ambientColor());
        view.fog = environment->fog();
        view.fogColor = glm::vec3(environment->fogColor());
        view.fogStart = environment->fogStart();
        view.fogEnd = environment->fogEnd();
    }
    return view;
}

}  // namespace rg
