// GameObject: a named node of a scene with a tag, an active flag, a Transform and components.
//
// Objects are owned by their scene (roots) or their parent object; create them with
// createGameObject / Scene::createGameObject / instantiate and remove them with destroy() —
// never new/delete. Components are owned by their object.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace rg {

class Engine;
class Scene;

class GameObject final : public Object {
  public:
    ~GameObject() override;

    // --- Identity
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }  // "Untagged" by default
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    // Full path from the scene root, e.g. "Canvas/Main Menu/Play".
    std::string path() const;
    // Objects hidden from the scene dump (holders the engine creates on its own).
    bool hiddenFromDump() const { return hidden_; }
    void setHiddenFromDump(bool hidden) { hidden_ = hidden; }

    // --- Active state
    // Activating runs awake (first time) and onEnable on the subtree's components; deactivating
    // runs onDisable and stops their routines.
    void setActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }

    // --- Place
    Transform& transform() const { return *transform_; }
    Scene* scene() const { return scene_; }
    Engine& engine() const { return *engine_; }
    GameObject* parent() const { return parent_; }

    // --- Children, in order
    std::size_t childCount() const { return children_.size(); }
    GameObject& child(std::size_t index) const { return *children_[index]; }
    class ChildRange;
    ChildRange children() const;
    // Descendant by path of names, "a/b/c"; inactive ones included; null if none.
    GameObject* find(std::string_view path) const;

    // --- Components
    // Adds a T built from args. On an active object outside a scene/prefab build, awake and onEnable
    // run before this returns; otherwise when the build ends or the object is first activated.
    // Adding a Transform subclass replaces the Transform (keeping pose, parent and children).
    template <class T, class... Args>
    T& addComponent(Args&&... args);
    template <class T>
    T* getComponent() const;  // first of type T (or derived); null if none
    // Every T (or derived) on this object, in order, as a range read while it is walked: nothing
    // is copied, and a component added meanwhile is met too.
    template <class T>
    class ComponentsOf;
    template <class T>
    ComponentsOf<T> getComponents() const;
    // This object first, then descendants depth-first; skips inactive objects unless asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;  // this object, then its ancestors
    std::size_t componentCount() const { return components_.size(); }
    Component& component(std::size_t index) const { return *components_[index]; }  // 0 is the Transform

    // --- Finding objects in every loaded scene (of the current engine)
    // By name among active objects; a name with '/' is a path from a root ("Canvas/Main Menu").
    static GameObject* findByName(std::string_view name);
    static GameObject* findWithTag(std::string_view tag);  // first active object with the tag
    static std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag);

  private:
    friend class Component;
    friend class Engine;
    friend class Scene;
    friend class Transform;

    GameObject(Engine& engine, Scene& scene, std::string name);

    // What addComponent<T> knows of T, handed to the untyped part.
    struct ComponentType {
        std::uint8_t hooks;
        std::uint32_t index;
        detail::ListedComponents* registry;
    };
    template <class T>
    ComponentType componentType() const;
    void attach(std::unique_ptr<Component> component, ComponentType type);
    void replaceTransform(std::unique_ptr<Transform> transform, ComponentType type);
    void refreshActive(bool parentActive);
    std::unique_ptr<GameObject> takeFromOwner();  // out of the parent's children or the scene's roots
    void moveToScene(Scene& scene);               // this subtree now belongs to scene
    void collectSubtree(std::vector<GameObject*>& out);
    template <class T>
    T* findInChildren(bool includeInactive) const;
    template <class T>
    void collectInChildren(bool includeInactive, std::vector<T*>& out) const;

    std::string name_;
    std::string tag_ = "Untagged";
    Engine* engine_;
    Scene* scene_;
    GameObject* parent_ = nullptr;  // null for a scene root
    std::size_t rootIndex_ = 0;     // a root's place in its scene's list (Scene.cpp keeps it)
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool hidden_ = false;
    bool pendingDestroy_ = false;
};

