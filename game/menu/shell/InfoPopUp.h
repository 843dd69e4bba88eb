// InfoPopUp: the message pop-up — a heading, a message, an OK control and an optional cancel
// control, each with an optional follow-up action that runs once.
//
// A follow-up is taken out of the pop-up and the pop-up hidden before it runs, so a follow-up
// that shows the pop-up again with a new message keeps it on screen with its own actions.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rg {

class Button;
class Text;

class InfoPopUp : public Component {
  public:
    using Action = std::function<void()>;

    // --- Set in the scene (the OK control calls OkPressed, the cancel control CancelPressed)
    Ref<Text> headingLbl, messageLbl;
    Ref<Button> yesButton, noButton;

    // One-button form: hides the cancel control, sets both texts, keeps `funcToCall` for OK
    // (replacing only that one) and shows the pop-up.
    void initWithMessage(std::string heading, std::string message, Action funcToCall);
    // Two-button form: shows the pop-up and the cancel control, sets the texts whose labels are
    // present, and keeps both follow-ups.
    void initWithMessage(std::string heading, std::string message, Action funcToCallYes, Action funcToCallNo);

    void OkPressed();      // hides the pop-up, then runs the OK follow-up if there is one
    void CancelPressed();  // hides the pop-up, then runs the cancel follow-up if there is one

    bool hasOkAction() const { return static_cast<bool>(func); }
    bool hasCancelAction() const { return static_cast<bool>(funcNo); }
    std::string describe() const override;

  private:
    void close(Action& pending);

    Action func;    // the OK follow-up; may be empty
    Action funcNo;  // the cancel follow-up; may be empty
};

}  // namespace rg
