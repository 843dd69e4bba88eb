// OrbitPad: the on-screen keys of an orbit camera (LevelOrbitCamera), in a dark panel:
//   Controls/{Up, Left, Reset, Right, Down}   tilt and turn round the middle key, which resets the view
//   Controls/{Zoom In, Zoom Out}              to their right
// Every key is a thumb's size (120 px, 16 apart). The panel's anchor, pivot and position place it
// in `parent` (see RectTransform::place); `makeKey` makes each key button with its caption.
#pragma once

#include <functional>
#include <string>

#include <glm/vec2.hpp>

namespace rg {

class Button;
class GameObject;
class LevelOrbitCamera;

using OrbitKeyMaker = std::function<Button&(GameObject& panel, std::string name, std::string caption,
                                            glm::vec2 position, glm::vec2 size)>;

GameObject& addOrbitPad(GameObject& parent, glm::vec2 anchor, glm::vec2 position, LevelOrbitCamera& orbit,
                        const OrbitKeyMaker& makeKey);

}  // namespace rg
