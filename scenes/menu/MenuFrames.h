// MenuFrames: the frame every window and pop-up of the main menu is built in — the themed panel
// with its title, its show and hide transition, and the areas its content is laid out in.
#pragma once

#include <glm/vec2.hpp>

#include <functional>
#include <string>

namespace rg {

class GameObject;
class Text;
struct MenuBuild;

enum class WindowPlace {
    Left,   // on the left, the stand and its item to the right of it
    Right,  // on the right, the valley and the train to the left
    Wide,   // across the screen
};

// A window: hidden until the navigator shows it; slides in when it does.
//   <name>/Title, Title Rule, Body, Actions
// "Body" is the empty area below the title; "Actions" holds `actionRows` rows of buttons at the
// bottom (none: the body reaches down to the bottom).
struct WindowFrame {
    GameObject& window;
    GameObject& body;
    GameObject& actions;
    int actionRows;
};
WindowFrame buildWindowFrame(const MenuBuild& menu, std::string name, std::string title, WindowPlace place,
                             int actionRows);
// Where a button goes in the actions area: row `row` (0 at the top), column `column` of
// `columns` equal columns. Its centre in "Actions", and its size.
struct ActionSlot {
    glm::vec2 position;
    glm::vec2 size;
};
ActionSlot actionSlot(const WindowFrame& frame, int row, int column = 0, int columns = 1);

// A pop-up: a dimmed screen that takes every touch, and the panel in the middle of the space under
// the top bar, which pops in. Hidden until shown.
//   <name>/Blocker, Panel/Title
struct PopupFrame {
    GameObject& root;
    GameObject& panel;
};
PopupFrame buildPopupFrame(const MenuBuild& menu, std::string name, std::string title, glm::vec2 size);
// The cross in the panel's top right corner, beside the title; `onTap` closes the pop-up, and so
// does the back key while the pop-up is the topmost one open.
void addCloseButton(const PopupFrame& frame, const MenuBuild& menu, std::function<void()> onTap);

// A pop-up that says one thing and asks for an answer: its message in "Panel/Message" and a row
// of buttons, each kMessageButton in size, along the bottom at height `buttonsY` in the panel.
struct MessagePopup {
    PopupFrame frame;
    Text& message;
    float buttonsY;
};
inline constexpr glm::vec2 kMessageButton{320.0f, 120.0f};
MessagePopup buildMessagePopup(const MenuBuild& menu, std::string name, std::string title);

// A child of `parent` covering it but for the given insets, in reference pixels.
GameObject& addInset(GameObject& parent, std::string name, float left, float top, float right, float bottom);

}  // namespace rg
