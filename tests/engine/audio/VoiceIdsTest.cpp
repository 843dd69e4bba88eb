// Voice ids are the engine's: never reused by its next backend, and no concern of another engine.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "tests/engine/audio/SineWav.h"

namespace rg {
namespace {

std::shared_ptr<const AudioClip> tone() {
    std::string error;
    auto clip = AudioClip::fromBytes("tone.wav", testing::sineWav(0.25), error);
    EXPECT_TRUE(clip) << error;
    return std::make_shared<const AudioClip>(std::move(*clip));
}

TEST(VoiceIds, AReplacedBackendsIdsAreNeverGivenAgainAndAnotherEngineCountsItsOwn) {
    const auto clip = tone();
    Engine engine;
    const VoiceId first = audio::backend(engine).start(clip, 1, false);
    const VoiceId second = audio::backend(engine).start(clip, 1, false);
    EXPECT_EQ(first, 1u);
    EXPECT_EQ(second, 2u);

    // A fresh backend handed in, and then one made on demand, go on after the ids given so far.
    audio::useBackend(std::make_unique<SimulatedAudioBackend>(), engine);
    const VoiceId third = audio::backend(engine).start(clip, 1, false);
    EXPECT_EQ(third, 3u);
    audio::useBackend(nullptr, engine);
    EXPECT_EQ(audio::backend(engine).start(clip, 1, false), 4u);
    EXPECT_FALSE(audio::backend(engine).isPlaying(first)) << "an old id reads as not playing";

    Engine other;
    EXPECT_EQ(audio::backend(other).start(clip, 1, false), 1u) << "the other engine's voices are its own";
    EXPECT_EQ(audio::backend(engine).start(clip, 1, false), 5u);
}

}  // namespace
}  // namespace rg
