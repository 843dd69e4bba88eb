// Scene: one loaded set of root objects, built by the builder registered under its name.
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
    std::size_t rootCount() const { return roots_.size(); }
    GameObject& root(std::size_t index) const { return *roots_[index]; }
    // Object by path from a root, "Canvas/Main Menu/Play"; inactive ones included; null if none.
    GameObject* find(std::string_view path) const;

  private:
    friend class Engine;
    friend class GameObject;
    friend class Transform;

    Scene(Engine& engine, std::string name, int buildIndex);

    std::unique_ptr<GameObject> takeRoot(GameObject& object);
    void adoptRoot(std::unique_ptr<GameObject> object, std::size_t index);

    Engine* engine_;
    std::string name_;
    int buildIndex_;
    bool loaded_ = true;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace rg
