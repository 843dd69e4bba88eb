#include "scenes/menu/VehicleCarousel.h"

#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/ModelKit.h"
#include "game/menu/arsenal/ShowCaseWeaponHandler.h"
#include "game/menu/garage/VehicleShowcaseUIRotator.h"
#include "game/world/Palette.h"
#include "scenes/models/VehicleModel.h"

namespace rg {

namespace {

// In the camera's frame: the middle of the ring far enough out that the front vehicle stands 18
// ahead, right of the garage window and below the eye; its neighbours on the ring fall behind the
// window on one side and at the screen's edge on the other.
constexpr float kRadius = 12.0f;  // from the middle to each vehicle
constexpr glm::vec3 kCarouselPlace{4.4f, -2.2f, 18.0f + kRadius};
constexpr float kPlinthRadius = 3.4f;
constexpr float kVehicleScale = 1.2f;

// One round plinth under each vehicle, dressed like the menu's stand.
void buildTurntable(GameObject& carousel, const std::vector<glm::vec3>& places) {
    MeshBuilder stage;
    for (const glm::vec3& at : places) {
        stage.cylinder(kPlinthRadius, 0.4f, 40, rgb(0x1B242D), Place{at + glm::vec3(0.0f, -0.2f, 0.0f)});
        stage.cylinder(kPlinthRadius - 0.2f, 0.09f, 40, palette::accentOrange, Place{at + glm::vec3(0.0f, 0.045f, 0.0f)});
        stage.cylinder(kPlinthRadius - 0.35f, 0.12f, 40, palette::slate, Place{at + glm::vec3(0.0f, 0.06f, 0.0f)});
    }
    addPart(carousel, "Turntable", stage);
}

}  // namespace

VehicleShowcaseUIRotator& buildVehicleCarousel(GameObject& camera) {
    GameObject& carousel = createGameObject(ShowCaseWeaponHandler::kVehicleHolder, &camera.transform());
    carousel.transform().setLocalPosition(kCarouselPlace);
    carousel.transform().setEulerAngles(glm::vec3(0.0f));
    // Vehicle i stands where a turn of i sevenths brings it to the front: the side nearest the camera.
    const glm::vec3 front = carousel.transform().inverseTransformDirection(-camera.transform().forward());
    std::vector<glm::vec3> places;
    for (std::size_t i = 0; i < kVehicleKeys.size(); ++i) {
        const float back = -static_cast<float>(i) * VehicleShowcaseUIRotator::kStepDegrees;
        places.push_back(Transform::euler({0.0f, back, 0.0f}) * (front * kRadius));
    }
    buildTurntable(carousel, places);
    for (std::size_t i = 0; i < kVehicleKeys.size(); ++i) {
        GameObject* vehicle = buildVehicle(kVehicleKeys[i], &carousel.transform());
        if (!vehicle) continue;
        vehicle->transform().setLocalPosition(places[i]);
        vehicle->transform().setLocalScale(glm::vec3(kVehicleScale));
        vehicle->addComponent<ShowCaseWeaponHandler>(ThisType::VEHICLE);
    }
    carousel.setActive(false);
    return carousel.addComponent<VehicleShowcaseUIRotator>();
}

}  // namespace rg
