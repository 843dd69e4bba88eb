#include "engine/render/SceneCollector.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Frustum.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneryGrid.h"

namespace rg {

namespace {

// The first enabled T on an active object, depth-first from `object`.
template <class T>
T* firstEnabled(GameObject& object) {
    if (!object.activeInHierarchy()) return nullptr;
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        auto* found = dynamic_cast<T*>(&object.component(i));
        if (found != nullptr && found->enabled()) return found;
    }
    for (GameObject& child : object.children()) {
        if (T* found = firstEnabled<T>(child)) return found;
    }
    return nullptr;
}

template <class T>
T* firstEnabledInScenes(Engine& engine) {
    for (Scene* scene : {&engine.activeScene(), &engine.persistentScene()}) {
        for (std::size_t i = 0; i < scene->rootCount(); ++i) {
            if (T* found = firstEnabled<T>(scene->root(i))) return found;
        }
    }
    return nullptr;
}

struct Gathering {
    SceneView& view;
    const Frustum& frustum;
    const Environment* environment = nullptr;

    // `gridded`: a SceneryGrid above has already handed out the renderers here.
    void visit(GameObject& object, bool gridded) {
        if (!object.activeInHierarchy()) return;
        for (std::size_t i = 0; i < object.componentCount(); ++i) {
            Component& c = object.component(i);
            if (!c.enabled()) continue;
            if (auto* grid = dynamic_cast<SceneryGrid*>(&c); grid != nullptr && !gridded) {
                grid->collect(frustum, view.items);
                gridded = true;
            }
        }
        for (std::size_t i = 0; i < object.componentCount(); ++i) {
            Component& c = object.component(i);
            if (!c.enabled()) continue;
            if (auto* renderer = dynamic_cast<MeshRenderer*>(&c)) {
                if (!gridded && renderer->mesh()) {
                    view.items.push_back(
                        {renderer->mesh(), renderer->material(), renderer->transform().localToWorldMatrix()});
                }
            } else if (auto* light = dynamic_cast<Light*>(&c)) {
                view.lights.push_back({light->transform().forward(), light->radiance()});
            } else if (environment == nullptr) {
                environment = dynamic_cast<const Environment*>(&c);
            }
        }
        for (GameObject& child : object.children()) visit(child, gridded);
    }
};

}  // namespace

bool collectSceneView(float aspect, SceneView& view) {
    view.items.clear();
    view.lights.clear();
    Engine& engine = Engine::current();
    Camera* camera = Camera::main();
    if (camera == nullptr) camera = firstEnabledInScenes<Camera>(engine);
    if (camera == nullptr) return false;

    view.view = camera->viewMatrix();
    view.projection = camera->projectionMatrix(aspect);
    view.eye = camera->transform().position();
    view.skyGradient = camera->clearFlags() == CameraClear::Sky;
    view.background = camera->backgroundColor();
    view.skyTop = camera->skyTop();
    view.skyHorizon = camera->skyHorizon();

    const Frustum frustum(view.projection * view.view);
    Gathering gathering{view, frustum};
    for (Scene* scene : {&engine.activeScene(), &engine.persistentScene()}) {
        for (std::size_t i = 0; i < scene->rootCount(); ++i) gathering.visit(scene->root(i), false);
    }
    const SceneView defaults;
    const Environment* environment = gathering.environment;
    view.ambient = environment != nullptr ? glm::vec3(environment->ambientColor()) : defaults.ambient;
    view.fog = environment != nullptr ? environment->fog() : defaults.fog;
    view.fogColor = environment != nullptr ? glm::vec3(environment->fogColor()) : defaults.fogColor;
    view.fogStart = environment != nullptr ? environment->fogStart() : defaults.fogStart;
    view.fogEnd = environment != nullptr ? environment->fogEnd() : defaults.fogEnd;
    return true;
}

}  // namespace rg
