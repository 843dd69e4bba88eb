// The options for play, from the options pop-up's rows to the sniper's aim in the next mission.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/input/InputInjector.h"
#include "game/control/MissionOptions.h"
#include "kits/character/CharacterMotor.h"
#include "kits/character/PlayerInput.h"
#include "tests/scenes/MissionSceneFixture.h"

namespace rg {
namespace {

using PlayOptions = MissionSceneFixture;

const std::string kPopup = "MainMenu/Canvas/Options Pop-up/Panel/";

TEST_F(PlayOptions, ThePopUpsRowsStoreTheKillCamTheInvertedLookAndTheAimSpeeds) {
    reachTheMainMenu();
    tap("MainMenu/Canvas/Main Menu/Corner/Options");
    advance(1.0);  // popped into place
    EXPECT_EQ(textAt(kPopup + "Mouse Aim/Value"), "1.00");
    EXPECT_EQ(Settings::instance().getInt(MissionOptions::kKillCamKey), 1) << "on from the first run";

    // Two steps up from 1.00 must show 1.50, and the same number must already be in the settings
    // without the pop-up being closed.
    tap(kPopup + "Mouse Aim/Faster");
    tap(kPopup + "Mouse Aim/Faster");
    EXPECT_EQ(textAt(kPopup + "Mouse Aim/Value"), "1.50");
    EXPECT_FLOAT_EQ(Settings::instance().getFloat(MissionOptions::kMouseSensitivityKey), 1.5f);
    for (int i = 0; i < 5; ++i) tap(kPopup + "Touch Aim/Slower");
    EXPECT_EQ(textAt(kPopup + "Touch Aim/Value"), "0.25") << "it stops at its slowest";
    tap(kPopup + "Kill Cam/No");
    tap(kPopup + "Invert Look/Yes");
    // Reading back through MissionOptions instead of key by key also proves that the rows write
    // the keys and the form this reader expects.
    const MissionOptions stored = MissionOptions::read(Settings::instance());
    EXPECT_FALSE(stored.killCam);
    EXPECT_TRUE(stored.invertVertical);
    EXPECT_FLOAT_EQ(stored.touchSensitivity, 0.25f);
}

TEST_F(PlayOptions, TheMissionTurnsTheAimByTheStoredSpeedAndInvertsItWhenAsked) {
    struct Case {
        float speed;
        bool invert;
    };
    for (const Case& c : {Case{1.0f, false}, Case{2.0f, true}}) {
        SCOPED_TRACE(::testing::Message() << c.speed << (c.invert ? " inverted" : ""));
        // The options are stored while a mission is already running, and the scene is then loaded
        // again, so the checks below see what the new mission read from the settings.
        playMission();
        Settings::instance().setFloat(MissionOptions::kMouseSensitivityKey, c.speed);
        Settings::instance().setInt(MissionOptions::kInvertVerticalKey, c.invert ? 1 : 0);
        ASSERT_TRUE(SceneManager::loadScene("DinoIsland"));  // the options count from the next mission
        run().step(2);
        readTheBriefing();
        run().step(2);
        // The components are looked up after the load, in each case anew, because loading a scene
        // replaces its objects and references from the case before would dangle.
        PlayerInput& input = *object("DinoIsland/Canvas/Controls").getComponent<PlayerInput>();
        EXPECT_EQ(input.mouseSensitivity, c.speed);
        CharacterMotor& motor = *object("DinoIsland/Player").getComponent<CharacterMotor>();
        const float yaw = motor.aimYaw(), pitch = motor.aimPitch();
        InputInjector::moveMouseBy({40.0f, -20.0f});  // right and up
        run().step(2);
        // At speed 2 the 40 pixels to the right must add 80 times mouseDegreesPerPixel to the yaw.
        // The 20 pixels up add 40 times it to the pitch, or take that away when inverted;
        // inverting leaves the yaw alone.
        const float rate = input.mouseDegreesPerPixel * c.speed;
        EXPECT_NEAR(motor.aimYaw(), yaw + 40.0f * rate, 0.01f);
        EXPECT_NEAR(motor.aimPitch(), pitch + (c.invert ? -20.0f : 20.0f) * rate, 0.01f);
    }
}

}  // namespace
}  // namespace rg
