/*
 * Implements the object tree: each object owns its components and children through unique_ptr and
 * points back to its parent with a raw pointer. Component changes are wired up here and then
 * reported to the Engine. Active state flows downwards, from setActive through refreshActive to
 * the components and then the children. The static lookups walk the loaded scenes through
 * SceneManager. The Transform sits in component slot 0, and transform_ must point to that same
 * object.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace rg {

GameObject::GameObject(Engine& engine, Scene& scene, std::string name)
    : name_(std::move(name)), engine_(&engine), scene_(&scene) {
    // The plain Transform has no hooks, so it skips the lifecycle entirely.
    auto transform = std::make_unique<Transform>();
    transform->owner_ = this;
    transform->typeIndex_ = detail::typeIndex<detail::ComponentFamily, Transform>();
    transform->awoken_ = true;
    transform->started_ = true;
    transform->movedEpoch_ = engine.moveEpoch();
    transform_ = transform.get();
    // This must be the first component added, because replaceTransform overwrites slot 0.
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Children first, so a child's components never outlive the parent's Transform.
    children_.clear();
    components_.clear();
}

std::string GameObject::path() const {
    std::string p = name_;
    for (const GameObject* o = parent_; o; o = o->parent_) p = o->name_ + "/" + p;
    return p;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // A root counts as having an active parent. Under an inactive parent just the object's own
    // flag changes, since the combined state stays false.
    refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::refreshActive(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    // An unchanged combined state ends the walk here, so a child switched off by itself stays off,
    // with its subtree, when its parent is activated.
    if (now == activeInHierarchy_ || isDestroyed()) return;
    // Set before the hooks run, so a hook that calls setActive compares against the new state. If
    // onEnable switches the object off, the nested call does the full deactivation and this loop
    // then stops.
    activeInHierarchy_ = now;
    // Hooks may add components or move children, so walk by index and over a snapshot.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (now) {
            engine_->activateComponent(c);
        } else {
            engine_->deactivateComponent(c);
            // Comes after deactivation, so routines started during that call are stopped too.
            c.stopAllRoutines();
        }
        if (activeInHierarchy_ != now) return;  // a hook flipped us back; that call finished the job
    }
    std::vector<GameObject*> kids;
    kids.reserve(children_.size());
    for (const auto& child : children_) kids.push_back(child.get());
    for (GameObject* child : kids) {
        // A child moved elsewhere by a hook is skipped. The current flag is passed rather than
        // `now`, as an earlier child's hook may have changed this object. The snapshot holds raw
        // pointers, so children must stay allocated until the walk ends.
        if (child->parent_ == this) child->refreshActive(activeInHierarchy_);
    }
}

GameObject* GameObject::find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        // "a/b/c" splits into "a" and "b/c", and the rest is searched from each child named "a".
        // An empty path finds nothing.
        const std::string_view part = path.substr(0, slash);
        const std::string_view rest =
            slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (slash != std::string_view::npos && rest.empty()) return nullptr;  // trailing '/'
        // Siblings may share a name; follow each until the rest of the path matches.
        for (const auto& child : at->children_) {
            if (child->name_ != part) continue;
            if (rest.empty()) return child.get();
            if (GameObject* deeper = child->find(rest)) return deeper;
        }
        return nullptr;
    }
    return nullptr;
}

void GameObject::attach(std::unique_ptr<Component> component, ComponentType type) {
    component->owner_ = this;
    component->hooks_ = type.hooks;
    component->typeIndex_ = type.index;
    component->registry_ = type.registry;
    Component& attached = *component;
    components_.push_back(std::move(component));
    // Comes last because the engine may run awake and onEnable inside this call, and those need
    // the owner, hooks and type already set. The reference stays valid after the move, since the
    // component itself does not change address.
    engine_->componentAttached(attached);
}

void GameObject::replaceTransform(std::unique_ptr<Transform> transform, ComponentType type) {
    // The pose is copied while the old Transform is still alive. Parent and children are held by
    // the GameObject, so they need no transfer.
    transform->copyPoseFrom(*transform_);
    transform->owner_ = this;
    transform->hooks_ = type.hooks;
    transform->typeIndex_ = type.index;
    transform->registry_ = type.registry;
    Transform* old = transform_;
    // Switched before the old Transform is reported destroyed, so transform() already gives the
    // new one during that call. The old one must stay allocated until the report is done; the slot
    // assignment then frees it.
    transform_ = transform.get();
    engine_->componentDestroyed(*old);
    components_[0] = std::move(transform);  // frees the old one; Refs to it read empty
    transform_->markWorldDirty();
    engine_->componentAttached(*transform_);
}

// Hands ownership to the caller: dropping the result destroys the whole subtree. Sibling order is
// kept, and for a child scene_ and the active state are left as they were. A non-null parent_ must
// mean that the parent's list holds this object, as the search result is used unchecked.
std::unique_ptr<GameObject> GameObject::takeFromOwner() {
    if (!parent_) return scene_->takeRoot(*this);
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; });
    std::unique_ptr<GameObject> owned = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    return owned;
}

// Changes just the scene pointers of the subtree; ownership has to be moved separately.
void GameObject::moveToScene(Scene& scene) {
    scene_ = &scene;
    for (auto& child : children_) child->moveToScene(scene);
}

// Parents come before their descendants in the output.
void GameObject::collectSubtree(std::vector<GameObject*>& out) {
    out.push_back(this);
    for (auto& child : children_) child->collectSubtree(out);
}

GameObject* GameObject::findByName(std::string_view name) {
    if (name.find('/') != std::string_view::npos) {
        // A single leading slash is optional: "/Canvas/Menu" is looked up as "Canvas/Menu".
        if (name.front() == '/') name.remove_prefix(1);
        for (Scene* scene : SceneManager::loadedScenes()) {
            GameObject* found = scene->find(name);
            // Each scene offers one match; if that one is inactive, the search goes on to the next
            // scene.
            if (found && found->activeInHierarchy()) return found;
        }
        return nullptr;
    }
    GameObject* found = nullptr;
    SceneManager::forEachObject(false, [&](GameObject& o) {
        if (o.name() == name) found = &o;
        // Returning false ends the walk, so the first match is kept.
        return found == nullptr;
    });
    return found;
}

GameObject* GameObject::findWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    SceneManager::forEachObject(false, [&](GameObject& o) {
        if (o.compareTag(tag)) found = &o;
        return found == nullptr;
    });
    return found;
}

std::vector<GameObject*> GameObject::findGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    SceneManager::forEachObject(false, [&](GameObject& o) {
        if (o.compareTag(tag)) found.push_back(&o);
        // Returning true keeps the walk going, so all matches are collected in visiting order.
        return true;
    });
    return found;
}

}  // namespace rg
