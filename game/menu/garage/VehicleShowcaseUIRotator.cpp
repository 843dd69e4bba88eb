#include "game/menu/garage/VehicleShowcaseUIRotator.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/menu/garage/GarageVehicles.h"
#include "game/menu/shell/MainMenuUINavigator.h"

namespace rg {

void VehicleShowcaseUIRotator::awake() {
    if (MainMenuUINavigator* navigator = MainMenuUINavigator::Instance()) navigator->vhRotator = this;
}

void VehicleShowcaseUIRotator::VehicleIndexChanged(std::int32_t index) {
    currentButtonIndex = index;
    tween::killTweensOf(transform());
    const glm::vec3 now = transform().eulerAngles();
    tween::rotate(transform(), {now.x, static_cast<float>(index) * kStepDegrees, now.z}, kTurnSeconds);
}

std::string_view VehicleShowcaseUIRotator::GetSetGarageLastVehicleName() const {
    const std::string_view name = frontName();
    if (name.empty()) log::warn("NO WEAPON FOUND");
    return name;
}

std::string_view VehicleShowcaseUIRotator::frontName() const {
    if (currentButtonIndex < 0 || currentButtonIndex >= static_cast<std::int32_t>(kGarageVehicleNames.size()))
        return {};
    return kGarageVehicleNames[static_cast<std::size_t>(currentButtonIndex)];
}

void VehicleShowcaseUIRotator::onDisable() {
    GetSetGarageLastVehicleName();
}

void VehicleShowcaseUIRotator::update() {
    if (!alreadyFirstTime) {
        alreadyFirstTime = true;
        const GameObject* list = scrollPanel.get();
        const GameObject* first = list ? list->find(kFirstButton) : nullptr;
        if (first) currentB = first->getComponent<Button>();
    }
    EventSystem* events = EventSystem::current();
    if (Button* kept = currentB.get(); kept && events) events->setSelectedGameObject(&kept->gameObject());
}

std::string VehicleShowcaseUIRotator::describe() const {
    return fmt::format("position={} front=\"{}\"", currentButtonIndex, frontName());
}

}  // namespace rg
