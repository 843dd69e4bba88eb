#include "scenes/menu/MenuAmbience.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Resources.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "game/audio/Ambiance_TV.h"
#include "game/audio/PlatformDependentShader.h"
#include "scenes/models/LinemansHut.h"

namespace rg {

namespace {

// In the valley's own frame: across the line from the menu's camera, between the locomotive and
// the main window in its view, turned to face the camera.
constexpr glm::vec3 kHutPlace{-9.9f, 0.0f, 4.6f};
constexpr float kHutTurn = 44.0f;

}  // namespace

void buildMenuAmbience(GameObject& valley) {
    GameObject& hut = buildLinemansHut(&valley.transform());
    hut.transform().setLocalPosition(kHutPlace);
    hut.transform().setLocalEulerAngles({0.0f, kHutTurn, 0.0f});
    GameObject* tv = hut.find("TV");
    if (!tv) return;

    const std::shared_ptr<Material> screen = Resources::load<Material>(kTvScreenMaterial);
    PlatformDependentShader& glowing = tv->addComponent<PlatformDependentShader>();
    glowing.material = screen;
    glowing.newerShader = MaterialShader::Unlit;

    // The set's light shines out of the hut; it is a sun like every light, so it is kept faint.
    GameObject& lightObject = createGameObject("Light", &tv->transform());
    Light& light = lightObject.addComponent<Light>();
    light.setColor(rgb(0x2A3A5C));
    Ambiance_TV& flicker = tv->addComponent<Ambiance_TV>();
    flicker.light = light;
    flicker.screen = screen;
}

}  // namespace rg
