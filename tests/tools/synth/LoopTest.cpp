// Loops: what rings past a loop's end comes back at its start, room and all, so it repeats
// without a seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tools/synth/Loop.h"
#include "tools/synth/Reverb.h"

namespace rg::synth {
namespace {

// Mean square of one channel between two times.
double power(const Sound& sound, double from, double to) {
    double sum = 0.0;
    for (std::size_t i = framesOf(from); i < framesOf(to); ++i)
        sum += static_cast<double>(sound.at(i)) * sound.at(i);
    return sum / static_cast<double>(framesOf(to) - framesOf(from));
}

TEST(Loop, ANoteRunningPastTheEndCarriesOnAtTheStart) {
    Loop loop(120.0, 1);  // one bar of 2 s
    ASSERT_EQ(loop.frames(), framesOf(2.0));
    const Sound note = render(0.5, [](double t) { return static_cast<float>(0.5 * std::sin(6283.185 * t)); });
    loop.place(note, 3.75, 1.f, 0.f, 0.f);  // starts 0.125 s before the end
    const Sound mix = loop.finish(Room{}, 0.f);

    // A centred note keeps its level on each side; a 0.5 sine has a mean square of 0.125.
    EXPECT_NEAR(power(mix, 1.9, 2.0), 0.125, 0.01);
    EXPECT_NEAR(power(mix, 0.0, 0.37), 0.125, 0.01) << "the last 0.375 s of the note open the loop";
    EXPECT_LT(power(mix, 0.4, 1.85), 1e-6);
}

TEST(Loop, ALoopedRoomSoundsAsIfTheLoopHadAlwaysBeenPlaying) {
    // Two clicks in a 1.5 s loop, and the same loop played four times over in a row.
    Sound once = Sound::silence(1.5, 2);
    for (std::size_t at : {framesOf(0.1), framesOf(1.3)}) once.at(at, 0) = once.at(at, 1) = 1.f;
    Sound four = Sound::silence(0.0, 2);
    for (int pass = 0; pass < 4; ++pass) four.mix(once, pass * 1.5);

    const Sound looped = reverberate(once, Room{0.5f, 0.5f}, true);
    const Sound played = reverberate(four, Room{0.5f, 0.5f}, false);
    float largest = 0.f, difference = 0.f;
    for (std::size_t i = 0; i < once.frames(); ++i) {
        for (int c = 0; c < 2; ++c) {
            const float steady = played.at(3 * once.frames() + i, c);  // the last pass
            largest = std::max(largest, std::abs(steady));
            difference = std::max(difference, std::abs(steady - looped.at(i, c)));
        }
    }
    ASSERT_GT(largest, 0.f);
    EXPECT_LT(difference, 0.01f * largest);
}

}  // namespace
}  // namespace rg::synth
