// Scene: one loaded set of root objects, built by the builder registered under its name.
//
// Roots keep the order they were made or placed in. A root that leaves (destroyed, parented, moved
// to another scene) leaves a hole that costs nothing then; the holes close up in one pass, order
// kept, the next time the roots are read or placed. Destroying many roots, as unloading a scene
// does, therefore costs one pass over them, not one per root.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rg {

class Engine;
class GameObject;
class Scene;

// Creates a scene's objects (scene.createGameObject / createGameObject, which use this scene).
using SceneBuilder = std::function<void(Scene& scene)>;

class Scene {
  public:
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }  // -1 for the engine's own scenes
    bool isLoaded() const { return loaded_; }
    Engine& engine() const { return *engine_; }

    // --- Objects
    GameObject& createGameObject(std::string name);  // a new root
    std::size_t rootCount() const {
        closeHoles();
        return roots_.size();
    }
    GameObject& root(std::size_t index) const {
        closeHoles();
        return *roots_[index];
    }
    // Object by path from a root, "Canvas/Main Menu/Play"; inactive ones included; null if none.
    GameObject* find(std::string_view path) const;

  private:
    friend class Engine;
    friend class GameObject;
    friend class Transform;

    Scene(Engine& engine, std::string name, int buildIndex);

    // The root out of the list (null if it is none of this scene's), leaving a hole.
    std::unique_ptr<GameObject> takeRoot(GameObject& object);
    void adoptRoot(std::unique_ptr<GameObject> object, std::size_t index);  // index clamped
    std::size_t rootIndex(const GameObject& root) const;                    // its place among the roots
    void moveRoot(std::size_t from, std::size_t to);                        // to clamped
    void closeHoles() const {
        if (holes_ != 0) compact();
    }
    void compact() const;
    void renumber(std::size_t from, std::size_t to) const;  // roots in [from, to) learn their place

    Engine* engine_;
    std::string name_;
    int buildIndex_;
    bool loaded_ = true;
    // Null where a root left since the holes were last closed; closing them is no change a reader
    // can see, so the const readers do it.
    mutable std::vector<std::unique_ptr<GameObject>> roots_;
    mutable std::size_t holes_ = 0;
};

}  // namespace rg
