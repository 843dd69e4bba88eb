/*
 * Brings one of seven models to the front by rotating the whole ring, and looks models up by their
 * names in carousel order. turnTo records the position that the lookups use, while update
 * separately keeps one list button selected.
 */
#include "game/menu/arsenal/ShowcaseCarousel.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/menu/arsenal/ShowCaseWeaponHandler.h"

namespace rg {

// Both the array and the text are kept by reference, not copied, so they must outlive the
// carousel.
ShowcaseCarousel::ShowcaseCarousel(const Names& names, std::string_view firstButton)
    : names_(names), firstButton_(firstButton) {}

void ShowcaseCarousel::turnTo(std::int32_t index) {
    // Set before the turn ends, so frontName and frontTurningPart already answer for the model on
    // its way to the front.
    currentButtonIndex = index;
    tween::killTweensOf(transform());
    const glm::vec3 now = transform().eulerAngles();
    // The target is an absolute angle, not a step from the present one: index 3 gives 3 * 51.43 =
    // about 154.3 degrees.
    tween::rotate(transform(), {now.x, static_cast<float>(index) * kStepDegrees, now.z}, kTurnSeconds);
}

std::string_view ShowcaseCarousel::frontName() const {
    const std::string_view name = nameAt(currentButtonIndex);
    if (name.empty())
        log::warn("NO WEAPON FOUND: {} has nothing at carousel position {}", gameObject().path(),
                  currentButtonIndex);
    return name;
}

std::string_view ShowcaseCarousel::nameAt(std::int32_t index) const {
    if (index < 0 || index >= static_cast<std::int32_t>(names_.size())) return {};
    return names_[static_cast<std::size_t>(index)];
}

GameObject* ShowcaseCarousel::frontTurningPart() const {
    const std::string_view name = frontName();
    const GameObject* model = name.empty() ? nullptr : gameObject().find(name);
    const ShowCaseWeaponHandler* handler = model ? model->getComponent<ShowCaseWeaponHandler>() : nullptr;
    return handler && handler->transformToRotate ? &handler->transformToRotate->gameObject() : nullptr;
}

void ShowcaseCarousel::onDisable() {
    // Called just for its warning, which reports a position without a model.
    frontName();
}

void ShowcaseCarousel::update() {
    if (!alreadyFirstTime) {
        alreadyFirstTime = true;
        const GameObject* list = scrollPanel.get();
        const GameObject* first = list ? list->find(firstButton_) : nullptr;
        if (first) currentB = first->getComponent<Button>();
    }
    EventSystem* events = EventSystem::current();
    // Repeated each frame, so a selection that moved elsewhere returns to this button.
    if (Button* kept = currentB.get(); kept && events) events->setSelectedGameObject(&kept->gameObject());
}

std::string ShowcaseCarousel::describe() const {
    // nameAt rather than frontName, so that describing an empty position logs no warning.
    return fmt::format("position={} front=\"{}\"", currentButtonIndex, nameAt(currentButtonIndex));
}

}  // namespace rg
