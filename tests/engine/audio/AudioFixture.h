// AudioFixture: a content folder with a few tones, a fresh simulated backend, a headless engine,
// a listener and an object carrying a source.
#pragma once

#include <cmath>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Folders.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Resources.h"
#include "tests/engine/audio/SineOgg.h"
#include "tests/engine/audio/SineWav.h"
#include "tests/engine/core/TempFolder.h"

namespace rg::testing {

// Members are built in declaration order before the constructor body runs, so speaker must stay
// above source, which is added to it. The listener component is added last, once the backend is in
// place.
class AudioFixture : public ::testing::Test {
  protected:
    AudioFixture() {
        std::filesystem::create_directories(folder / "Resources/Sounds");
        TempFolder::write(folder / "Resources/Sounds/click.wav", sineWav(0.25));
        TempFolder::write(folder / "Resources/Sounds/theme.wav", sineWav(2.0, 11025, 2));
        TempFolder::write(folder / "Resources/Sounds/broken.wav", "RIFF nonsense");
        TempFolder::write(folder / "Resources/Sounds/roar.ogg", sineOgg(1.5));
        std::string error;
        // Uses EXPECT because fatal gtest assertions cannot be used in a constructor.
        EXPECT_TRUE(Folders::configure(folder.path().string(), folder / "save", error)) << error;
        // Clips are shared per path, and each test writes its own folder, so clips cached by an
        // earlier test must go.
        Resources::clear();
        audio::useBackend(std::make_unique<SimulatedAudioBackend>());
        // Volume and pause are static, so a value set by one test would otherwise reach the next.
        AudioListener::setVolume(1.f);
        AudioListener::setPaused(false);
        listenerObject.addComponent<AudioListener>();
    }
    ~AudioFixture() override { Resources::clear(); }

    // Valid only while the simulated backend is installed; simulated() returns null under another
    // one.
    SimulatedAudioBackend& backend() { return *audio::simulated(); }
    // Rounds to the nearest whole number of frames, so a quotient just below an integer does not
    // lose a frame.
    void runFor(double seconds) {
        run.step(static_cast<int>(std::lround(seconds / HeadlessRunner::frameSeconds)));
    }

    TempFolder folder;
    HeadlessRunner run;
    GameObject& listenerObject = createGameObject("Ears");
    GameObject& speaker = createGameObject("Speaker");
    AudioSource& source = speaker.addComponent<AudioSource>();
};

}  // namespace rg::testing
