/*
 * Keeps a per-engine queue of stage pictures still to be drawn, and flattens a stage's object tree
 * into the SceneView such a picture is drawn from. Requests are pushed in call order and taken out
 * all at once. The view is filled by a recursive walk first, then given its camera and the
 * environment found.
 */
#include "engine/render/StagePicture.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneCollector.h"
#include "engine/ui/Texture.h"

namespace rg {

namespace {

struct StagePictureQueue {
    std::vector<StagePictureRequest> pending;
};

// Activity is not tested, only each component's own enabled flag, because a stage's root is
// normally inactive.
void gather(const GameObject& object, SceneView& view, const Environment*& environment) {
    for (const MeshRenderer* renderer : object.getComponents<MeshRenderer>()) {
        if (renderer->enabled() && renderer->mesh())
            view.items.push_back(
                {renderer->mesh(), renderer->material(), renderer->transform().localToWorldMatrix()});
    }
    for (const Light* light : object.getComponents<Light>()) {
        if (light->enabled()) view.lights.push_back({light->transform().forward(), light->radiance()});
    }
    // Parents are visited before their children, so an environment on the root wins over one
    // deeper down; once set, later objects are not searched.
    if (!environment) {
        for (const Environment* found : object.getComponents<Environment>()) {
            if (found->enabled()) {
                environment = found;
                break;
            }
        }
    }
    for (const GameObject& child : object.children()) gather(child, view, environment);
}

}  // namespace

void requestStagePicture(GameObject& stage, Camera& camera, std::shared_ptr<Texture> target) {
    if (!target) return;
    Engine::current().context<StagePictureQueue>().pending.push_back({stage, camera, std::move(target)});
}

std::vector<StagePictureRequest> takeStagePictureRequests() {
    StagePictureQueue* queue = Engine::current().findContext<StagePictureQueue>();
    if (!queue) return {};
    // Moving the list out leaves an empty one behind, so a request made while these are drawn
    // waits for the next take.
    return std::exchange(queue->pending, {});
}

SceneView collectStageView(const GameObject& stage, const Camera& camera, float aspect) {
    SceneView view;
    const Environment* environment = nullptr;
    gather(stage, view, environment);
    setViewCamera(view, camera, aspect);
    setViewEnvironment(view, environment);
    return view;
}

}  // namespace rg
