// Creating and destroying objects: the free functions game code calls (on Engine::current()).
#pragma once

#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace rg {

class Component;
class GameObject;
class Transform;
struct Prefab;

// A new active object in the active scene (or under parent, keeping local pose zero).
GameObject& createGameObject(std::string name, Transform* parent = nullptr);

// Builds a prefab's object tree; the root gets the given world pose. awake/onEnable of the
// whole tree run after it is built, before this returns.
GameObject& instantiate(const Prefab& prefab, glm::vec3 position, glm::quat rotation,
                        Transform* parent = nullptr);
GameObject& instantiate(const Prefab& prefab, Transform* parent = nullptr);

// Deferred: takes effect at the end of the current frame (onDisable, onDestroy, then removal of
// the object with its children). Refs read empty from then on. Repeated calls are harmless.
void destroy(GameObject& object);
// After `seconds` of game time (the end of the first frame at or past that time).
void destroy(GameObject& object, float seconds);
// Removes one component at the end of the frame; a Transform cannot be removed (logged).
void destroy(Component& component);

// Keeps the object (moved to the top of its hierarchy if it has a parent) across scene loads.
void dontDestroyOnLoad(GameObject& object);

}  // namespace rg
