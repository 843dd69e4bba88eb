/*
 * Creates objects in a scene and hands destruction to the engine. Both instantiate overloads end
 * in the one that takes a pose, which builds through createGameObject. A given parent decides the
 * scene and engine; without one, Engine::current() does. Destroying and keeping objects goes
 * through the object's own engine, whichever is current.
 */
#include "engine/core/Lifetime.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"

namespace rg {

GameObject& createGameObject(std::string name, Transform* parent) {
    Scene& scene = parent ? *parent->gameObject().scene() : Engine::current().activeScene();
    GameObject& created = scene.createGameObject(std::move(name));
    if (parent) created.transform().setParent(parent, false);
    return created;
}

GameObject& instantiate(const Prefab& prefab, glm::vec3 position, glm::quat rotation, Transform* parent) {
    Engine& engine = parent ? parent->gameObject().engine() : Engine::current();
    engine.beginBuild();
    // Closes the build on every way out, including an exception from prefab.build, so beginBuild
    // is always paired.
    struct EndBuild {
        Engine& engine;
        ~EndBuild() { engine.endBuild(); }
    } endBuild{engine};
    GameObject& root = createGameObject(prefab.name, parent);
    if (prefab.build) prefab.build(root);
    // Set while the build is still open, so awake and onEnable see the final pose, and after
    // prefab.build, so this pose replaces one that build gave the root.
    root.transform().setPositionAndRotation(position, rotation);
    return root;
}

GameObject& instantiate(const Prefab& prefab, Transform* parent) {
    return instantiate(prefab, parent ? parent->position() : glm::vec3(0),
                       parent ? parent->rotation() : glm::quat(1, 0, 0, 0), parent);
}

void destroy(GameObject& object) {
    object.engine().destroyLater(object);
}

void destroy(GameObject& object, float seconds) {
    object.engine().destroyLater(object, seconds);
}

void destroy(Component& component) {
    component.gameObject().engine().destroyLater(component);
}

void dontDestroyOnLoad(GameObject& object) {
    object.engine().keepAcrossLoads(object);
}

}  // namespace rg
