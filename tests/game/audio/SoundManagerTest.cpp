// The sound manager: music by scene and option, the click on every newly selected button and the
// named buttons' own sounds, the effect guard, and the "audio" option silencing every effect.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Folders.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Resources.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/audio/SoundManager.h"
#include "game/control/GlobalGameController.h"
#include "game/sounds/SoundPaths.h"
#include "tests/engine/core/TempFolder.h"

namespace rg {
namespace {

using namespace soundpaths;

constexpr const char* kButtons[] = {"Play",         "Back",        "ButtonMore",
                                    "Start Button", "ButtonShoot", "ButtonZoom"};

// A scene of every button the manager knows by name, an ordinary one or two, and a label.
void buttonsScene(Scene&) {
    createGameObject("EventSystem").addComponent<EventSystem>();
    // Bare buttons without image or canvas are enough, since the tests select them through the
    // event system and never touch the screen.
    for (const char* name : kButtons) createGameObject(name).addComponent<Button>();
    createGameObject("Label");
}

class SoundManagerTest : public ::testing::Test {
  protected:
    SoundManagerTest() {
        // The sounds the build made: the manager loads the real clips.
        std::string error;
        // EXPECT and not ASSERT, because a fatal assertion returns from its function and
        // GoogleTest does not allow that in a constructor.
        EXPECT_TRUE(Folders::configure((std::filesystem::path(RAILGUARD_BINARY_DIR) / "content").string(),
                                       saves.path(), error))
            << error;
        Settings::instance().reopen({});  // no options set: both read as off
        Resources::clear();
        audio::useBackend(std::make_unique<SimulatedAudioBackend>());
        AudioListener::setVolume(1.f);
        installUi(run.engine());
        // Only the start-up scene creates a manager. It lives on through later loads, so the other
        // two scenes rely on IntroScene having been loaded before them.
        run.registerScene("IntroScene", 0, [](Scene& scene) {
            createGameObject("SoundManager").addComponent<SoundManager>();
            buttonsScene(scene);
        });
        run.registerScene("MainMenu", 1, buttonsScene);
        run.registerScene("DinoIsland", 2, buttonsScene);
    }
    ~SoundManagerTest() override {
        // Some tests slow the game down, and a failed ASSERT can leave them before they restore
        // the scale.
        Time::setTimeScale(1.f);
        Settings::instance().reopen({});
        Resources::clear();
    }

    // The game started (the manager is made in the start-up scene), then `scene` loaded and run
    // for a frame.
    SoundManager& startIn(const char* scene) {
        // Tests call this several times on one runner. The first manager then stays and the copy
        // made by the reloaded start-up scene goes, so fields set on the manager carry over from
        // one case to the next.
        run.loadScene("IntroScene");
        if (std::string(scene) != "IntroScene") run.loadScene(scene);
        run.step();
        return manager();
    }
    SoundManager& manager() { return SoundManager::Instance(); }
    SimulatedAudioBackend& backend() { return *audio::simulated(); }
    void option(const char* key, int value) { Settings::instance().setInt(key, value); }
    void options(int music, int audio) {
        option("music", music);
        option("audio", audio);
    }
    // Selects the object as a press would, and runs the frame that notices it.
    void select(const char* name) {
        // The name must exist in the current scene. An unknown one would select nothing, which
        // sounds the same as a button that is meant to be silent.
        EventSystem::current()->setSelectedGameObject(run.find(name));
        run.step();
    }
    // Lets the effect guard of the last click run out.
    void pastTheGuard() { run.advanceSeconds(SoundManager::kEffectGuardSeconds + 0.05, TimeBase::Real); }
    int played(std::string_view path) { return backend().startCount(path); }
    // The clip the effects source is playing now, if any.
    std::optional<std::string> effectPlaying() {
        // A source that has finished or has no clip counts as silence, so callers can compare
        // value_or("") with an empty expected path.
        const AudioSource* source = manager().efxSource.get();
        if (!source || !source->isPlaying() || !source->clip()) return std::nullopt;
        return source->clip()->path();
    }

