// MissionLook: the light a mission is played in — the sky, the sun (or the moon), the ambient
// fill and the fog — by day or by night, and the lights of the scene built from it.
#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "game/data/Weather.h"

namespace rg {

class Camera;
class Light;

struct MissionLook {
    glm::vec4 skyTop, skyHorizon;
    glm::vec4 sunColor;
    float sunIntensity;
    glm::vec3 sunAngles;  // Euler degrees of the light's object (it shines along its +Z)
    glm::vec4 ambient;
    glm::vec4 fogColor;  // the horizon's, so the far end of the world melts into the sky
    float fogStart, fogEnd;
    bool headlampLit;    // the locomotive's lamp and its beam
    bool night = false;  // the moon and stars in the sky rather than the sun
    Weather weather = Weather::Clear;
};

MissionLook dayLook();
// Dark-blue sky, a dim moon, a thicker fog and the headlamp lit.
MissionLook nightLook();
// The look under `weather`: rain darkens the sky, the light and the ambient and draws the fog a
// little nearer; mist brings a pale fog much nearer and fades the sky into it.
MissionLook withWeather(MissionLook look, Weather weather);

// "Sun" and "Environment" at the root of the scene being built; the sun's light (the moon's at night).
Light& buildMissionLight(const MissionLook& look);
// A camera of the mission: the look's sky, and a far plane beyond the fog.
void dressCamera(Camera& camera, const MissionLook& look);

}  // namespace rg
