// Building UI in code: objects that carry a RectTransform, placed in one call.
#pragma once

#include <glm/vec2.hpp>

#include <string>

namespace rg {

class GameObject;
class RectTransform;

// A new root object with a RectTransform and a Canvas (in the scene being built, or the active one).
GameObject& createCanvas(std::string name, int sortOrder = 0);

// A new UI object under `parent`, centred on it, 100x100 until placed.
GameObject& createUiObject(std::string name, GameObject& parent);

// The object's RectTransform; null when it has a plain Transform.
RectTransform* rectTransformOf(GameObject& object);

}  // namespace rg