class GameObject::ChildRange {
  public:
    using Owned = std::vector<std::unique_ptr<GameObject>>;
    class iterator {
      public:
        explicit iterator(Owned::const_iterator it) : it_(it) {}
        GameObject& operator*() const { return **it_; }
        iterator& operator++() {
            ++it_;
            return *this;
        }
        bool operator==(const iterator&) const = default;

      private:
        Owned::const_iterator it_;
    };
    explicit ChildRange(const Owned& owned) : owned_(&owned) {}
    iterator begin() const { return iterator(owned_->begin()); }
    iterator end() const { return iterator(owned_->end()); }
    std::size_t size() const { return owned_->size(); }

  private:
    const Owned* owned_;
};

inline GameObject::ChildRange GameObject::children() const {
    return ChildRange(children_);
}

// Shows or hides the object, if there is one: scenes may leave an optional part unset, and a
// destroyed object is left alone.
inline void setActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* target = object.get()) target->setActive(active);
}

template <class T>
class GameObject::ComponentsOf {
  public:
    struct End {};
    class iterator {
      public:
        iterator(const GameObject& object, std::size_t index) : object_(&object), index_(index) { skip(); }
        T* operator*() const { return detail::componentAs<T>(object_->components_[index_].get()); }
        iterator& operator++() {
            ++index_;
            skip();
            return *this;
        }
        bool operator==(End) const { return index_ >= object_->components_.size(); }

      private:
        void skip() {
            while (index_ < object_->components_.size() && !detail::isA<T>(*object_->components_[index_]))
                ++index_;
        }
        const GameObject* object_;
        std::size_t index_;
    };
    explicit ComponentsOf(const GameObject& object) : object_(&object) {}
    iterator begin() const { return iterator(*object_, 0); }
    End end() const { return {}; }
    bool empty() const { return begin() == End{}; }

  private:
    const GameObject* object_;
};

template <class T>
GameObject::ComponentType GameObject::componentType() const {
    detail::ListedComponents* registry = nullptr;
    if constexpr (requires { typename T::ListedAs; }) {
        using Listed = typename T::ListedAs;
        static_assert(std::is_base_of_v<Listed, T> && std::is_base_of_v<Component, Listed>,
                      "ListedAs names the component type itself or one of its component bases");
        registry = &engine_->context<ComponentRegistry<Listed>>();
    }
    return {detail::hookMaskOf<T>(), detail::typeIndex<detail::ComponentFamily, T>(), registry};
}

template <class T, class... Args>
T& GameObject::addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "addComponent needs a Component type");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *owned;
    if constexpr (std::is_base_of_v<Transform, T>) {
        replaceTransform(std::move(owned), componentType<T>());
    } else {
        attach(std::move(owned), componentType<T>());
    }
    return added;
}

template <class T>
T* GameObject::getComponent() const {
    for (const auto& c : components_) {
        if (detail::isA<T>(*c)) return detail::componentAs<T>(c.get());
    }
    return nullptr;
}

template <class T>
GameObject::ComponentsOf<T> GameObject::getComponents() const {
    return ComponentsOf<T>(*this);
}

template <class T>
T* GameObject::findInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* own = getComponent<T>()) return own;
    for (const auto& c : children_) {
        if (T* found = c->findInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
void GameObject::collectInChildren(bool includeInactive, std::vector<T*>& out) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (T* typed : getComponents<T>()) out.push_back(typed);
    for (const auto& c : children_) c->collectInChildren<T>(includeInactive, out);
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    return findInChildren<T>(includeInactive);
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    collectInChildren<T>(includeInactive, found);
    return found;
}

template <class T>
T* GameObject::getComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (T* found = o->getComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* Component::getComponent() const {
    return owner_->getComponent<T>();
}
template <class T>
T* Component::getComponentInChildren(bool includeInactive) const {
    return owner_->getComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::getComponentInParent() const {
    return owner_->getComponentInParent<T>();
}

}  // namespace rg
