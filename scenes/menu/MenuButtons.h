// Themed buttons of the main menu: a caption, optionally with an icon before it, or an icon alone.
// The image is white and the theme gives the colour of each state.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/ui/UiDrawList.h"

namespace rg {

class Button;
class GameObject;
class Object;
class UIObjectTheme;

struct ButtonIcon {
    ImageShape shape;
    glm::vec4 color;
};

// A button centred on `position` in its parent, its caption in the child "Text" and its icon, if
// any, in the child "Icon" before the caption. `onTap` runs on each click, tied to `target`'s life.
Button& addMenuButton(GameObject& parent, std::string name, std::string caption, glm::vec2 position,
                      glm::vec2 size, std::shared_ptr<const UIObjectTheme> theme, const Object& target,
                      std::function<void()> onTap, std::optional<ButtonIcon> icon = std::nullopt);

// A square button showing only `icon` (in the child "Icon").
Button& addIconButton(GameObject& parent, std::string name, ButtonIcon icon, glm::vec2 position, float side,
                      std::shared_ptr<const UIObjectTheme> theme, const Object& target,
                      std::function<void()> onTap);

}  // namespace rg
