/*
 * Fills the pop-up's texts and buttons and stores the follow-ups; both controls end in close,
 * which empties the stored follow-up, hides the pop-up and then runs it. Labels or buttons that
 * are not set are skipped.
 */
#include "game/menu/shell/InfoPopUp.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace rg {

namespace {

void setLabel(const Ref<Text>& label, std::string text) {
    if (Text* t = label.get()) t->setText(std::move(text));
}

}  // namespace

void InfoPopUp::initWithMessage(std::string heading, std::string message, Action funcToCall) {
    if (Button* cancel = noButton.get()) cancel->gameObject().setActive(false);
    setLabel(headingLbl, std::move(heading));
    setLabel(messageLbl, std::move(message));
    func = std::move(funcToCall);
    gameObject().setActive(true);
}

void InfoPopUp::initWithMessage(std::string heading, std::string message, Action funcToCallYes,
                                Action funcToCallNo) {
    gameObject().setActive(true);
    setLabel(headingLbl, std::move(heading));
    setLabel(messageLbl, std::move(message));
    if (Button* cancel = noButton.get()) cancel->gameObject().setActive(true);
    func = std::move(funcToCallYes);
    funcNo = std::move(funcToCallNo);
}

void InfoPopUp::OkPressed() {
    close(func);
}

void InfoPopUp::CancelPressed() {
    close(funcNo);
}

void InfoPopUp::close(Action& pending) {
    // The follow-up runs from a local because it may call initWithMessage, which assigns func
    // while the call is still in progress. The explicit null below is needed since a moved-from
    // std::function is not guaranteed to be empty.
    Action followUp = std::move(pending);
    pending = nullptr;
    gameObject().setActive(false);
    if (followUp) followUp();
}

std::string InfoPopUp::describe() const {
    return std::string("ok=") + (func ? "action" : "none") + " cancel=" + (funcNo ? "action" : "none");
}

}  // namespace rg
