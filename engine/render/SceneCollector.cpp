/*
 * Turns the registries of the current engine into one flat view for drawing. The camera is settled
 * first, because culling and detail choice are computed from the matrices and eye it writes into
 * the view. Meshes, shadows, sky and suns follow, and the environment fills in ambient light and
 * fog last. Where one candidate must win or suns must be ranked, tree position decides instead of
 * registry order, so the result does not depend on the order of registration.
 */
#include "engine/render/SceneCollector.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/ContactShadow.h"
#include "engine/render/Environment.h"
#include "engine/render/Frustum.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneryGrid.h"
#include "engine/render/SkyRenderer.h"

namespace rg {

namespace {

// Counts the steps up to the root, so a root has depth 0.
int depthOf(const GameObject* o) {
    int depth = 0;
    for (; o->parent() != nullptr; o = o->parent()) ++depth;
    return depth;
}

// Whether `a` comes before `b` in the loaded scenes' tree order (depth first, parents first).
// The registries keep no order, and where several cameras or environments could count, the
// first in the tree does.
bool earlierInTree(Engine& engine, const GameObject& a, const GameObject& b) {
    // Objects in different scenes have no common tree to compare, so belonging to the active scene
    // decides.
    if (a.scene() != b.scene()) return a.scene() == &engine.activeScene();
    const GameObject* x = &a;
    const GameObject* y = &b;
    // The deeper object is lifted until both stand at the same depth. With depths 4 and 2, x
    // climbs two parents and y stays. If they then coincide, one object was an ancestor of the
    // other.
    int dx = depthOf(x), dy = depthOf(y);
    for (; dx > dy; --dx) x = x->parent();
    for (; dy > dx; --dy) y = y->parent();
    if (x == y) return depthOf(&a) < depthOf(&b);  // an ancestor comes before what is below it
    // Climbs in step until the two are siblings, whose indices give the order. Two separate roots
    // both have a null parent, so the loop stops there as well.
    while (x->parent() != y->parent()) {
        x = x->parent();
        y = y->parent();
    }
    return x->transform().siblingIndex() < y->transform().siblingIndex();
}

// A linear scan for the minimum, null when nothing is listed. It avoids sorting a copy when just
// the winner is needed.
template <class T>
T* firstInTree(Engine& engine, std::span<T* const> listed) {
    T* first = nullptr;
    for (T* candidate : listed) {
        if (first == nullptr || earlierInTree(engine, candidate->gameObject(), first->gameObject()))
            first = candidate;
    }
    return first;
}

}  // namespace

ShadowStyle shadowStyleOf(Engine& engine) {
    // The fallback of 1 makes a missing setting choose the map, as does any other nonzero value.
    return Settings::of(engine).getInt(kGraphicsSettingKey, 1) != 0 ? ShadowStyle::Map : ShadowStyle::Contact;
}

bool collectSceneView(float aspect, SceneView& view) {
    view.items.clear();
    view.skyItems.clear();
    view.lights.clear();
    Engine& engine = Engine::current();
    Camera* camera = Camera::main();
    // The tree search is a fallback for when there is no main camera. The lists are already empty
    // by now, so returning false leaves no items from an earlier frame.
    if (camera == nullptr) camera = firstInTree(engine, engine.registry<Camera>());
    if (camera == nullptr) return false;

    setViewCamera(view, *camera, aspect);

    const Frustum frustum(view.projection * view.view);
    const DetailLens lens = DetailLens::of(view.eye, view.projection);
    for (SceneryGrid* grid : engine.registry<SceneryGrid>()) grid->collect(frustum, lens, view.items);
    for (const MeshRenderer* renderer : engine.registry<MeshRenderer>()) {
        // The grids have already added what they draw, and taking these renderers again would draw
        // them twice.
        if (renderer->drawnByGrid()) continue;
        const MeshPtr* mesh = renderer->meshSeenBy(lens);
        if (mesh != nullptr)
            view.items.push_back({*mesh, renderer->material(), renderer->transform().localToWorldMatrix(),
                                  renderer->castsShadows()});
    }
    view.shadows = shadowStyleOf(engine);
    if (view.shadows == ShadowStyle::Contact) {
        for (const ContactShadow* shadow : engine.registry<ContactShadow>())
            view.items.push_back({shadow->mesh(), shadow->material(), shadow->placement(), false});
    }

    for (const SkyRenderer* sky : engine.registry<SkyRenderer>()) {
        if (sky->mesh()) view.skyItems.push_back({sky->mesh(), sky->material(), sky->transform().localToWorldMatrix()});
    }

    const auto lights = engine.registry<Light>();
    for (const Light* light : lights)
        view.lights.push_back({light->transform().forward(), light->radiance()});
    // Only the first suns count when there are too many; first in the tree, as placed.
    if (view.lights.size() > static_cast<std::size_t>(SceneView::kMaxLights)) {
        view.lights.clear();
        // Sorting works on a copy of the pointers, leaving the registry's own list untouched. The
        // lights beyond the limit stay in the view, behind the ones that count.
        std::vector<Light*> ordered(lights.begin(), lights.end());
        std::sort(ordered.begin(), ordered.end(), [&](const Light* a, const Light* b) {
            return earlierInTree(engine, a->gameObject(), b->gameObject());
        });
        for (const Light* light : ordered)
            view.lights.push_back({light->transform().forward(), light->radiance()});
    }
    // The brightest of the suns drawn goes first, the others keeping their order: the first one
    // casts the shadow map, so the scene's main light is the one whose shadows show, wherever it
    // was placed. Of equally bright suns the earliest stays first.
    const auto drawn = view.lights.begin() + std::min<std::ptrdiff_t>(
                                                 std::ssize(view.lights), SceneView::kMaxLights);
    // Plain channel sum: a white sun (1, 1, 1) scores 3 and beats an orange one (2, 0.5, 0) at
    // 2.5.
    const auto brightness = [](const SunLight& sun) { return sun.color.r + sun.color.g + sun.color.b; };
    const auto brightest = std::max_element(view.lights.begin(), drawn, [&](const SunLight& a, const SunLight& b) {
        return brightness(a) < brightness(b);
    });
    // A rotation keeps the rest in order: A B C with C brightest becomes C A B, where a swap would
    // give C B A. The two iterators are equal only when there are no suns.
    if (brightest != drawn) std::rotate(view.lights.begin(), brightest, brightest + 1);

    setViewEnvironment(view, firstInTree(engine, engine.registry<Environment>()));
    return true;
}

// Overwrites the camera's fields alone, leaving the lists, lights and environment values as they
// are. The aspect affects just the projection.
void setViewCamera(SceneView& view, const Camera& camera, float aspect) {
    view.view = camera.viewMatrix();
    view.projection = camera.projectionMatrix(aspect);
    view.eye = camera.transform().position();
    view.skyGradient = camera.clearFlags() == CameraClear::Sky;
    view.background = camera.backgroundColor();
    view.skyTop = camera.skyTop();
    view.skyHorizon = camera.skyHorizon();
    view.shadowDistance = camera.shadowDistance();
}

void setViewEnvironment(SceneView& view, const Environment* environment) {
    // A freshly built view supplies the fallback values, so they stay defined in one place.
    // Writing them back matters because a reused view may still hold the previous environment's
    // fog.
    const SceneView defaults;
    view.ambient = environment != nullptr ? glm::vec3(environment->ambientColor()) : defaults.ambient;
    view.fog = environment != nullptr ? environment->fog() : defaults.fog;
    view.fogColor = environment != nullptr ? glm::vec3(environment->fogColor()) : defaults.fogColor;
    view.fogStart = environment != nullptr ? environment->fogStart() : defaults.fogStart;
    view.fogEnd = environment != nullptr ? environment->fogEnd() : defaults.fogEnd;
}

}  // namespace rg
