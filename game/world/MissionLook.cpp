/*
 * Makes the values that describe a mission's light and applies them to the scene. A look starts as
 * dayLook or nightLook, may pass through withWeather, and is then read by buildMissionLight for
 * the sun, ambient and fog and by dressCamera for the sky and far plane. Both should get the same
 * look, since the far plane is derived from the fog's end.
 */
#include "game/world/MissionLook.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "game/world/Palette.h"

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

// The night flag matters beyond the colours: withWeather reads it to pick its tints and mist
// distances.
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
                       .headlampLit = true,
                       .night = true};
}

// Works on its own copy and blends from the values it is given, so a second call would add its
// change on top of the first. Start from a plain day or night look.
MissionLook withWeather(MissionLook look, Weather weather) {
    look.weather = weather;
    const glm::vec4 grey = look.night ? rgb(0x10141E) : rgb(0x8A929C);
    const auto toward = [](glm::vec4 from, glm::vec4 to, float t) { return from + (to - from) * t; };
    switch (weather) {
        case Weather::Clear:
            break;
        case Weather::Rain:
            look.skyTop = toward(look.skyTop, grey, 0.6f);
            look.skyHorizon = toward(look.skyHorizon, grey, 0.55f);
            // Taken after the horizon is blended, so that fog and horizon stay one colour.
            look.fogColor = look.skyHorizon;
            look.sunIntensity *= 0.6f;
            look.ambient = toward(look.ambient, grey, 0.3f) * glm::vec4(glm::vec3(0.82f), 1.0f);
            look.fogStart *= 0.7f;
            look.fogEnd *= 0.8f;
            break;
        case Weather::Mist: {
            const glm::vec4 pale = look.night ? rgb(0x4A5672) : rgb(0xDCE2E4);
            look.skyHorizon = pale;
            look.skyTop = toward(look.skyTop, pale, 0.5f);
            look.fogColor = pale;
            look.sunIntensity *= 0.8f;
            look.ambient = toward(look.ambient, pale, 0.2f);
            // Mist sets its distances outright, where rain scales them: a day's 70 to 230 becomes
            // 49 to 184 in rain but 14 to 95 in mist.
            look.fogStart = look.night ? 8.0f : 14.0f;
            look.fogEnd = look.night ? 70.0f : 95.0f;
            break;
        }
    }
    return look;
}

// The light is turned before it is returned, so a caller can already read its direction.
Light& buildMissionLight(const MissionLook& look) {
    GameObject& sun = createGameObject("Sun");
    Light& light = sun.addComponent<Light>();
    light.setColor(look.sunColor);
    light.setIntensity(look.sunIntensity);
    sun.transform().setEulerAngles(look.sunAngles);

    Environment& env = createGameObject("Environment").addComponent<Environment>();
    env.setAmbientColor(look.ambient);
    env.setFog(true);
    env.setFogColor(look.fogColor);
    env.setFogDistances(look.fogStart, look.fogEnd);
    return light;
}

void dressCamera(Camera& camera, const MissionLook& look) {
    camera.setSky(look.skyTop, look.skyHorizon);
    // The margin of 20 puts the cut where fog is already full: 250 on a clear day, 115 in day
    // mist.
    camera.setClipPlanes(0.2f, look.fogEnd + 20.0f);
}

}  // namespace rg
