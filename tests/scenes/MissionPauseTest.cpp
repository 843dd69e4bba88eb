// A paused mission stands still, and nothing of the player's controls reaches the sniper while a
// menu, a message or an advert stands over the play: the mouse is let go, the aim holds, the rifle
// neither fires nor zooms. Escape pauses and resumes.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SystemActions.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "game/mission/DinoAI.h"
#include "game/mission/GameManager.h"
#include "game/mission/GamePlayUIManager.h"
#include "kits/ads/AdsService.h"
#include "kits/character/CharacterMotor.h"
#include "kits/character/PlayerInput.h"
#include "kits/character/SniperRifle.h"
#include "tests/scenes/MissionSceneFixture.h"

namespace rg {
namespace {

const std::string kCanvas = "DinoIsland/Canvas/";

class MissionPause : public MissionSceneFixture {
  protected:
    // The scene's object tree with every component's state, without the header's times.
    std::string sceneState() {
        std::ostringstream out;
        run().dump(out);
        const std::string dump = out.str();
        return dump.substr(dump.find('\n') + 1);
    }
    // The first line where two states differ, with its number; empty when they are the same.
    static std::string firstDifference(const std::string& a, const std::string& b) {
        std::istringstream left(a), right(b);
        std::string l, r;
        for (int line = 1;; ++line) {
            const bool moreLeft = static_cast<bool>(std::getline(left, l));
            const bool moreRight = static_cast<bool>(std::getline(right, r));
            if (!moreLeft && !moreRight) return {};
            if (moreLeft != moreRight || l != r)
                return "line " + std::to_string(line) + ": \"" + l + "\" became \"" + r + "\"";
        }
    }
    bool paused() { return object(kCanvas + "Pause Menu").activeSelf() && game().isPaused; }
    GamePlayUIManager& ui() { return *GamePlayUIManager::instance(); }
    CharacterMotor& motor() { return *object("DinoIsland/Player").getComponent<CharacterMotor>(); }
    SniperRifle& rifle() { return *object("DinoIsland/Player").getComponent<SniperRifle>(); }
    PlayerInput& input() { return *object(kCanvas + "Controls").getComponent<PlayerInput>(); }
};

TEST_F(MissionPause, AMinuteOfPauseChangesNothingAndTheMissionGoesOnWhenResumed) {
    playMission();
    readTheBriefing();
    ASSERT_TRUE(runUntil(20.0, [] { return findObjectsOfType<DinoAI>().size() >= 2; }));
    advance(2.0);  // the dinosaurs on their way, the scenery streaming past

    backAction().invoke();  // Escape
    run().step();
    ASSERT_TRUE(paused());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    const double at = Time::timeAsDouble();
    const std::string before = sceneState();
    run().advanceSeconds(60.0, TimeBase::Real);
    EXPECT_EQ(Time::timeAsDouble(), at);
    EXPECT_EQ(firstDifference(before, sceneState()), "") << "no health, position, wave, timer or label moved";

    // The menu answers on real time: Escape again resumes, and the mission runs on.
    backAction().invoke();
    run().step();
    EXPECT_FALSE(paused());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    advance(1.0);
    EXPECT_NE(firstDifference(before, sceneState()), "");
}

TEST_F(MissionPause, EscapePausesOnlyWhereThePauseControlWouldAndResumesFromThePause) {
    playMission();
    backAction().invoke();  // the cut scene: no pause control on screen
    run().step();
    EXPECT_FALSE(paused()) << "in the cut scene";
    watchTheCutScene();
    ASSERT_TRUE(runUntil(5.0, [&] { return object(kCanvas + "Message").activeSelf(); }));
    backAction().invoke();
    run().step();
    EXPECT_FALSE(paused()) << "over the briefing";
    tap(kCanvas + "Message/Panel/OK");

    for (int press = 1; press <= 4; ++press) {
        backAction().invoke();
        run().step();
        EXPECT_EQ(paused(), press % 2 == 1) << "press " << press;
    }
    game().LevelEndEvent(false);
    run().step();
    backAction().invoke();
    run().step();
    EXPECT_FALSE(paused()) << "over the failure menu";
}

// What stands over the play in each case, put up as the game puts it up.
struct Overlay {
    const char* what;
    std::function<void()> show;
};

TEST_F(MissionPause, UnderEveryMenuTheMouseIsFreeAndNothingReachesTheSniper) {
    const Overlay overlays[] = {
        {"the pause menu", [] { backAction().invoke(); }},
        {"a message",
         [] {
             GamePlayUIManager::instance()->ShowMessage("Sorry Honey", "No Video Ads Available", false,
                                                        nullptr);
         }},
        {"the success menu", [] { GameManager::instance()->LevelEndEvent(true); }},
        {"the failure menu", [] { GameManager::instance()->LevelEndEvent(false); }},
        {"the request to rate", [] { GamePlayUIManager::instance()->rateUsPop->setActive(true); }},
        {"an advert",
         [] {
             AdsService& ads = *AdsService::sharedInstance();
             ads.initialise(false);
             ads.showInterstitial(0);
         }},
    };
    for (const Overlay& overlay : overlays) {
        SCOPED_TRACE(overlay.what);
        playMission();
        readTheBriefing();
        run().step(2);
        ASSERT_TRUE(input().capturesMouse()) << "the view has the aim";
        ASSERT_TRUE(Input::relativeMouseMode());

        overlay.show();
        run().step(2);
        EXPECT_TRUE(ui().menuShown());
        EXPECT_FALSE(Input::relativeMouseMode()) << "the pointer is back for the menu's buttons";
        EXPECT_NE(input().describe().find("captured=false held=true"), std::string::npos)
            << input().describe();

        const float yaw = motor().aimYaw(), pitch = motor().aimPitch();
        const int rounds = rifle().feedback().ammoInClip;
        const glm::vec3 standing = motor().transform().position();
        InputInjector::moveMouseBy({300.0f, 120.0f});
        InputInjector::moveMouse({900.0f, 200.0f});
        run().step();
        InputInjector::moveMouse({1100.0f, 500.0f});
        InputInjector::drag({1500.0f, 600.0f}, {1000.0f, 300.0f}, 0.2f);  // across the aim pad
        InputInjector::holdKey(Key::W, 0.5f);
        run().step();
        // The clicks off the menu's panel, on its dimmed screen.
        InputInjector::moveMouse({60.0f, 700.0f});
        run().step();
        InputInjector::holdMouseButton(MouseButton::Right, 0.0f);
        run().step(2);
        InputInjector::holdMouseButton(MouseButton::Left, 0.0f);
        run().advanceSeconds(0.6, TimeBase::Real);
        EXPECT_EQ(motor().aimYaw(), yaw);
        EXPECT_EQ(motor().aimPitch(), pitch);
        EXPECT_FALSE(rifle().scoped()) << "a right click behind the menu opens no scope";
        EXPECT_EQ(rifle().feedback().ammoInClip, rounds) << "no shot";
        EXPECT_EQ(motor().transform().position(), standing) << "no step";
    }
}

TEST_F(MissionPause, WhileTheViewHasTheAimTheCapturedMouseTurnsFiresAndZooms) {
    playMission();
    readTheBriefing();
    run().step(2);
    ASSERT_TRUE(Input::relativeMouseMode());
    const float yaw = motor().aimYaw(), pitch = motor().aimPitch();
    InputInjector::moveMouseBy({200.0f, -100.0f});  // right and up
    run().step(2);
    EXPECT_NEAR(motor().aimYaw(), yaw + 200.0f * input().mouseDegreesPerPixel, 0.01f);
    EXPECT_NEAR(motor().aimPitch(), pitch + 100.0f * input().mouseDegreesPerPixel, 0.01f);

    const int rounds = rifle().feedback().ammoInClip;
    InputInjector::holdMouseButton(MouseButton::Left, 0.0f);
    run().step(3);
    EXPECT_EQ(rifle().feedback().ammoInClip, rounds - 1);
    InputInjector::holdMouseButton(MouseButton::Right, 0.0f);
    run().step(3);
    EXPECT_TRUE(rifle().scoped());
}

}  // namespace
}  // namespace rg
