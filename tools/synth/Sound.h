// Sound: samples being made by the synthesis tool, as floats in -1..1, interleaved by channel.
#pragma once

#include <cstddef>
#include <vector>

namespace rg::synth {

// Every clip is made and stored at this rate.
inline constexpr int kSampleRate = 44100;

struct Sound {
    int channels = 1;            // 1 (effects) or 2 (music)
    std::vector<float> samples;  // frame after frame: L R L R ... for two channels

    // --- Making
    static Sound silence(double seconds, int channels = 1);
    static Sound ofFrames(std::size_t frames, int channels = 1);

    // --- Size
    std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
    double seconds() const { return static_cast<double>(frames()) / kSampleRate; }

    // --- Samples
    float& at(std::size_t frame, int channel = 0) {
        return samples[frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)];
    }
    float at(std::size_t frame, int channel = 0) const {
        return samples[frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)];
    }

    // --- Mixing (mono parts go to every channel; a part running past the end is cut)
    // Adds `part` scaled by `gain`, starting `atSeconds` in; the sound grows to hold it when
    // `grow` is set.
    void mix(const Sound& part, double atSeconds, float gain = 1.f, bool grow = true);
    void scale(float gain);
};

// Seconds as a whole number of frames at kSampleRate (rounded to nearest).
std::size_t framesOf(double seconds);

// A mono sound of `seconds`, each sample from `sample(t)` with t in seconds from the start.
template <class Sample>
Sound render(double seconds, Sample&& sample) {
    Sound sound = Sound::silence(seconds);
    for (std::size_t i = 0; i < sound.frames(); ++i)
        sound.at(i) = sample(static_cast<double>(i) / kSampleRate);
    return sound;
}

}  // namespace rg::synth
