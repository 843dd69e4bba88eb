/*
 * Holds on to one button and feeds it back to the event system as the selection. A click records
 * the selected object's button and re-selects it, while update() steps in only when nothing at all
 * is selected, so a selection made elsewhere is left standing.
 */
#include "game/menu/shell/SelectedButtonManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

namespace rg {

void SelectedButtonManager::OnClickedButton() {
    EventSystem* events = EventSystem::current();
    GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    // A selected object without a Button leaves the earlier current button in place, and
    // ManualUpdate then moves the selection back to it.
    if (Button* button = selected ? selected->getComponent<Button>() : nullptr) theCurrentButton = button;
    ManualUpdate();
}

void SelectedButtonManager::ManualUpdate() {
    Button* button = theCurrentButton.get();
    EventSystem* events = EventSystem::current();
    if (button && events) events->setSelectedGameObject(&button->gameObject());
}

void SelectedButtonManager::CallCurrentButton() {
    if (Button* button = theCurrentButton.get()) button->press();
}

void SelectedButtonManager::update() {
    EventSystem* events = EventSystem::current();
    if (theCurrentButton && events && !events->currentSelectedGameObject()) ManualUpdate();
}

std::string SelectedButtonManager::describe() const {
    const Button* button = theCurrentButton.get();
    return "current=" + (button ? button->gameObject().path() : std::string("none"));
}

}  // namespace rg
