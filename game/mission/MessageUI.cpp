/*
 * Fills and opens a message box, holds game time if asked, and keeps one callback for the answer.
 * Both buttons end in close, which passes the answer on, lets go of the hold and hides the box.
 */
#include "game/mission/MessageUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace rg {

void MessageUI::ShowMessage(const std::string& head, const std::string& cont, bool pauseGame,
                            std::function<void(bool)> ret) {
    gameObject().setActive(true);
    if (heading) heading->setText(head);
    if (content) content->setText(cont);
    if (pauseGame) Time::of(gameObject().engine()).hold(kHold, kHeldTimeScale);
    returnAction = std::move(ret);
}

void MessageUI::OkPressed() {
    close(true);
}

void MessageUI::CancelPressed() {
    close(false);
}

void MessageUI::close(bool answer) {
    if (returnAction) returnAction(answer);
    Time::of(gameObject().engine()).release(kHold);
    gameObject().setActive(false);
}

void MessageUI::onDestroy() {
    // Here the box goes without an answer, so returnAction is not called; only the hold is let go.
    Time::of(gameObject().engine()).release(kHold);
}

std::string MessageUI::describe() const {
    return "heading=\"" + (heading ? heading->text() : std::string()) +
           "\" holding=" + (Time::of(gameObject().engine()).isHeld(kHold) ? "true" : "false");
}

}  // namespace rg
