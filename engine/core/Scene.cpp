/*
 * Owns the root objects of one scene as an ordered list and finds objects by slash-separated path.
 * Roots enter through createGameObject or adoptRoot and leave through takeRoot, which hands
 * ownership to the caller.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace rg {

Scene::Scene(Engine& engine, std::string name, int buildIndex)
    : engine_(&engine), name_(std::move(name)), buildIndex_(buildIndex) {}

// Defined here because destroying roots_ needs the complete GameObject type.
Scene::~Scene() = default;

GameObject& Scene::createGameObject(std::string name) {
    std::unique_ptr<GameObject> object(new GameObject(*engine_, *this, std::move(name)));
    GameObject& created = *object;
    roots_.push_back(std::move(object));
    return created;
}

GameObject* Scene::find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& root : roots_) {
        if (root->name() != first) continue;
        if (slash == std::string_view::npos) return root.get();
        // Roots may share a name, so a miss under one moves on to the next. For "Canvas/Main
        // Menu/Play", the root Canvas is asked for "Main Menu/Play".
        if (GameObject* found = root->find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::unique_ptr<GameObject> Scene::takeRoot(GameObject& object) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == &object; });
    if (it == roots_.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    roots_.erase(it);
    return owned;
}

void Scene::adoptRoot(std::unique_ptr<GameObject> object, std::size_t index) {
    // An index past the end appends: with 3 roots, 10 becomes 3.
    index = std::min(index, roots_.size());
    roots_.insert(roots_.begin() + static_cast<std::ptrdiff_t>(index), std::move(object));
}

}  // namespace rg
