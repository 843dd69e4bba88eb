// OrbitPad: the on-screen keys of an orbit camera (LevelOrbitCamera), in a dark panel:
//   Controls/{Left, Up, Down, Right}     turn and tilt, along the top row
//   Controls/{Zoom Out, Reset, Zoom In}  below them, the reset to the standard view in the middle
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
