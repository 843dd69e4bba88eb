#include "game/menu/arsenal/WeaponsHowCaseUIRotator.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/menu/arsenal/ArsenalRifles.h"
#include "game/menu/shell/MainMenuUINavigator.h"

namespace rg {

void WeaponsHowCaseUIRotator::awake() {
    if (MainMenuUINavigator* navigator = MainMenuUINavigator::Instance()) navigator->wpRotator = this;
}

void WeaponsHowCaseUIRotator::gunIndexChanged(std::int32_t index) {
    currentButtonIndex = index;
    // A turn under way gives way to the new one rather than pull against it.
    tween::killTweensOf(transform());
    const glm::vec3 now = transform().eulerAngles();
    tween::rotate(transform(), {now.x, static_cast<float>(index) * kStepDegrees, now.z}, kTurnSeconds);
}

std::string_view WeaponsHowCaseUIRotator::GetSetArsenalLastWeaponName() const {
    const std::string_view key = frontKey();
    if (key.empty()) log::warn("NO WEAPON FOUND");
    return key;
}

std::string_view WeaponsHowCaseUIRotator::frontKey() const {
    if (currentButtonIndex < 0 || currentButtonIndex >= static_cast<std::int32_t>(kArsenalRifleKeys.size()))
        return {};
    return kArsenalRifleKeys[static_cast<std::size_t>(currentButtonIndex)];
}

void WeaponsHowCaseUIRotator::update() {
    if (!alreadyFirstTime) {
        alreadyFirstTime = true;
        const GameObject* list = scrollPanel.get();
        const GameObject* first = list ? list->find(kFirstButton) : nullptr;
        if (first) currentB = first->getComponent<Button>();
    }
    EventSystem* events = EventSystem::current();
    if (Button* kept = currentB.get(); kept && events) events->setSelectedGameObject(&kept->gameObject());
}

std::string WeaponsHowCaseUIRotator::describe() const {
    return fmt::format("position={} front=\"{}\"", currentButtonIndex, frontKey());
}

}  // namespace rg
