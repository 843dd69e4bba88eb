// Confirmation: filling and showing the menu's shared yes/no pop-up.
#pragma once

#include <functional>
#include <string>

namespace rg {

class Button;
class GameObject;
class Object;
class Text;

// The pop-up's parts as the scene sets them; any may be missing.
struct ConfirmationParts {
    GameObject* window = nullptr;
    Text* title = nullptr;  // the title line
    Text* text = nullptr;   // the question
    Button* yes = nullptr;
    Button* no = nullptr;
};

// Shows the pop-up with `title` over `text`. Yes runs `yesAction` alone (which closes the pop-up
// itself when it should); no runs `noAction`, or without one just closes the pop-up. Each call
// replaces the actions of the one before. The actions are bound to `owner`: they go with it.
void showConfirmation(const ConfirmationParts& parts, std::string title, std::string text,
                      std::function<void()> yesAction, std::function<void()> noAction, const Object& owner);

}  // namespace rg
