// Loudness: how loud a clip is, and bringing it to a target without clipping.
//
// A clip's level is the RMS of its loudest 100 ms, counted as if silence surrounded it. The ear
// sums a sound's loudness over about that long: a click shorter than the window is judged by the
// energy it puts into that moment, a long sound by its loudest passage rather than a quiet tail. The level
// ignores what lies below 100 Hz (a second-order high-pass): rumble adds little to how loud a sound seems,
// and the phone speakers the game is played on hardly reproduce it.
#pragma once

#include "tools/synth/Sound.h"

namespace rg::synth {

inline constexpr double kLevelWindowSeconds = 0.1;
inline constexpr double kLevelHighPassHz = 100.0;

struct Level {
    double rmsDb = -200.0;   // dBFS of the loudest window; a full-scale 1 kHz sine reads -3.01
    double peakDb = -200.0;  // dBFS of the largest sample
};

Level measure(const Sound& sound);

// Brings the level to `targetDb` with the peaks at most `ceilingDb`: a gain, and where that
// would push peaks past the ceiling, more gain with the look-ahead limiter holding them. Returns
// the deepest gain reduction the limiter applied, in dB (0 when it did not act).
double normalise(Sound& sound, double targetDb, double ceilingDb);

// Lowers the gain smoothly around every sample that would go past `ceiling` (linear, > 0), with
// 2 ms of look-ahead and a 20 ms recovery, so peaks are held without clicks. Returns the deepest
// reduction in dB.
double limitPeaks(Sound& sound, float ceiling);

}  // namespace rg::synth
