// MessageUI: the mission's message box — a heading, a text, OK and Cancel. A message shown with
// pausing holds game time at 0.001 until it is dismissed; other holds (the pause menu) stay.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rg {

class Text;

class MessageUI : public Component {
  public:
    static constexpr const char* kHold = "message";  // its hold on game time
    static constexpr float kHeldTimeScale = 0.001f;

    // --- Set in the scene
    Ref<Text> heading;
    Ref<Text> content;
    // Hears OK (true) or Cancel (false); replaced by every message, may be empty.
    std::function<void(bool)> returnAction;

    void ShowMessage(const std::string& head, const std::string& cont, bool pauseGame,
                     std::function<void(bool)> ret);
    // The box's buttons: the handler hears the answer, the message's hold ends and the box closes.
    void OkPressed();
    void CancelPressed();

    // A message that goes with its scene lets go of the game.
    void onDestroy() override;
    // `heading="Important Information" holding=true`
    std::string describe() const override;

  private:
    void close(bool answer);
};

}  // namespace rg
