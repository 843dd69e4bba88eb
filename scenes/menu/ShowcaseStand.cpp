#include "scenes/menu/ShowcaseStand.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "game/menu/arsenal/ShowCaseWeaponHandler.h"
#include "game/menu/shell/MainMenuUINavigator.h"
#include "scenes/models/ModelKit.h"
#include "scenes/models/Palette.h"
#include "scenes/models/RifleModel.h"
#include "scenes/models/VehicleModel.h"

namespace rg {

namespace {

// In the camera's frame: 20 units ahead, a little right of the middle, so at the zoomed-in field
// of view the model stands clear of the windows on the left at 16:9 and 20:9 alike, and short of
// the trees across the line.
constexpr glm::vec3 kRiflePlace{2.3f, 0.0f, 20.0f};
constexpr float kRifleScale = 4.3f;                   // the rifles are built a real rifle's size
constexpr glm::vec3 kRifleTurn{0.0f, -130.0f, 0.0f};  // three-quarters on, barrel away to the right
constexpr glm::vec3 kVehiclePlace{2.1f, -1.3f, 20.0f};
constexpr float kVehicleScale = 1.2f;
constexpr glm::vec3 kVehicleTurn{0.0f, 160.0f, 0.0f};
constexpr glm::vec3 kStandPlace{2.1f, -1.5f, 20.0f};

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
    addPart(o, "Plinth", plinth);
    nav.statusBackground = o;
}

void buildRifles(GameObject& camera, MainMenuUINavigator& nav) {
    GameObject& holder = addHolder(camera, "Status Weapons", kRiflePlace);
    for (std::string_view key : kRifleKeys) {
        GameObject* rifle = buildRifle(key, &holder.transform());
        if (!rifle) continue;
        rifle->transform().setLocalScale(glm::vec3(kRifleScale));
        if (GameObject* turning = rifle->find("player_weapon"))
            turning->transform().setLocalEulerAngles(kRifleTurn);
        rifle->addComponent<ShowCaseWeaponHandler>(ThisType::WEAPON);
        hidden(*rifle);
    }
    nav.statusWeapons = holder;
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

void buildShowcaseStand(GameObject& camera, MainMenuUINavigator& navigator) {
    buildLight(camera, navigator);
    buildStand(camera, navigator);
    buildRifles(camera, navigator);
    buildVehicles(camera, navigator);
}

}  // namespace rg
