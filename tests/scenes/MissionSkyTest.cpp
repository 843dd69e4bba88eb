// The mission's sky: what hangs in it by day, by night and under each weather, the birds taking
// off, and the look each weather gives the light and the fog.
#include <gtest/gtest.h>

#include <string>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkyRenderer.h"
#include "game/world/MissionLook.h"
#include "game/world/MissionSky.h"
#include "game/world/RainStreaks.h"

namespace rg {
namespace {

// A mission's light and sky in a scene of their own, two wind, the train at speed.
struct SkyScene {
    explicit SkyScene(const MissionLook& look) {
        run.registerScene("Sky", 0,
                          [&](Scene&) { sky = &buildMissionSky(look, buildMissionLight(look), 2, 12.0f); });
        run.loadScene("Sky");
    }
    void stepFor(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60.0) run.step();
    }
    HeadlessRunner run;
    MissionSky* sky = nullptr;
};

int countNamed(const GameObject& root, const std::string& name) {
    int n = 0;
    for (std::size_t i = 0; i < root.childCount(); ++i) n += root.child(i).name() == name;
    return n;
}

TEST(MissionSky, DayShowsTheSunNightTheMoonAndStarsAndRainHidesThem) {
    struct Case {
        const char* what;
        bool night;
        Weather weather;
        bool sun, moon, stars;
        int clouds;
    };
    const Case cases[] = {
        {"a clear day", false, Weather::Clear, true, false, false, 8},
        {"a clear night", true, Weather::Clear, false, true, true, 8},
        {"a rainy day", false, Weather::Rain, false, false, false, MissionSky::kMaxClouds},
        {"a rainy night", true, Weather::Rain, false, false, false, MissionSky::kMaxClouds},
        {"a misty day", false, Weather::Mist, true, false, false, 4},
        {"a misty night", true, Weather::Mist, false, true, false, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MissionLook look = withWeather(c.night ? nightLook() : dayLook(), c.weather);
        SkyScene scene(look);
        const GameObject& sky = scene.sky->gameObject();
        EXPECT_EQ(sky.find("Sun disc") != nullptr, c.sun);
        EXPECT_EQ(sky.find("Moon") != nullptr, c.moon);
        EXPECT_EQ(sky.find("Stars") != nullptr, c.stars);
        EXPECT_EQ(countNamed(sky, "Cloud"), c.clouds);
        // Everything up there is in the sky layer, never in the scene's own meshes.
        EXPECT_TRUE(sky.getComponentsInChildren<MeshRenderer>(true).empty());
        EXPECT_FALSE(sky.getComponentsInChildren<SkyRenderer>(true).empty());
        const std::string dump = sky.getComponent<MissionSky>()->describe();
        EXPECT_NE(dump.find(std::string("weather=") + std::string(weatherName(c.weather))), std::string::npos)
            << dump;
        EXPECT_NE(dump.find(c.moon ? "moon=yes" : "moon=no"), std::string::npos) << dump;
    }
}

TEST(MissionSky, TheDiscIsWhereTheLightComesFromAboveTheHorizon) {
    for (const bool night : {false, true}) {
        SCOPED_TRACE(night ? "night" : "day");
        const MissionLook look = night ? nightLook() : dayLook();
        SkyScene scene(look);
        const GameObject& sky = scene.sky->gameObject();
        const GameObject* disc = sky.find(night ? "Moon" : "Sun disc");
        ASSERT_NE(disc, nullptr);
        const GameObject* light = scene.run.activeScene().find("Sun");
        ASSERT_NE(light, nullptr);
        const glm::vec3 toDisc = glm::normalize(disc->transform().position());
        EXPECT_NEAR(glm::dot(toDisc, -light->transform().forward()), 1.0f, 1e-3f);
        EXPECT_GT(toDisc.y, 0.2f);
    }
}

TEST(MissionSky, AFlockTakesOffClimbsAndIsGoneAfterAWhile) {
    SkyScene scene(dayLook());
    MissionSky& sky = *scene.sky;
    const GameObject& flock = *sky.gameObject().find("Birds");
    EXPECT_FALSE(flock.activeSelf()) << "grounded at the start";
    const auto stepFor = [&](double seconds) { scene.stepFor(seconds); };
    stepFor(13.0);
    EXPECT_FALSE(sky.birdsFlying()) << "not while the opening cut scene plays";
    stepFor(2.0);
    ASSERT_TRUE(sky.birdsFlying());
    EXPECT_TRUE(flock.activeSelf());
    const float early = flock.transform().position().y;
    stepFor(4.0);
    EXPECT_GT(flock.transform().position().y, early + 10.0f) << "climbing";
    stepFor(14.0);
    EXPECT_FALSE(sky.birdsFlying());
    EXPECT_FALSE(flock.activeSelf());
}

// Rain darkens the sky and the ambient; mist draws a paler fog much nearer; the fog always takes
// the horizon's colour so the world's end melts into the sky.
TEST(MissionLookWeather, RainDarkensAndMistBringsAPaleFogNear) {
    const auto brightness = [](glm::vec4 c) { return c.r + c.g + c.b; };
    for (const bool night : {false, true}) {
        SCOPED_TRACE(night ? "night" : "day");
        const MissionLook clear = night ? nightLook() : dayLook();
        const MissionLook rain = withWeather(clear, Weather::Rain);
        const MissionLook mist = withWeather(clear, Weather::Mist);
        EXPECT_EQ(withWeather(clear, Weather::Clear).fogEnd, clear.fogEnd);
        EXPECT_LT(brightness(rain.skyTop), brightness(clear.skyTop));
        EXPECT_LT(brightness(rain.ambient), brightness(clear.ambient));
        EXPECT_LT(rain.sunIntensity, clear.sunIntensity);
        EXPECT_LT(mist.fogEnd, clear.fogEnd);
        EXPECT_LT(mist.fogStart, clear.fogStart);
        EXPECT_GT(brightness(mist.fogColor), brightness(rain.fogColor));
        for (const MissionLook& look : {rain, mist}) {
            EXPECT_EQ(look.fogColor, look.skyHorizon);
            EXPECT_LT(look.fogStart, look.fogEnd);
        }
    }
}

}  // namespace
}  // namespace rg

