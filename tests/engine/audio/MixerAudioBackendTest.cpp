/*
 * Runs the same fixture against MixerAudioBackend instead of the simulated backend. SetUp swaps
 * the backend after the fixture has been built and skips the test where no driver opens. One test
 * goes through an AudioSource, the other starts voices on the backend directly.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <cstdlib>
#include <vector>

#include "tests/engine/audio/AudioFixture.h"

namespace rg {
namespace {

// SDL's dummy driver consumes sound like a device would, without one: the real mixer code runs.
class MixerBackend : public testing::AudioFixture {
  protected:
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        auto opened = MixerAudioBackend::open(error);
        if (!opened) GTEST_SKIP() << "no SDL audio driver: " << error;
        // Keep the raw pointer before the move: ownership passes to the audio module, and the
        // pointer must not be used after TearDown replaces the backend.
        mixer = opened.get();
        audio::useBackend(std::move(opened));
    }
    void TearDown() override { audio::useBackend(nullptr); }

    MixerAudioBackend* mixer = nullptr;
};

TEST_F(MixerBackend, PlaysLoopsAndStopsClipsOnChannels) {
    // Confirms the swap took place. The fixture's backend() cannot be used in these tests.
    EXPECT_EQ(audio::simulated(), nullptr);
    source.setClip(AudioClip::load("Sounds/theme"));
    source.setLoop(true);
    source.play();
    source.playOneShot(AudioClip::load("Sounds/click"));
    source.playOneShot(AudioClip::load("Sounds/roar"));  // decoded by the mixer itself
    // Zero is the id of no voice; a successful start returns something else.
    EXPECT_EQ(mixer->isPlaying(0), false);
    EXPECT_TRUE(source.isPlaying());
    runFor(0.5);
    EXPECT_NEAR(source.time(), 0.5f, 1e-3f);
    source.setVolume(0.5f);
    source.stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(MixerBackend, ManySoundsAtOnceGetMoreChannels) {
    std::shared_ptr<const AudioClip> theme = AudioClip::load("Sounds/theme");
    std::vector<VoiceId> voices;
    // Looping keeps all 40 voices alive until they are checked, so none can free its channel by
    // running out.
    for (int i = 0; i < 40; ++i) voices.push_back(mixer->start(theme, 1.f, true));
    for (VoiceId voice : voices) {
        EXPECT_NE(voice, 0u);
        EXPECT_TRUE(mixer->isPlaying(voice));
    }
    mixer->stop(voices.front());
    EXPECT_FALSE(mixer->isPlaying(voices.front()));
    EXPECT_TRUE(mixer->isPlaying(voices.back()));
}

}  // namespace
}  // namespace rg
