/*
 * Turns a recipe into an encoded clip by passing one Sound through synthesis, tidying, levelling
 * and encoding. Tidying comes before levelling, because trimming and fading change what is
 * measured. The level is taken after normalising, so it describes the very samples given to the
 * encoder.
 */
#include "tools/synth/Clip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/synth/Loop.h"
#include "tools/synth/OggFile.h"
#include "tools/synth/Oscillator.h"
#include "tools/synth/WavFile.h"

namespace rg::synth {
namespace {

constexpr double kFadeInSeconds = 0.0005;
constexpr double kFadeOutSeconds = 0.01;
constexpr double kTailFloorDb = -60.0;

}  // namespace

void tidyEffect(Sound& sound) {
    removeOffset(sound, false);
    const std::size_t frames = sound.frames();
    float peak = 0.f;
    for (float sample : sound.samples) peak = std::max(peak, std::abs(sample));
    // Pure silence has no tail to find, so it keeps its full length.
    if (peak <= 0.f) return;
    // -60 dB is a factor of 0.001: a peak of 0.8 puts the floor at 0.0008.
    const float floor = peak * dbToGain(kTailFloorDb);
    std::size_t end = frames;
    while (end > 0 && std::abs(sound.at(end - 1)) < floor) --end;
    // The extra 10 ms lets the fade fall on the dying tail instead of the sound, unless the sound
    // runs right up to its last frame.
    end = std::min(frames, end + framesOf(kFadeOutSeconds));
    sound.samples.resize(end * static_cast<std::size_t>(sound.channels));

    // Capping both fades at the clip's length keeps the unsigned end - fadeOut below from wrapping
    // round.
    const std::size_t fadeIn = std::min(framesOf(kFadeInSeconds), end);
    const std::size_t fadeOut = std::min(framesOf(kFadeOutSeconds), end);
    for (std::size_t i = 0; i < end; ++i) {
        double level = 1.0;
        if (i < fadeIn) level *= 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / fadeIn);
        if (i >= end - fadeOut)
            level *= 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(end - 1 - i) / fadeOut);
        for (int c = 0; c < sound.channels; ++c) sound.at(i, c) *= static_cast<float>(level);
    }
}

Clip makeClip(const Recipe& recipe) {
    Sound sound = recipe.make();
    // Trimming or fading a loop would break the join where it repeats.
    if (!recipe.loops()) tidyEffect(sound);
    Clip clip;
    clip.limitedDb = normalise(sound, recipe.levelDb(), kCeilingDb);
    clip.level = measure(sound);
    clip.seconds = sound.seconds();
    clip.file = std::string(recipe.path) + std::string(recipe.extension());
    clip.bytes =
        recipe.group == Group::Music ? encodeOgg(sound, kMusicQuality, recipe.path) : encodeWav(sound);
    return clip;
}

}  // namespace rg::synth
