/*
 * Turns an object path into a tap in three steps: findObjectByPath() looks the object up,
 * uiObjectCentre() checks that it can be tapped and finds its centre, and tapObject() injects the
 * tap there. A failure travels back as the error text, and no tap is sent.
 */
#include "engine/ui/TapObject.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/RectTransform.h"

namespace rg {

GameObject* findObjectByPath(std::string_view path) {
    Engine* engine = Engine::currentOrNull();
    if (!engine) return nullptr;
    const auto scenes = engine->loadedScenes();
    for (Scene* scene : scenes) {
        const std::string& name = scene->name();
        // The length test keeps the index in bounds, and the slash makes the name match whole:
        // "MainMenu2/Play" does not match a scene called "MainMenu".
        if (path.size() > name.size() && path.starts_with(name) && path[name.size()] == '/') {
            if (GameObject* found = scene->find(path.substr(name.size() + 1))) return found;
        }
    }
    // Reached also when a scene name matched but held no such object, so a root that shares a
    // scene's name is still found; the scene reading wins when both exist.
    for (Scene* scene : scenes) {
        if (GameObject* found = scene->find(path)) return found;
    }
    return nullptr;
}

std::optional<glm::vec2> uiObjectCentre(std::string_view path, std::string& error) {
    const std::string quoted = "object \"" + std::string(path) + "\"";
    GameObject* object = findObjectByPath(path);
    if (!object) {
        error = quoted + " does not exist";
        return std::nullopt;
    }
    // The lookup finds inactive objects too, so they are turned away here with their own message.
    if (!object->activeInHierarchy()) {
        error = quoted + " is inactive";
        return std::nullopt;
    }
    const auto* rt = dynamic_cast<const RectTransform*>(&object->transform());
    if (!rt) {
        error = quoted + " is not a UI object";
        return std::nullopt;
    }
    return rt->windowCenter();
}

std::string tapObject(std::string_view path) {
    std::string error;
    if (const auto centre = uiObjectCentre(path, error)) InputInjector::tap(*centre);
    return error;
}

}  // namespace rg
