// SelectedButtonManager: the scene's keeper of one current button, which stays the interface's
// selected object: whenever nothing is selected (a tap on empty space clears the selection), the
// current button is selected again. The scene's single instance.
#pragma once

#include <string>

#include "engine/core/ExpiringSingleton.h"
#include "engine/core/Ref.h"

namespace rg {

class Button;

class SelectedButtonManager : public ExpiringSingleton<SelectedButtonManager> {
  public:
    Ref<Button> theCurrentButton;  // may be empty; callers may also set it directly

    // Makes the selected object's button, if it has one, the current button (with nothing
    // selected nothing is recorded), then selects the current button.
    void OnClickedButton();
    // Selects the current button, if there is one.
    void ManualUpdate();
    // Clicks the current button as if pressed, if there is one.
    void CallCurrentButton();

    void update() override;
    std::string describe() const override;
};

}  // namespace rg
