// The sounds the build ships (build/content/Resources): every clip the game asks for is there,
// readable by the engine, at its level, and the music loops without a seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/core/Folders.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Resources.h"
#include "game/sounds/SoundPaths.h"
#include "tests/engine/core/TempFolder.h"
#include "tests/tools/synth/DecodedClip.h"
#include "tools/synth/Catalogue.h"
#include "tools/synth/Clip.h"
#include "tools/synth/Loudness.h"
#include "tools/synth/Oscillator.h"

namespace rg::synth {
namespace {

const std::filesystem::path kShipped = std::filesystem::path(RAILGUARD_BINARY_DIR) / "content";

std::string shippedBytes(const Recipe& recipe) {
    return testing::TempFolder::read(kShipped / "Resources" /
                                     (std::string(recipe.path) + std::string(recipe.extension())));
}

Sound shippedSound(const Recipe& recipe) {
    std::optional<Sound> sound = testing::decodeClip(shippedBytes(recipe));
    return sound ? *sound : Sound{};
}

// How far the jump from a loop's last frame to its first stands out: the wrapped second
// difference there, over the 99.9th percentile of the second differences everywhere. A seamless
// loop scores at most about 1; a cut that does not line up scores far above.
double seamScore(const Sound& loop) {
    const std::size_t n = loop.frames();
    const auto wrapped = [&](std::size_t i, int c) { return loop.at(i % n, c); };
    std::vector<float> curvature;
    curvature.reserve(n * static_cast<std::size_t>(loop.channels));
    float seam = 0.f;
    for (std::size_t i = 2; i < n + 2; ++i) {
        for (int c = 0; c < loop.channels; ++c) {
            const float value = std::abs(wrapped(i, c) - 2.f * wrapped(i - 1, c) + wrapped(i - 2, c));
            curvature.push_back(value);
            if (i >= n) seam = std::max(seam, value);  // the two that straddle the seam
        }
    }
    auto rank = curvature.begin() + static_cast<std::ptrdiff_t>(curvature.size() * 999 / 1000);
    std::nth_element(curvature.begin(), rank, curvature.end());
    return *rank > 0.f ? seam / *rank : 0.0;
}

TEST(SeamScore, TellsALoopThatLinesUpFromOneThatJumps) {
    const auto tone = [](double hz) {
        return render(1.0, [hz](double t) { return static_cast<float>(0.5 * std::sin(kTwoPi * hz * t)); });
    };
    EXPECT_LE(seamScore(tone(441.0)), 1.0) << "441 whole periods in a second";
    EXPECT_GT(seamScore(tone(440.5)), 10.0) << "half a period short: the wave jumps";
}

TEST(ShippedSounds, EveryClipTheGameNamesIsBuiltAndLoadsInTheEngine) {
    using namespace soundpaths;
    HeadlessRunner run;  // loaded clips are cached by the engine
    // The sound manager's twelve clips, by the paths its content is known by, and the mission's own.
    const std::string_view named[] = {
        "InGame Sounds/MainMenu",
        "InGame Sounds/GamePlay",
        "UI_Sounds/sfx_click button",
        "UI_Sounds/sfx_Button Cash 1",
        "UI_Sounds/sfx_after startbuttonmenu 1",
        "UI_Sounds/sfx_after startbuttonlevel",
        "InGame Sounds/sfx_zoom in",
        "InGame Sounds/sfx_car Hit Car 2",
        "InGame Sounds/hit3",
        "UI_Sounds/STK_WIN MUSIC",
        "UI_Sounds/STK_LOSE MUSIC",
        "InGame Sounds/sfx_flying_bullet",
        kRifleShot,
        kEmptyClip,
        kReload,
        kHeadShotDing,
        kKillConfirm,
        kRaptorShriek,
        kTriceratopsBellow,
        kRexRoar,
        kBite,
    };
    EXPECT_EQ(std::size(named), catalogue().size());
    std::string error;
    ASSERT_TRUE(Folders::configure(kShipped.string(), std::filesystem::temp_directory_path(), error))
        << error;
    Resources::clear();
    for (std::string_view path : named) {
        SCOPED_TRACE(path);
        const Recipe* recipe = findRecipe(path);
        ASSERT_NE(recipe, nullptr);
        std::shared_ptr<AudioClip> clip = AudioClip::load(path);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->channels(), recipe->loops() ? 2 : 1);
        EXPECT_EQ(clip->format(), recipe->loops() ? AudioClip::Format::Ogg : AudioClip::Format::Wav);
        EXPECT_NEAR(clip->length(), shippedSound(*recipe).seconds(), 1e-3);
    }
    Resources::clear();
}

TEST(ShippedSounds, TheSoundDevicesMixerPlaysEveryClip) {
    // SDL's dummy driver runs the real mixer, which decodes each file itself.
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    std::unique_ptr<MixerAudioBackend> mixer = MixerAudioBackend::open(error);
    if (!mixer) GTEST_SKIP() << "no SDL audio driver: " << error;
    for (const Recipe& recipe : catalogue()) {
        SCOPED_TRACE(recipe.path);
        std::optional<AudioClip> clip =
            AudioClip::fromBytes(std::string(recipe.path), shippedBytes(recipe), error);
        ASSERT_TRUE(clip) << error;
        const VoiceId voice = mixer->start(std::make_shared<const AudioClip>(std::move(*clip)), 1.f, recipe.loops());
        EXPECT_NE(voice, 0u);
        mixer->stop(voice);
    }
}

TEST(ShippedSounds, EveryFileIsWhatTheToolMakesToday) {
    // Made twice, once by the build and once here: the same bytes, so the build never ships a
    // stale clip and the tool depends on nothing but its recipes.
    for (const Recipe& recipe : catalogue()) {
        SCOPED_TRACE(recipe.path);
        EXPECT_TRUE(makeClip(recipe).bytes == shippedBytes(recipe));
    }
}

TEST(ShippedSounds, EffectsShareOneLevelAndTheMusicSitsUnderThem) {
    double loudestMusic = -200.0, quietestEffect = 0.0;
    for (const Recipe& recipe : catalogue()) {
        SCOPED_TRACE(recipe.path);
        const Level level = measure(shippedSound(recipe));
        // Vorbis moves the level a little; 16-bit WAV only by rounding.
        EXPECT_NEAR(level.rmsDb, recipe.levelDb(), recipe.loops() ? 1.0 : 0.2);
        EXPECT_LE(level.peakDb, kCeilingDb + (recipe.loops() ? 0.7 : 0.01));
        (recipe.loops() ? loudestMusic : quietestEffect) =
            recipe.loops() ? std::max(loudestMusic, level.rmsDb) : std::min(quietestEffect, level.rmsDb);
    }
    EXPECT_GE(quietestEffect - loudestMusic, 3.0);
}

TEST(ShippedSounds, MusicLoopsOnWholeBarsWithoutASeam) {
    struct Case {
        std::string_view path;
        double seconds;  // bars × beats × 60 / tempo
    };
    const Case cases[] = {{soundpaths::kMenuMusic, 16 * 4 * 60.0 / 100.0},
                          {soundpaths::kMissionMusic, 24 * 4 * 60.0 / 126.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const Sound music = shippedSound(*findRecipe(c.path));
        EXPECT_EQ(music.frames(), framesOf(c.seconds)) << "the decoded loop is sample-exact";
        EXPECT_LE(seamScore(music), 1.0);
    }
    const double menu = shippedSound(*findRecipe(soundpaths::kMenuMusic)).seconds();
    EXPECT_GE(menu, 30.0);
    EXPECT_LE(menu, 60.0);
}

TEST(ShippedSounds, EffectsStartAndStopInSilence) {
    // A clip cut mid-sound, or with an offset, clicks when it starts or ends.
    for (const Recipe& recipe : catalogue()) {
        if (recipe.loops()) continue;
        SCOPED_TRACE(recipe.path);
        const Sound effect = shippedSound(recipe);
        ASSERT_GT(effect.frames(), 0u);
        EXPECT_LE(std::abs(effect.at(0)), 1e-3f);
        EXPECT_LE(std::abs(effect.at(effect.frames() - 1)), 1e-3f);
        EXPECT_LE(effect.seconds(), 5.0);
    }
}

TEST(SynthTool, WritesTheAskedClipAndRefusesAPathItDoesNotKnow) {
    testing::TempFolder out;
    const std::string tool = std::string(RAILGUARD_BINARY_DIR) + "/tools/synth/railguard_synth";
    const std::string quoted = " --quiet --out '" + out.path().string() + "' --only ";
    ASSERT_EQ(std::system((tool + quoted + "'InGame Sounds/hit3'").c_str()), 0);
    EXPECT_EQ(testing::TempFolder::read(out / "InGame Sounds/hit3.wav"),
              shippedBytes(*findRecipe("InGame Sounds/hit3")));
    EXPECT_EQ(out.names(), std::vector<std::string>{"InGame Sounds"});

    const int refused = std::system((tool + quoted + "'InGame Sounds/none' 2>/dev/null").c_str());
    ASSERT_TRUE(WIFEXITED(refused));
    EXPECT_EQ(WEXITSTATUS(refused), 2);
}

}  // namespace
}  // namespace rg::synth
