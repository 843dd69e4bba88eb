/*
 * Sizes, mixes and scales interleaved sample buffers. Times in seconds become frame positions
 * through framesOf, so lengths and start points round alike.
 */
#include "tools/synth/Sound.h"

#include <algorithm>
#include <cmath>

namespace rg::synth {

std::size_t framesOf(double seconds) {
    // Negative times count as 0; 0.1 s gives 4410 frames.
    return static_cast<std::size_t>(std::llround(std::max(seconds, 0.0) * kSampleRate));
}

Sound Sound::silence(double seconds, int channels) {
    return ofFrames(framesOf(seconds), channels);
}

Sound Sound::ofFrames(std::size_t frames, int channels) {
    Sound sound;
    sound.channels = channels;
    sound.samples.assign(frames * static_cast<std::size_t>(channels), 0.f);
    return sound;
}

void Sound::mix(const Sound& part, double atSeconds, float gain, bool grow) {
    const std::size_t start = framesOf(atSeconds);
    if (grow && start + part.frames() > frames()) {
        samples.resize((start + part.frames()) * static_cast<std::size_t>(channels), 0.f);
    }
    // A start past the end yields 0 here, as the unsigned subtraction would otherwise wrap round.
    const std::size_t count = std::min(part.frames(), frames() > start ? frames() - start : 0);
    for (std::size_t i = 0; i < count; ++i) {
        for (int c = 0; c < channels; ++c) {
            // A stereo part mixed into a mono sound gives only its left channel.
            at(start + i, c) += gain * part.at(i, part.channels == 1 ? 0 : std::min(c, part.channels - 1));
        }
    }
}

void Sound::scale(float gain) {
    for (float& sample : samples) sample *= gain;
}

}  // namespace rg::synth