    // Declared before the runner, so it is destroyed after it and the save folder's object
    // outlives the engine.
    testing::TempFolder saves;
    HeadlessRunner run;
};

TEST_F(SoundManagerTest, MusicFollowsTheSceneAndTheMusicOption) {
    struct Case {
        const char* scene;
        std::optional<int> music;  // nullopt: the option was never stored
        std::string_view playing;  // empty: silence
        float volume;
    };
    const Case cases[] = {
        {"IntroScene", std::nullopt, "", 1.f}, {"IntroScene", 0, "", 1.f},
        {"IntroScene", 1, kMenuMusic, 1.f},  // the start-up screen plays the menu theme as it comes
        {"MainMenu", std::nullopt, "", 1.f},   {"MainMenu", 0, "", 1.f},
        {"MainMenu", 1, kMenuMusic, 1.f},      {"DinoIsland", std::nullopt, "", 0.5f},
        {"DinoIsland", 0, "", 0.5f},           {"DinoIsland", 1, kMissionMusic, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " music=" + (c.music ? std::to_string(*c.music) : "absent"));
        // Clears the option stored by the case before; without this an "absent" case would read
        // the last value set.
        Settings::instance().reopen({});
        if (c.music) option("music", *c.music);
        audio::useBackend(std::make_unique<SimulatedAudioBackend>());
        SoundManager& sound = startIn(c.scene);
        run.step(30);
        const std::vector<SimulatedAudioBackend::Record> now = backend().playing();
        if (c.playing.empty()) {
            EXPECT_TRUE(now.empty());
        } else {
            // Fatal, because the next lines index the first record.
            ASSERT_EQ(now.size(), 1u);
            EXPECT_EQ(now[0].clipPath, c.playing);
            EXPECT_TRUE(now[0].loop);
        }
        // Checked for the silent cases too: a mission sets the music source to 0.5 even when no
        // music starts.
        EXPECT_FLOAT_EQ(sound.musicSource->volume(), c.volume);
    }
}

TEST_F(SoundManagerTest, MusicSwitchedOffStopsOnTheNextFrame) {
    option("music", 1);
    startIn("MainMenu");
    ASSERT_TRUE(backend().isPlayingClip(kMenuMusic));
    option("music", 0);
    // One frame is enough, so the manager must look at the option while running and not just when
    // a scene loads.
    run.step();
    EXPECT_TRUE(backend().playing().empty());
}

TEST_F(SoundManagerTest, MusicSwitchedOnInAMissionBringsTheMenuThemeNotTheMissions) {
    option("music", 0);
    // Music is off while the mission loads, which is the moment a scene picks its clip. Switching
    // the option on later does not repeat that choice, yet the volume of 0.5 shows that the load
    // did set the mission's loudness.
    SoundManager& sound = startIn("DinoIsland");
    run.step(10);
    option("music", 1);
    run.step();
    EXPECT_TRUE(backend().isPlayingClip(kMenuMusic));
    EXPECT_EQ(played(kMissionMusic), 0) << "the mission chose its music while music was off";
    EXPECT_FLOAT_EQ(sound.musicSource->volume(), 0.5f);
}

TEST_F(SoundManagerTest, EachSceneChoosesItsMusicOnceAndTheListenerFollows) {
    option("music", 1);
    SoundManager& sound = startIn("MainMenu");
    ASSERT_TRUE(sound.isPlaying);
    EXPECT_EQ(sound.soundState, SoundState::MainMenu);
    EXPECT_TRUE(sound.getComponent<AudioListener>()->enabled());

    run.loadScene("DinoIsland");
    // Checked before any frame runs: the load itself clears isPlaying and changes the state, and
    // the music starts in the frames that follow.
    EXPECT_FALSE(sound.isPlaying);
    EXPECT_EQ(sound.soundState, SoundState::InGame);
    run.step(5);
    EXPECT_TRUE(backend().isPlayingClip(kMissionMusic));
    EXPECT_FALSE(backend().isPlayingClip(kMenuMusic));
    // Five frames have passed, so a count of 1 shows that the clip is started once and not again
    // in each frame.
    EXPECT_EQ(played(kMissionMusic), 1);
    EXPECT_FALSE(sound.getComponent<AudioListener>()->enabled()) << "a mission hears through its camera";

    run.loadScene("MainMenu");
    run.step();
    EXPECT_TRUE(backend().isPlayingClip(kMenuMusic));
    EXPECT_TRUE(sound.getComponent<AudioListener>()->enabled());

    run.loadScene("IntroScene");
    run.step();
    EXPECT_EQ(sound.soundState, SoundState::NULL_STATE);
    // The listener was on in the menu just before, so "as it was" means enabled here.
    EXPECT_TRUE(sound.getComponent<AudioListener>()->enabled()) << "the start-up scene leaves it as it was";
}

TEST_F(SoundManagerTest, EveryNewlySelectedButtonMakesItsSound) {
    struct Case {
        const char* scene;
        const char* selected;
        std::string_view sound;  // empty: none
    };
    const Case cases[] = {
        {"MainMenu", "Play", kButtonClick},
        {"MainMenu", "ButtonMore", kCashRegister},
        {"DinoIsland", "ButtonMore", kCashRegister},
        {"IntroScene", "ButtonMore", kButtonClick},  // the money button is special only in menus and missions
        {"DinoIsland", "Start Button", kMissionStartJingle},
        {"IntroScene", "Start Button", kButtonClick},
        {"DinoIsland", "ButtonShoot", ""},
        {"DinoIsland", "ButtonZoom", ""},
        {"MainMenu", "Label", ""},  // selected, but no button
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " / " + c.selected);
        audio::useBackend(std::make_unique<SimulatedAudioBackend>());
        // Options go in before the scene loads, since music is chosen there. With music off the
        // backend's history holds effects alone, so its size can be checked exactly.
        options(0, 1);
        // Neighbouring cases select a button of the same name and still expect a sound. After a
        // scene change the button must count as newly selected, so a check by name alone would
        // break this.
        startIn(c.scene);
        pastTheGuard();
        select(c.selected);
        EXPECT_EQ(effectPlaying().value_or(""), c.sound);
        // The history catches what effectPlaying() cannot: a plain click started in addition to
        // the button's own sound.
        EXPECT_EQ(backend().history().size(), c.sound.empty() ? 0u : 1u);
    }
}

TEST_F(SoundManagerTest, TheMoneyButtonLeavesEveryLaterEffectAtSevenTenths) {
    options(0, 1);
    SoundManager& sound = startIn("MainMenu");
    pastTheGuard();
    select("ButtonMore");
    pastTheGuard();
    select("Play");
    // Played straight after a click with no wait, and still expected as the third record: the
    // one-shot is not held back by the effect guard.
    sound.PlaySFXOneShot(sound.moneySound);
    ASSERT_EQ(backend().history().size(), 3u);
    // The ordinary click and the one-shot come out at 0.7 as well, because the money button's
    // volume stays on the effects source.
    for (const SimulatedAudioBackend::Record& record : backend().history()) {
        SCOPED_TRACE(record.clipPath);
        EXPECT_FLOAT_EQ(record.volume, 0.7f);
    }
}

TEST_F(SoundManagerTest, ClicksWithinThreeTenthsOfASecondOfTheLastAreDroppedInRealTime) {
    // Under a message hold the game crawls at 0.001: the guard still counts real seconds, so
    // the player's taps on the message are heard.
    for (float timeScale : {1.f, 0.001f}) {
        SCOPED_TRACE(timeScale);
        audio::useBackend(std::make_unique<SimulatedAudioBackend>());
        options(0, 1);
        startIn("MainMenu");
        // At 0.001 the 0.35 s below are only 0.00035 s of game time, so a guard that counted game
        // time would swallow the third selection.
        Time::setTimeScale(timeScale);
        pastTheGuard();
        select("Play");
        run.advanceSeconds(0.2, TimeBase::Real);
        // Dropped, but it still matters twice. It must not restart the guard, or only 0.15 s would
        // have passed at the next selection; and it must be remembered as the last button seen, or
        // Play would count as unchanged and stay silent.
        select("Back");
        EXPECT_EQ(played(kButtonClick), 1) << "0.2 s after the first: silent";
        run.advanceSeconds(0.15, TimeBase::Real);
        select("Play");
        EXPECT_EQ(played(kButtonClick), 2) << "0.35 s after the last click that sounded";
        // Back to normal before the next pass loads its scenes.
        Time::setTimeScale(1.f);
    }
}

TEST_F(SoundManagerTest, TheSameButtonSelectedAgainStaysSilent) {
    options(0, 1);
    startIn("MainMenu");
    pastTheGuard();
    select("Play");
    pastTheGuard();
    select("Play");
    EXPECT_EQ(played(kButtonClick), 1) << "still selected: nothing changed";
    // Clearing the selection makes no sound and does not make the manager forget Play. Another
    // button has to be selected in between before Play can click again.
    EventSystem::current()->setSelectedGameObject(nullptr);
    run.step();
    pastTheGuard();
    select("Play");
    EXPECT_EQ(played(kButtonClick), 1) << "the last one seen was this button";
    pastTheGuard();
    select("Back");
    EXPECT_EQ(played(kButtonClick), 2);
}

TEST_F(SoundManagerTest, AButtonThatHidesItselfWhenPressedStillClicks) {
    options(0, 1);
    startIn("MainMenu");
    pastTheGuard();
    GameObject* play = run.find("Play");
    // Done by hand instead of with select(), which would run a frame before the button is hidden.
    // Here the manager first sees the selection when its object is already inactive.
    EventSystem::current()->setSelectedGameObject(play);
    play->setActive(false);  // its window closed in the same frame
    run.step();
    EXPECT_EQ(played(kButtonClick), 1);
}

TEST_F(SoundManagerTest, StartButtonInTheMenuSoundsOnlyForAMissionThatCanStart) {
    struct Case {
        const char* what;
        std::int32_t energy;
        bool carMission;
        std::optional<bool> requirementsMet;  // nullopt: the missions window set no handler
        bool sounds;
    };
    // The mission below costs 5 energy, so 10 is enough and 2 is not. Energy is required of both
    // kinds of mission; the handler's answer counts only for those without a vehicle, where a
    // missing handler means no.
    const Case cases[] = {
        {"requirements met", 10, false, true, true},
        {"requirements not met", 10, false, false, false},
        {"no missions window to ask", 10, false, std::nullopt, false},
        {"a vehicle mission asks no rifle requirements", 10, true, std::nullopt, true},
        {"too little energy", 2, false, true, false},
        {"too little energy for a vehicle mission", 2, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        audio::useBackend(std::make_unique<SimulatedAudioBackend>());
        options(0, 1);
        SoundManager& sound = startIn("MainMenu");
        GlobalGameController& controller = GlobalGameController::Instance();
        auto mission = std::make_shared<LevelModel>();
        mission->energyRequired = 5;
        mission->isCarLevel = c.carMission;
        controller.selectedLevel = mission;
        controller.currentEnergy = c.energy;
        // The manager is the same one in each pass, so the handler of the case before has to be
        // removed for the case that expects none.
        sound.areRequirementsMet = nullptr;
        if (c.requirementsMet) sound.areRequirementsMet = [met = *c.requirementsMet] { return met; };
        pastTheGuard();
        select("Start Button");
        EXPECT_EQ(played(kMenuStartJingle), c.sounds ? 1 : 0);
        // A refused start is fully silent: the button does not fall back to the ordinary click.
        EXPECT_EQ(backend().history().size(), c.sounds ? 1u : 0u) << "and no click instead";
    }
}

TEST_F(SoundManagerTest, AudioOffSilencesEveryEffectTheCarHitIncluded) {
    struct Case {
        const char* what;
        void (*play)(SoundManager&);
    };
    // Four separate ways into the effects, each called directly so that no button logic can hide a
    // missing check of the option.
    const Case cases[] = {
        {"PlaySfx", [](SoundManager& s) { s.PlaySfx(s.buttonClick); }},
        {"PlaySfxRaw", [](SoundManager& s) { s.PlaySfxRaw(s.afterStartMenu); }},
        {"PlaySFXOneShot", [](SoundManager& s) { s.PlaySFXOneShot(s.moneySound); }},
        {"playCarHit", [](SoundManager& s) { s.playCarHit(); }},
    };
    // The pass with audio on shows that each call really makes one sound, so the empty history
    // with audio off is due to the option.
    for (int audio : {0, 1}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " audio=" + std::to_string(audio));
            audio::useBackend(std::make_unique<SimulatedAudioBackend>());
            options(0, audio);
            SoundManager& sound = startIn("DinoIsland");
            pastTheGuard();
            c.play(sound);
            EXPECT_EQ(backend().history().size(), audio == 1 ? 1u : 0u);
        }
    }
    if (HasFailure()) return;
    audio::useBackend(std::make_unique<SimulatedAudioBackend>());
    options(0, 0);
    startIn("MainMenu");
    pastTheGuard();
    select("ButtonMore");
    EXPECT_TRUE(backend().history().empty()) << "and no button clicks";
}

