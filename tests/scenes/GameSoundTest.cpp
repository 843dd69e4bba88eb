// The game's sound as the player hears it from the first start: the menu theme from the start-up
// screen on, a click on the consent answer, and the theme carried on into the main menu.
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Settings.h"
#include "game/audio/SoundManager.h"
#include "game/control/GDPRDialogue.h"
#include "game/sounds/SoundPaths.h"
#include "tests/scenes/BootFixture.h"

namespace rg {
namespace {

// Each engine starts on a fresh simulated backend, so the game's engine's is the one to ask.
class GameSoundTest : public BootFixture {
  protected:
    SimulatedAudioBackend& backend() { return *audio::simulated(); }
};

TEST_F(GameSoundTest, TheFirstRunPlaysTheMenuThemeAndClicksTheAnswer) {
    startGame();
    advance(0.5);
    EXPECT_TRUE(backend().isPlayingClip(soundpaths::kMenuMusic)) << "the first run switches music on";
    EXPECT_TRUE(AudioListener::anyListening());

    tap("IntroScene/Canvas/Consent Panel/Agree");
    EXPECT_EQ(backend().startCount(soundpaths::kButtonClick), 1) << "the button hid its panel, yet it clicks";

    advance(GDPRDialogue::kSceneChangeDelay + 0.2);
    ASSERT_EQ(activeSceneName(), "MainMenu");
    const SoundManager& sound = SoundManager::Instance();
    EXPECT_EQ(sound.soundState, SoundState::MainMenu);
    EXPECT_TRUE(backend().isPlayingClip(soundpaths::kMenuMusic));
    EXPECT_FLOAT_EQ(sound.musicSource->volume(), 1.f);
    EXPECT_TRUE(AudioListener::anyListening());

    Settings::instance().setInt("music", 0);  // as the options pop-up stores it
    advance(0.1);
    EXPECT_TRUE(backend().playing().empty());
}

}  // namespace
}  // namespace rg
