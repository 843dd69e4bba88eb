/*
 * Holds the two fixed looks, day and night, and applies a look to the scene. The light and the fog
 * are created once per scene, while the sky and the clip planes are set on each camera passed in.
 * Light, fog and camera must be given the same look, since the far plane is worked out from the
 * fog's end.
 */
#include "scenes/mission/MissionLook.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "scenes/models/Palette.h"

namespace rg {

MissionLook dayLook() {
    return MissionLook{.skyTop = palette::skyDayTop,
                       .skyHorizon = palette::skyDayHorizon,
                       .sunColor = rgb(0xFFF1D6),
                       .sunIntensity = 0.95f,
                       .sunAngles = {48.0f, -40.0f, 0.0f},
                       .ambient = rgb(0x7F8FA6),
                       .fogColor = palette::skyDayHorizon,
                       .fogStart = 70.0f,
                       .fogEnd = 230.0f,
                       .headlampLit = false};
}

// The fog ends at 135 here against 230 by day, which also pulls in the far plane of every camera
// dressed with this look.
MissionLook nightLook() {
    return MissionLook{.skyTop = palette::skyNightTop,
                       .skyHorizon = palette::skyNightHorizon,
                       .sunColor = rgb(0xA9B8E8),
                       .sunIntensity = 0.38f,
                       .sunAngles = {35.0f, 120.0f, 0.0f},
                       .ambient = rgb(0x27304A),
                       .fogColor = palette::skyNightHorizon,
                       .fogStart = 22.0f,
                       .fogEnd = 135.0f,
                       .headlampLit = true};
}

void buildMissionLight(const MissionLook& look) {
    GameObject& sun = createGameObject("Sun");
    Light& light = sun.addComponent<Light>();
    light.setColor(look.sunColor);
    light.setIntensity(look.sunIntensity);
    // Turning the object aims the light, as it shines along the object's own axis.
    sun.transform().setEulerAngles(look.sunAngles);

    Environment& env = createGameObject("Environment").addComponent<Environment>();
    env.setAmbientColor(look.ambient);
    env.setFog(true);
    env.setFogColor(look.fogColor);
    env.setFogDistances(look.fogStart, look.fogEnd);
}

void dressCamera(Camera& camera, const MissionLook& look) {
    camera.setSky(look.skyTop, look.skyHorizon);
    // The far plane lies 20 beyond full fog, 250 by day and 155 by night, so objects have faded
    // completely before they are cut off.
    camera.setClipPlanes(0.2f, look.fogEnd + 20.0f);
}

}  // namespace rg