TEST_F(SoundManagerTest, EffectsCanBeStoppedAtOnceOrAfterAWaitInGameTime) {
    options(1, 1);
    SoundManager& sound = startIn("MainMenu");
    sound.PlaySfxRaw(sound.gameWin);
    // The wait is a routine on the manager, so it moves on only as frames run.
    sound.startRoutine(sound.StopEfxSource(1.f));
    Time::setTimeScale(0.5f);
    run.advanceSeconds(1.5, TimeBase::Real);  // 0.75 s of game time
    EXPECT_TRUE(backend().isPlayingClip(kWinSting));
    // Without a time base this counts game time: 0.75 + 0.3 = 1.05 s, just past the wait of 1 s.
    // Counted in real time it would add 0.15 and the sting would still be playing.
    run.advanceSeconds(0.3);
    EXPECT_FALSE(backend().isPlayingClip(kWinSting));
    EXPECT_TRUE(backend().isPlayingClip(kMenuMusic)) << "only the effects stop";

    sound.PlaySfxRaw(sound.gameLose);
    // Unlike the routine above, this stops the music too, and at once: no frame runs before the
    // check.
    sound.StopPlayingAll();
    EXPECT_TRUE(backend().playing().empty());
}

TEST_F(SoundManagerTest, TheSceneDumpShowsWhatPlaysAndHowLoud) {
    options(1, 1);
    SoundManager& sound = startIn("DinoIsland");
    pastTheGuard();
    // Selected for its side effect on the loudness: it accounts for the effectsVolume of 0.7 in
    // the expected text.
    select("ButtonMore");
    EXPECT_EQ(
        sound.describe(),
        "state=InGame isPlaying=true music=\"InGame Sounds/GamePlay\" musicPlaying=true musicVolume=0.5 "
        "effects=\"UI_Sounds/sfx_Button Cash 1\" effectsVolume=0.7");
}

