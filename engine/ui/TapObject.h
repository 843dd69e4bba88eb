// Tapping UI objects by path, for tests and input scripts: the tap lands on the centre of the
// object's rect, so whatever lies on top there gets it, as a player's finger would.
#pragma once

#include <glm/vec2.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace rg {

class GameObject;

// The object at `path` in the current engine's loaded scenes. The path may start with a scene's
// name ("MainMenu/Canvas/Play") or at a root ("Canvas/Play"); inactive objects are found too.
GameObject* findObjectByPath(std::string_view path);

// The centre of the active UI object at `path` in window pixels; nothing, with `error` saying
// why, when there is none there: `object "..." does not exist`, `... is inactive`,
// `... is not a UI object`.
std::optional<glm::vec2> uiObjectCentre(std::string_view path, std::string& error);

// Queues a tap on the centre of the active UI object at `path`. Returns an empty string, or why
// it could not (as uiObjectCentre).
std::string tapObject(std::string_view path);

}  // namespace rg
