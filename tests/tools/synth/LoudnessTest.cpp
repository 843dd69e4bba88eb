// Measuring and levelling: the numbers the catalogue's loudness promises rest on.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tools/synth/Loudness.h"
#include "tools/synth/Oscillator.h"

namespace rg::synth {
namespace {

Sound sine(double hz, double seconds, float amplitude, int channels = 1) {
    Sound sound = Sound::silence(seconds, channels);
    for (std::size_t i = 0; i < sound.frames(); ++i) {
        const auto value =
            static_cast<float>(amplitude * std::sin(kTwoPi * hz * static_cast<double>(i) / kSampleRate));
        for (int c = 0; c < channels; ++c) sound.at(i, c) = value;
    }
    return sound;
}

// A quiet tone with a few sharp spikes: what a shot or a click looks like to a limiter.
Sound spiky() {
    Sound sound = sine(800.0, 0.5, 0.05f);
    for (std::size_t at : {1000u, 9000u, 15000u}) sound.at(at) = 0.9f;
    return sound;
}

TEST(Loudness, MeasuresTheLoudestMomentAfterTheRumbleIsTakenOut) {
    struct Case {
        const char* what;
        Sound sound;
        double rmsDb, peakDb, tolerance;
    };
    const Case cases[] = {
        {"a full-scale tone", sine(1000.0, 1.0, 1.f), -3.01, 0.0, 0.05},
        {"at half amplitude", sine(1000.0, 1.0, 0.5f), -9.03, -6.02, 0.05},
        {"in stereo", sine(1000.0, 1.0, 0.5f, 2), -9.03, -6.02, 0.05},
        // Half of the window is sound, half silence: 3 dB under the same tone held.
        {"shorter than the window", sine(1000.0, kLevelWindowSeconds / 2, 1.f), -6.02, 0.0, 0.1},
        // Far below the high-pass: loud on a meter, quiet to the ear and to a phone.
        {"a 30 Hz rumble", sine(30.0, 1.0, 1.f), -24.0, 0.0, 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Level level = measure(c.sound);
        EXPECT_NEAR(level.rmsDb, c.rmsDb, c.tolerance);
        EXPECT_NEAR(level.peakDb, c.peakDb, 0.01);
    }
    EXPECT_LE(measure(Sound::silence(1.0)).rmsDb, -199.0);
}

TEST(Loudness, NormaliseReachesTheTargetWithoutPassingTheCeiling) {
    struct Case {
        const char* what;
        Sound sound;
        bool limits;
    };
    const Case cases[] = {
        {"a quiet tone only needs gain", sine(500.0, 1.0, 0.01f), false},
        {"a loud tone comes down", sine(500.0, 1.0, 0.9f), false},
        {"spikes are held by the limiter", spiky(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sound sound = c.sound;
        const double limited = normalise(sound, -16.0, -1.0);
        const Level level = measure(sound);
        EXPECT_NEAR(level.rmsDb, -16.0, 0.05);
        EXPECT_LE(level.peakDb, -1.0 + 1e-3);
        EXPECT_EQ(limited > 0.0, c.limits) << limited;
    }
    Sound silence = Sound::silence(0.5);
    normalise(silence, -16.0, -1.0);
    EXPECT_EQ(measure(silence).peakDb, -200.0);
}

TEST(Loudness, TheLimiterDipsSmoothlyAroundAPeak) {
    Sound sound = spiky();
    const Sound before = sound;
    sound.scale(4.f);
    const double depth = limitPeaks(sound, 0.5f);
    EXPECT_GT(depth, 10.0);
    float previousGain = 4.f;
    for (std::size_t i = 0; i < sound.frames(); ++i) {
        ASSERT_LE(std::abs(sound.at(i)), 0.5f + 1e-6f) << "frame " << i;
        if (std::abs(before.at(i)) < 0.01f) continue;  // the gain reads poorly near zero crossings
        const float gain = sound.at(i) / before.at(i);
        // A gain that jumps within a sample would click; over the 2 ms look-ahead it glides.
        EXPECT_LT(std::abs(gain - previousGain), 0.25f) << "frame " << i;
        previousGain = gain;
    }
}

}  // namespace
}  // namespace rg::synth