TEST_F(SoundManagerTest, ItsObjectCarriesBothSourcesAndAListenerAndASecondCopyLeaves) {
    SoundManager& sound = startIn("MainMenu");
    ASSERT_TRUE(sound.efxSource && sound.musicSource);
    // Two sources are needed because music loops at its own volume while effects come and go;
    // sharing one would let a click replace the music.
    EXPECT_NE(sound.efxSource.get(), sound.musicSource.get());
    EXPECT_TRUE(sound.musicSource->loop());
    EXPECT_FALSE(sound.efxSource->loop());
    EXPECT_NE(sound.getComponent<AudioListener>(), nullptr);
    EXPECT_TRUE(sound.menuMusic && sound.cityMusic && sound.buttonClick && sound.moneySound &&
                sound.afterStartMenu && sound.afterStartIngame && sound.zoomSound && sound.carHitBuilding &&
                sound.bulletFleshHit && sound.gameWin && sound.gameLose && sound.bulletFly);

    run.loadScene("IntroScene");  // its own manager is a duplicate now
    // The copy needs no more than this frame to go. The first manager must be the one that stays,
    // since it holds the state carried between scenes.
    run.step();
    EXPECT_EQ(&SoundManager::Instance(), &sound);
    EXPECT_EQ(findObjectsOfType<SoundManager>().size(), 1u);
}

}  // namespace
}  // namespace rg
