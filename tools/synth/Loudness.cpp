#include "tools/synth/Loudness.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "tools/synth/Filter.h"
#include "tools/synth/Oscillator.h"

namespace rg::synth {
namespace {

constexpr double kLookAheadSeconds = 0.002;
constexpr double kRecoverySeconds = 0.02;
constexpr double kMaxLimitingDb = 24.0;  // the most extra gain the search tries
constexpr int kSearchSteps = 16;         // halvings of that range: within 0.001 dB

float framePeak(const Sound& sound, std::size_t frame) {
    float peak = 0.f;
    for (int c = 0; c < sound.channels; ++c) peak = std::max(peak, std::abs(sound.at(frame, c)));
    return peak;
}

// Sliding minimum over the next `width` values (a monotonic queue: linear time).
std::vector<float> minimumAhead(const std::vector<float>& values, std::size_t width) {
    std::vector<float> result(values.size());
    std::deque<std::size_t> window;
    for (std::size_t i = values.size(); i-- > 0;) {
        while (!window.empty() && values[window.back()] >= values[i]) window.pop_back();
        window.push_back(i);
        while (window.front() > i + width) window.pop_front();
        result[i] = values[window.front()];
    }
    return result;
}

}  // namespace

Level measure(const Sound& sound) {
    const std::size_t frames = sound.frames();
    Level level;
    if (frames == 0) return level;
    std::vector<double> energy(frames + 1, 0.0);
    std::vector<Svf> weighting(static_cast<std::size_t>(sound.channels), Svf(kLevelHighPassHz, 0.707));
    float peak = 0.f;
    for (std::size_t i = 0; i < frames; ++i) {
        double sum = 0.0;
        for (int c = 0; c < sound.channels; ++c) {
            const double sample = weighting[static_cast<std::size_t>(c)].high(sound.at(i, c));
            sum += sample * sample;
        }
        energy[i + 1] = energy[i] + sum / sound.channels;
        peak = std::max(peak, framePeak(sound, i));
    }
    const std::size_t window = framesOf(kLevelWindowSeconds);
    double loudest = energy[frames];  // a clip shorter than the window: all of it
    if (frames > window) {
        loudest = 0.0;
        for (std::size_t start = 0; start + window <= frames; ++start)
            loudest = std::max(loudest, energy[start + window] - energy[start]);
    }
    level.rmsDb = 10.0 * std::log10(std::max(loudest / static_cast<double>(window), 1e-20));
    level.peakDb = gainToDb(peak);
    return level;
}

double limitPeaks(Sound& sound, float ceiling) {
    const std::size_t frames = sound.frames();
    std::vector<float> needed(frames);
    bool anyOver = false;
    for (std::size_t i = 0; i < frames; ++i) {
        const float peak = framePeak(sound, i);
        needed[i] = peak > ceiling ? ceiling / peak : 1.f;
        anyOver = anyOver || peak > ceiling;
    }
    if (!anyOver) return 0.0;

    // Each gain below is the smallest any sample within the look-ahead needs, recovering slowly
    // afterwards; averaging over the look-ahead then smooths the dip without ever rising above
    // what the sample under it needs (every value averaged already looked ahead to it).
    const std::size_t ahead = std::max<std::size_t>(framesOf(kLookAheadSeconds), 1);
    std::vector<float> gain = minimumAhead(needed, ahead);
    const float recovery = static_cast<float>(1.0 - std::exp(-1.0 / (kRecoverySeconds * kSampleRate)));
    for (std::size_t i = 1; i < frames; ++i)
        gain[i] = std::min(gain[i], gain[i - 1] + (1.f - gain[i - 1]) * recovery);
    double runningSum = 0.0;
    float deepest = 1.f;
    std::vector<float> smoothed(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        runningSum += gain[i];
        if (i >= ahead + 1) runningSum -= gain[i - ahead - 1];
        const std::size_t count = std::min(i + 1, ahead + 1);
        smoothed[i] = static_cast<float>(runningSum / static_cast<double>(count));
        deepest = std::min(deepest, smoothed[i]);
    }
    for (std::size_t i = 0; i < frames; ++i) {
        // Rounding in the running sum may leave a hair above what is needed.
        const float g = std::min(smoothed[i], needed[i]);
        for (int c = 0; c < sound.channels; ++c) sound.at(i, c) *= g;
    }
    return -gainToDb(deepest);
}

double normalise(Sound& sound, double targetDb, double ceilingDb) {
    const Level before = measure(sound);
    if (before.rmsDb <= -199.0) return 0.0;  // silence stays silence
    const float ceiling = dbToGain(ceilingDb);
    const auto levelled = [&](double gainDb, double* limited) {
        Sound copy = sound;
        copy.scale(dbToGain(gainDb));
        const double depth = limitPeaks(copy, ceiling);
        if (limited) *limited = depth;
        return copy;
    };
    // The plain gain, when the peaks stay under the ceiling with it.
    double low = targetDb - before.rmsDb;
    if (before.peakDb + low <= ceilingDb) {
        sound.scale(dbToGain(low));
        return 0.0;
    }
    // Otherwise the limiter takes some level back: search the gain that ends on the target (the
    // level after limiting only grows with the gain).
    double high = low + kMaxLimitingDb;
    for (int step = 0; step < kSearchSteps; ++step) {
        const double middle = 0.5 * (low + high);
        (measure(levelled(middle, nullptr)).rmsDb < targetDb ? low : high) = middle;
    }
    double limited = 0.0;
    sound = levelled(high, &limited);
    return limited;
}

}  // namespace rg::synth
