/*
 * Fills whichever parts are present and swaps the buttons' listeners for the new question's
 * actions.
 */
#include "game/menu/shell/Confirmation.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace rg {

void showConfirmation(const ConfirmationParts& parts, std::string title, std::string text,
                      std::function<void()> yesAction, std::function<void()> noAction, const Object& owner) {
    if (parts.window) parts.window->setActive(true);
    if (parts.title) parts.title->setText(std::move(title));
    if (Button* yes = parts.yes) {
        // Listeners add up, so without this clearing one press would also run the action of an
        // earlier question.
        yes->onClick().removeAllListeners();
        if (yesAction) yes->onClick().add(std::move(yesAction), &owner);
    }
    if (Button* no = parts.no) {
        no->onClick().removeAllListeners();
        // The default runs later, at the click, so it holds a Ref to the window instead of the raw
        // pointer in `parts`.
        if (!noAction) noAction = [window = Ref<GameObject>(parts.window)] { setActive(window, false); };
        no->onClick().add(std::move(noAction), &owner);
    }
    if (parts.text) parts.text->setText(std::move(text));
}

}  // namespace rg
