/*
 * Builds each impact from layers that start almost together but decay at different rates: a
 * falling low tone for weight, and filtered noise or crackle for texture. Every layer is computed
 * sample by sample inside a render callback, shaped by strike, and a closing fadeOut brings the
 * sum to zero. The car crash also mixes in separately rendered pings, then puts the whole in a
 * room.
 */
#include "tools/synth/ImpactSounds.h"

#include <array>
#include <cmath>

#include "tools/synth/Envelope.h"
#include "tools/synth/Filter.h"
#include "tools/synth/Noise.h"
#include "tools/synth/Oscillator.h"
#include "tools/synth/Reverb.h"

namespace rg::synth {
namespace {

// Crackle: noise let through in short random grains, as crumpling and breaking sound.
class Crackle {
  public:
    // Turns a rate into a chance per sample: 900 grains a second at 44.1 kHz is about 0.02.
    Crackle(Noise& noise, double grainsPerSecond) : noise_(noise), chance_(grainsPerSecond / kSampleRate) {}
    float next() {
        // The noise is moved from -1..1 to 0..1 to serve as the dice. A new grain replaces the
        // level instead of adding to it, so overlapping grains never push it above 1.
        if (0.5 * (noise_.next() + 1.0) < chance_) level_ = noise_.between(0.5f, 1.f);
        level_ *= 0.996f;  // each grain lasts about 5 ms
        return noise_.next() * level_;
    }

  private:
    // Shared with the caller, which must keep it alive; each draw here also advances the caller's
    // noise.
    Noise& noise_;
    double chance_;
    float level_ = 0.f;
};

// A glassy or metallic ping at `hz`.
Sound ping(double hz, double ring) {
    Oscillator tone, overtone;
    // After five time constants the strike is down to about 0.7%, so little is left for the fade
    // to cut.
    const double length = ring * 5.0;
    return render(length, [&](double t) {
        const double sum = tone.sine(hz) + 0.4 * overtone.sine(hz * 2.32);
        return static_cast<float>(sum * strike(t, 0.0003, ring) * fadeOut(t, length, 0.01));
    });
}

}  // namespace

Sound carCrash() {
    Noise noise(0xCA2C);
    Crackle crumple(noise, 900.0);
    Svf thudNoise(260.0, 0.7), crunch(950.0, 0.8);
    Oscillator thud;
    // The body panels ring at unrelated pitches, the lower ones longer.
    constexpr std::array<double, 5> kPanels = {322.0, 547.0, 893.0, 1310.0, 2011.0};
    std::array<Oscillator, kPanels.size()> panels{};
    constexpr double kLength = 1.1;
    Sound sound = render(kLength, [&](double t) {
        // The pitch drop gives the thud its weight: from 90 Hz it is near 57 Hz after 60 ms and
        // settles towards 38 Hz.
        const double low = thud.sine(glide(t, 90.0, 38.0, 0.06)) * strike(t, 0.002, 0.14) +
                           thudNoise.low(noise.next()) * 1.5 * strike(t, 0.002, 0.1);
        const double metal = crunch.band(crumple.next()) * 2.5 * strike(t, 0.004, 0.2);
        double ringing = 0.0;
        // Panel i gets 1/(i+1) of both level and ring time, so the first decays over 0.3 s and the
        // fifth over 0.06 s.
        for (std::size_t i = 0; i < kPanels.size(); ++i)
            ringing +=
                panels[i].sine(kPanels[i]) * strike(t, 0.003, 0.3 / static_cast<double>(i + 1)) / (i + 1.0);
        return static_cast<float>((0.5 * low + 1.4 * metal + 0.45 * ringing) * fadeOut(t, kLength, 0.1));
    });
    // Bits of glass landing on the road.
    for (int shard = 0; shard < 10; ++shard) {
        // Shards are 50 ms apart with at most 30 ms of jitter, so they keep their order. The last
        // starts by 0.55 s and its ping lasts at most 0.2 s, well inside the clip.
        const double at = 0.07 + 0.05 * shard + noise.between(0.f, 0.03f);
        sound.mix(ping(noise.between(3000.f, 7000.f), noise.between(0.015f, 0.04f)), at,
                  0.12f * static_cast<float>(1.0 - 0.07 * shard));
    }
    addRoom(sound, Room{0.5f, 0.5f}, 0.15f, 0.4);
    return sound;
}

Sound fleshHit() {
    Noise noise(0xF1E5);
    Oscillator thump;
    Svf slap(2500.0, 0.7), squelch(1200.0, 2.0);
    constexpr double kLength = 0.3;
    return render(kLength, [&](double t) {
        // One noise value feeds both filters, so slap and squelch sound like parts of the same
        // blow.
        const float n = noise.next();
        const double low = thump.sine(glide(t, 150.0, 60.0, 0.03)) * strike(t, 0.001, 0.05);
        const double wet = slap.low(n) * strike(t, 0.0005, 0.025);
        // Retuned every sample, which this filter form tolerates; the band sinks from 1200 Hz to
        // about 680 Hz in 50 ms.
        squelch.set(glide(t, 1200.0, 380.0, 0.05), 2.0);
        const double give = squelch.band(n) * strike(t, 0.006, 0.07);
        return static_cast<float>((0.35 * low + 1.6 * wet + 1.4 * give) * fadeOut(t, kLength, 0.04));
    });
}

Sound bite() {
    Noise noise(0xB17E);
    Crackle bone(noise, 700.0);
    Svf teeth(2200.0, 2.0), crunch(2800.0, 0.7);
    Oscillator jaw, knock;
    constexpr double kLength = 0.4;
    return render(kLength, [&](double t) {
        const float n = noise.next();
        const double clack =
            teeth.band(n) * strike(t, 0.0003, 0.008) + knock.sine(820.0) * strike(t, 0.0005, 0.02);
        const double lunge = jaw.sine(glide(t, 140.0, 90.0, 0.03)) * strike(t, 0.002, 0.05);
        // The crunch waits 20 ms, when the teeth's noise has mostly died away. Crackle and filter
        // run from the first sample, so they are already in motion when it becomes audible.
        const double chew = crunch.low(bone.next()) * (t > 0.02 ? strike(t - 0.02, 0.005, 0.09) : 0.0);
        return static_cast<float>((1.5 * clack + 0.4 * lunge + 1.6 * chew) * fadeOut(t, kLength, 0.05));
    });
}

}  // namespace rg::synth
