/*
 * Keeps a scene's roots in one ordered list, each root storing its own slot number. Taking one out
 * empties its slot without shifting the rest, so stored numbers stay right; lookups and placements
 * by position close the holes first, which renumbers every root.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace rg {

Scene::Scene(Engine& engine, std::string name, int buildIndex)
    : engine_(&engine), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

GameObject& Scene::createGameObject(std::string name) {
    std::unique_ptr<GameObject> object(new GameObject(*engine_, *this, std::move(name)));
    GameObject& created = *object;
    created.rootIndex_ = roots_.size();  // behind any holes: the order stays
    roots_.push_back(std::move(object));
    return created;
}

GameObject* Scene::find(std::string_view path) const {
    closeHoles();
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& root : roots_) {
        if (root->name() != first) continue;
        if (slash == std::string_view::npos) return root.get();
        // Root names may repeat, so a match without the rest of the path does not end the search.
        if (GameObject* found = root->find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::unique_ptr<GameObject> Scene::takeRoot(GameObject& object) {
    const std::size_t index = object.rootIndex_;
    // A stored slot can be stale once its root has left, so the slot must still hold this very
    // object.
    if (object.parent() != nullptr || index >= roots_.size() || roots_[index].get() != &object)
        return nullptr;
    ++holes_;
    return std::move(roots_[index]);
}

void Scene::adoptRoot(std::unique_ptr<GameObject> object, std::size_t index) {
    closeHoles();
    index = std::min(index, roots_.size());
    roots_.insert(roots_.begin() + static_cast<std::ptrdiff_t>(index), std::move(object));
    renumber(index, roots_.size());
}

std::size_t Scene::rootIndex(const GameObject& root) const {
    closeHoles();
    return root.rootIndex_;
}

void Scene::moveRoot(std::size_t from, std::size_t to) {
    closeHoles();
    if (from >= roots_.size()) return;
    // The list is not empty here, so size() - 1 cannot wrap.
    to = std::min(to, roots_.size() - 1);
    std::unique_ptr<GameObject> moving = std::move(roots_[from]);
    // Moving 1 to 3 in A, B, C, D leaves A, C, D, then gives A, C, D, B; only [1, 4) needs new
    // numbers.
    roots_.erase(roots_.begin() + static_cast<std::ptrdiff_t>(from));
    roots_.insert(roots_.begin() + static_cast<std::ptrdiff_t>(to), std::move(moving));
    renumber(std::min(from, to), std::max(from, to) + 1);
}

void Scene::compact() const {
    // Comes before renumber, which dereferences every slot in its range.
    std::erase(roots_, nullptr);
    holes_ = 0;
    renumber(0, roots_.size());
}

void Scene::renumber(std::size_t from, std::size_t to) const {
    for (std::size_t i = from; i < to; ++i) roots_[i]->rootIndex_ = i;
}

}  // namespace rg
