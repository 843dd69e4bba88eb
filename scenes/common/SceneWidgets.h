// SceneWidgets: the UI pieces our screens are built from — panels, labels, buttons and the valley
// backdrop — in the game's look (dark rounded panels, orange primary and slate secondary buttons).
// Positions are reference pixels (1920x1080) from the parent's centre unless anchors say otherwise.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>

#include "engine/ui/UiDrawList.h"

namespace rg {

class Button;
class GameObject;
class Image;
class Text;

// Type sizes of the game's UI, in reference pixels.
namespace typeSize {
inline constexpr int heading = 56;
inline constexpr int title = 40;
inline constexpr int body = 30;
inline constexpr int label = 26;
}  // namespace typeSize

// --- Placing
// A UI child centred on `position` from the parent's centre.
GameObject& addCentred(GameObject& parent, std::string name, glm::vec2 position, glm::vec2 size);
// A UI child covering the parent's whole rect.
GameObject& addStretched(GameObject& parent, std::string name);
// A UI child placed with anchors and pivot (see RectTransform::place).
GameObject& addPlaced(GameObject& parent, std::string name, glm::vec2 anchorMin, glm::vec2 anchorMax,
                      glm::vec2 pivot, glm::vec2 position, glm::vec2 size);

// --- Pieces
// A dark rounded panel (the windows' background).
Image& addPanel(GameObject& parent, std::string name, glm::vec2 position, glm::vec2 size);
// A shape; touches pass through it.
Image& addShape(GameObject& parent, std::string name, glm::vec4 color, ImageShape shape, glm::vec2 position,
                glm::vec2 size, float cornerRadius = 0.0f);
// A label that touches pass through.
Text& addLabel(GameObject& parent, std::string name, std::string text, glm::vec2 position, glm::vec2 size,
               int fontSize, glm::vec4 color, TextAlignment alignment = TextAlignment::MiddleCenter,
               bool bold = false);
// A button with its caption in the child "Text": primary is orange with dark text, otherwise slate
// with white text.
Button& addTextButton(GameObject& parent, std::string name, std::string caption, glm::vec2 position,
                      glm::vec2 size, bool primary);

// --- Notices
enum class ScreenCorner { TopLeft, BottomLeft };
// The notice shown while the game cannot save ("Progress is not being saved"), in the given
// corner of the canvas and hidden while saves succeed (see SaveStatusNotice). Returns its holder.
GameObject& addSaveStatusNotice(GameObject& canvas, ScreenCorner corner);

// --- Backdrop
// The look of a valley view: a sky gradient, the sun, two ranges of hills and the ground.
struct ValleyLook {
    glm::vec4 skyTop, skyHorizon, sun, farHills, nearHills, ground;
    glm::vec4 trainBody, trainDark;  // cars; wheels, roofs and rails
    glm::vec2 sunPosition;           // the sun's centre from the bottom centre, reference pixels
};
// Sunset behind the hills, the sun to the right (the start-up screen).
ValleyLook duskValley();
// The valley seen from the line side, filling the parent: sky, sun, hills, the railway and a train.
GameObject& addValley(GameObject& parent, const ValleyLook& look);

}  // namespace rg