namespace rg {
namespace {

// Wherever the camera goes, the two falling copies of the rain stay round it: centred on it across,
// and together reaching from below it to well above it, at every moment of their fall.
TEST(RainStreaks, TheRainStaysRoundTheCameraAsItFalls) {
    HeadlessRunner run;
    GameObject* eye = nullptr;
    RainStreaks* rain = nullptr;
    run.registerScene("Rain", 0, [&](Scene& scene) {
        eye = &scene.createGameObject("Camera");
        eye->setTag("MainCamera");
        eye->addComponent<Camera>();
        rain = &buildRain();
    });
    run.loadScene("Rain");
    const GameObject& root = rain->gameObject();
    const Transform& upper = root.find("Rain above")->transform();
    const Transform& lower = root.find("Rain below")->transform();
    for (const glm::vec3 at : {glm::vec3(0, 5, 0), glm::vec3(300, 12, -80), glm::vec3(-40, 3, 900)}) {
        eye->transform().setPosition(at);
        for (int frame = 0; frame < 90; ++frame) {
            run.step();
            SCOPED_TRACE(frame);
            EXPECT_NEAR(lower.position().x, at.x, 1e-3f);
            EXPECT_NEAR(upper.position().z, at.z, 1e-3f);
            EXPECT_NEAR(upper.position().y - lower.position().y, RainStreaks::kBoxHeight, 1e-3f);
            EXPECT_LE(lower.position().y, at.y - RainStreaks::kBoxHeight * 0.5f + 1e-3f);
            EXPECT_GE(upper.position().y + RainStreaks::kBoxHeight,
                      at.y + RainStreaks::kBoxHeight * 0.5f - 1e-3f);
        }
    }
}

}  // namespace
}  // namespace rg
