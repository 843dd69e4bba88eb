#include "scenes/menu/ShowcaseStand.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/ModelKit.h"
#include "game/menu/arsenal/GunValues.h"
#include "game/menu/arsenal/GunVisualUpgrader.h"
#include "game/menu/arsenal/ShowCaseWeaponHandler.h"
#include "game/menu/arsenal/UpgradeShowcase.h"
#include "game/menu/arsenal/WeaponShowCaseUIHandler.h"
#include "game/menu/arsenal/WeaponsHowCaseUIRotator.h"
#include "game/menu/shell/MainMenuUINavigator.h"
#include "game/menu/shell/MenuCameraFix.h"
#include "game/world/Palette.h"
#include "scenes/models/RifleModel.h"
#include "scenes/models/VehicleModel.h"

namespace rg {

namespace {

// In the camera's frame: 28 units ahead, a little right of the middle, so at the zoomed-in field
// of view the model stands clear of the windows on the left at 16:9 and 20:9 alike, beyond the
// line on open ground, where the upgrades window's camera can go round the rifle clear of the
// train. Everything on the stand is built big enough to fill the view from there.
constexpr float kStandDistance = 28.0f;
constexpr float kStandSize = kStandDistance / 20.0f;  // the stand was laid out 20 units ahead
constexpr glm::vec3 kRiflePlace{2.3f * kStandSize, 0.0f, kStandDistance};
constexpr float kRifleScale = 4.3f * kStandSize;      // the rifles are built a real rifle's size
constexpr glm::vec3 kRifleTurn{0.0f, -130.0f, 0.0f};  // three-quarters on, barrel away to the right
// Each rifle's model is turned within its turning part, and the rifle back the other way, so the
// stand shows it as before while the upgrades window, which turns the part to face the valley,
// finds the model three-quarters on to the camera that frames each piece beside the window.
constexpr float kModelTurn = -60.0f;
constexpr glm::vec3 kVehiclePlace{2.1f * kStandSize, -1.3f * kStandSize, kStandDistance};
constexpr float kVehicleScale = 1.2f * kStandSize;
constexpr glm::vec3 kVehicleTurn{0.0f, 160.0f, 0.0f};
constexpr glm::vec3 kStandPlace{2.1f * kStandSize, -1.5f * kStandSize, kStandDistance};
// The carousel, in the camera's frame: nearer than the stand, with smaller rifles, so that its
// seven rifles stand well clear of one another and its far side short of the trees, the front
// rifle the size the stand's is and in the middle of the screen right of the window.
constexpr float kCarouselRadius = 6.2f;
constexpr float kCarouselRifleScale = 2.9f;
constexpr glm::vec3 kCarouselFront{3.0f, -0.4f, 14.0f};
constexpr glm::vec3 kCarouselCentre{kCarouselFront.x, kCarouselFront.y, kCarouselFront.z + kCarouselRadius};

GameObject& hidden(GameObject& o) {
    o.setActive(false);
    return o;
}

// A hidden child of the camera at `place`.
GameObject& addHolder(GameObject& camera, const char* name, glm::vec3 place) {
    GameObject& holder = hidden(createGameObject(name, &camera.transform()));
    holder.transform().setLocalPosition(place);
    return holder;
}

void buildLight(GameObject& camera, MainMenuUINavigator& nav) {
    GameObject& o = hidden(createGameObject("Status Light", &camera.transform()));
    o.transform().setLocalEulerAngles({28.0f, -32.0f, 0.0f});
    Light& light = o.addComponent<Light>();
    light.setColor(rgb(0xFFE2B8));
    light.setIntensity(0.45f);
    nav.statusLight = o;
}

// A low round plinth, tipped a little towards the camera so its top reads as a stage.
void buildStand(GameObject& camera, MainMenuUINavigator& nav) {
    GameObject& o = addHolder(camera, "Status Background", kStandPlace);
    o.transform().setLocalEulerAngles({-8.0f, 0.0f, 0.0f});
    MeshBuilder plinth;
    plinth.cylinder(3.5f, 0.36f, 40, rgb(0x1B242D), Place{{0.0f, -0.18f, 0.0f}});
    plinth.cylinder(3.3f, 0.09f, 40, palette::accentOrange, Place{{0.0f, 0.045f, 0.0f}});
    plinth.cylinder(3.15f, 0.12f, 40, palette::slate, Place{{0.0f, 0.07f, 0.0f}});
    addPart(o, "Plinth", plinth).transform().setLocalScale(glm::vec3(kStandSize));
    nav.statusBackground = o;
}

// Rifle `key` at `scale`, turning, with the pieces of its bought upgrades shown.
GameObject* buildShowcaseRifle(std::string_view key, GameObject& holder, float scale) {
    GameObject* rifle = buildRifle(key, &holder.transform());
    if (!rifle) return nullptr;
    rifle->transform().setLocalScale(glm::vec3(scale));
    rifle->transform().setLocalEulerAngles({0.0f, -kModelTurn, 0.0f});
    if (GameObject* turning = rifle->find("player_weapon"))
        turning->transform().setLocalEulerAngles(kRifleTurn);
    const std::string model = "player_weapon/sniper" + std::to_string(rifleNumber(key));
    if (GameObject* body = rifle->find(model))
        body->transform().setLocalEulerAngles({0.0f, kModelTurn, 0.0f});
    rifle->addComponent<ShowCaseWeaponHandler>(ThisType::WEAPON);
    rifle->addComponent<GunVisualUpgrader>().takePieces(*rifle, model);
    return rifle;
}

void buildRifles(GameObject& camera, MainMenuUINavigator& nav) {
    GameObject& holder = addHolder(camera, "Status Weapons", kRiflePlace);
    for (std::string_view key : kRifleKeys) {
        if (GameObject* rifle = buildShowcaseRifle(key, holder, kRifleScale)) hidden(*rifle);
    }
    holder.addComponent<UpgradeShowcase>();
    nav.statusWeapons = holder;
}

// A wide, low turntable, tipped towards the camera like the stand.
void addTurntable(GameObject& stage) {
    GameObject& o = createGameObject("Turntable", &stage.transform());
    o.transform().setLocalPosition(kCarouselCentre + glm::vec3(0.0f, -1.1f, 0.0f));
    o.transform().setLocalEulerAngles({-8.0f, 0.0f, 0.0f});
    MeshBuilder table;
    table.cylinder(kCarouselRadius + 1.8f, 0.3f, 64, rgb(0x1B242D), Place{{0.0f, -0.15f, 0.0f}});
    table.cylinder(kCarouselRadius + 1.65f, 0.08f, 64, palette::accentOrange, Place{{0.0f, 0.04f, 0.0f}});
    table.cylinder(kCarouselRadius + 1.5f, 0.1f, 64, palette::slate, Place{{0.0f, 0.06f, 0.0f}});
    addPart(o, "Plinth", table);
}

// Seven rifles round the carousel. At carousel position i (turned i sevenths about the vertical,
// in world angles) rifle i stands nearest the camera, facing it as the stand's rifle does.
ArsenalCarousel buildCarousel(GameObject& camera) {
    GameObject& stage = addHolder(camera, "Arsenal Stage", glm::vec3(0.0f));
    GameObject& light = createGameObject("Arsenal Light", &stage.transform());
    light.transform().setLocalEulerAngles({28.0f, -32.0f, 0.0f});
    Light& key = light.addComponent<Light>();
    key.setColor(rgb(0xFFE2B8));
    key.setIntensity(0.45f);
    addTurntable(stage);
    GameObject& centre = createGameObject("Carousel Centre", &stage.transform());
    centre.transform().setLocalPosition(kCarouselCentre);

    GameObject& holder = createGameObject(ShowCaseWeaponHandler::kWeaponHolder, &stage.transform());
    holder.transform().setEulerAngles(glm::vec3(0.0f));
    const float cameraYaw = MenuCameraFix::kHeldAngles.y;
    const glm::vec3 towardCamera = -(Transform::euler({0.0f, cameraYaw, 0.0f}) * glm::vec3(0.0f, 0.0f, 1.0f));
    for (std::size_t i = 0; i < kRifleKeys.size(); ++i) {
        GameObject* rifle = buildShowcaseRifle(kRifleKeys[i], holder, kCarouselRifleScale);
        if (!rifle) continue;
        const float back = -static_cast<float>(i) * WeaponsHowCaseUIRotator::kStepDegrees;
        rifle->transform().setPosition(holder.transform().position() +
                                       Transform::euler({0.0f, back, 0.0f}) * towardCamera * kCarouselRadius);
        rifle->transform().setEulerAngles({0.0f, cameraYaw + back - kModelTurn, 0.0f});
        rifle->addComponent<GunValues>().gunKey = std::string(kRifleKeys[i]);
    }
    WeaponsHowCaseUIRotator& carousel = holder.addComponent<WeaponsHowCaseUIRotator>();
    WeaponShowCaseUIHandler& placing = stage.addComponent<WeaponShowCaseUIHandler>();
    placing.centrePoint = centre.transform();
    placing.allGuns = {holder};
    return {stage, carousel};
}

void buildVehicles(GameObject& camera, MainMenuUINavigator& nav) {
    GameObject& holder = addHolder(camera, "Status Vehicles", kVehiclePlace);
    for (std::string_view key : kVehicleKeys) {
        GameObject* vehicle = buildVehicle(key, &holder.transform());
        if (!vehicle) continue;
        vehicle->transform().setLocalScale(glm::vec3(kVehicleScale));
        vehicle->transform().setLocalEulerAngles(kVehicleTurn);
        vehicle->addComponent<ShowCaseWeaponHandler>(ThisType::VEHICLE);
        hidden(*vehicle);
    }
    nav.statusVehicles = holder;
}

}  // namespace

ArsenalCarousel buildShowcaseStand(GameObject& camera, MainMenuUINavigator& navigator) {
    buildLight(camera, navigator);
    buildStand(camera, navigator);
    buildRifles(camera, navigator);
    buildVehicles(camera, navigator);
    return buildCarousel(camera);
}

}  // namespace rg
