#include "tools/synth/CreatureSounds.h"

#include <array>
#include <cmath>

#include "tools/synth/Envelope.h"
#include "tools/synth/Filter.h"
#include "tools/synth/Noise.h"
#include "tools/synth/Oscillator.h"
#include "tools/synth/Reverb.h"

namespace rg::synth {
namespace {

// One resonance of the throat and mouth.
struct Formant {
    double hz;
    double q;
    double gain;
};

// A call is a buzzing throat (a pitch that rises to a peak and falls, wobbling and rattling)
// shaped by the mouth's resonances, which move from one vowel to another over the call.
struct Call {
    std::uint64_t seed;
    double length, attack, release;  // seconds
    double startHz, peakHz, endHz;
    double peakAt;                    // seconds to the highest pitch
    double wobble;                    // slow random pitch drift, as a fraction of the pitch
    double rattleHz, rattle;          // the throat's rattle: its rate and depth 0..1
    double subharmonic;               // level of the octave below, for weight
    std::array<Formant, 3> from, to;  // the vowel at the start and at the end
    double breath;                    // air noise through the same mouth
    double drive;                     // how hard the voice is pushed (saturation)
    Room room;                        // where it is heard
    float wet;                        // how much of the room, 0..1
};

double pitchAt(const Call& c, double t) {
    if (t < c.peakAt)
        return c.startHz + (c.peakHz - c.startHz) * 0.5 * (1.0 - std::cos(std::numbers::pi * t / c.peakAt));
    const double fall = std::clamp((t - c.peakAt) / (c.length - c.peakAt), 0.0, 1.0);
    return c.peakHz + (c.endHz - c.peakHz) * fall * fall;
}

Sound voice(const Call& c) {
    Noise noise(c.seed);
    Svf drift(12.0, 0.5);
    Oscillator throat, low;
    std::array<Svf, 3> mouth{};
    constexpr std::size_t kRetune = 32;  // samples between moves of the mouth
    std::size_t sample = 0;
    const double saturation = std::tanh(c.drive);
    Sound sound = render(c.length, [&](double t) {
        if (sample++ % kRetune == 0) {
            const double x = t / c.length;
            for (std::size_t i = 0; i < mouth.size(); ++i)
                mouth[i].set(c.from[i].hz + (c.to[i].hz - c.from[i].hz) * x,
                             c.from[i].q + (c.to[i].q - c.from[i].q) * x);
        }
        const float n = noise.next();
        const double pitch = pitchAt(c, t) * (1.0 + c.wobble * 40.0 * drift.low(n));
        const double buzz = throat.saw(pitch) + c.subharmonic * low.square(pitch * 0.5);
        const double rattle = 1.0 - c.rattle * (0.5 + 0.5 * std::sin(kTwoPi * c.rattleHz * t));
        const double excitation = buzz * rattle + c.breath * n;
        const double x = t / c.length;
        double shaped = 0.0;
        for (std::size_t i = 0; i < mouth.size(); ++i)
            shaped += (c.from[i].gain + (c.to[i].gain - c.from[i].gain) * x) *
                      mouth[i].band(static_cast<float>(excitation));
        const double level = std::min(t / c.attack, 1.0) * fadeOut(t, c.length, c.release);
        return static_cast<float>(std::tanh(c.drive * shaped) / saturation * level);
    });
    addRoom(sound, c.room, c.wet, c.release + 0.3);
    return sound;
}

}  // namespace

Sound raptorShriek() {
    return voice(Call{.seed = 0x2A97,
                      .length = 0.85,
                      .attack = 0.03,
                      .release = 0.25,
                      .startHz = 750.0,
                      .peakHz = 1350.0,
                      .endHz = 850.0,
                      .peakAt = 0.15,
                      .wobble = 0.03,
                      .rattleHz = 60.0,
                      .rattle = 0.6,
                      .subharmonic = 0.0,
                      .from = {{{1100.0, 3.0, 1.0}, {2300.0, 4.0, 0.8}, {3500.0, 5.0, 0.5}}},
                      .to = {{{900.0, 3.0, 1.0}, {2000.0, 4.0, 0.8}, {3200.0, 5.0, 0.5}}},
                      .breath = 0.45,
                      .drive = 1.6,
                      .room = Room{0.6f, 0.5f},
                      .wet = 0.15f});
}

Sound triceratopsBellow() {
    return voice(Call{.seed = 0x7121,
                      .length = 1.6,
                      .attack = 0.12,
                      .release = 0.45,
                      .startHz = 90.0,
                      .peakHz = 112.0,
                      .endHz = 78.0,
                      .peakAt = 0.35,
                      .wobble = 0.015,
                      .rattleHz = 11.0,
                      .rattle = 0.2,
                      .subharmonic = 0.2,
                      .from = {{{320.0, 5.0, 1.0}, {800.0, 6.0, 0.6}, {2300.0, 8.0, 0.2}}},  // "oo"
                      .to = {{{650.0, 5.0, 1.0}, {1080.0, 6.0, 0.7}, {2450.0, 8.0, 0.25}}},  // "ah"
                      .breath = 0.1,
                      .drive = 1.8,
                      .room = Room{0.7f, 0.5f},
                      .wet = 0.18f});
}

Sound rexRoar() {
    return voice(Call{.seed = 0x2E11,
                      .length = 2.4,
                      .attack = 0.25,
                      .release = 0.7,
                      .startHz = 60.0,
                      .peakHz = 78.0,
                      .endHz = 46.0,
                      .peakAt = 0.6,
                      .wobble = 0.04,
                      .rattleHz = 28.0,
                      .rattle = 0.55,
                      .subharmonic = 0.5,
                      .from = {{{600.0, 4.0, 1.0}, {1000.0, 5.0, 0.7}, {2500.0, 6.0, 0.3}}},  // "ah"
                      .to = {{{420.0, 4.0, 1.0}, {750.0, 5.0, 0.6}, {2300.0, 6.0, 0.2}}},     // "aw"
                      .breath = 0.3,
                      .drive = 3.5,
                      .room = Room{0.9f, 0.4f},
                      .wet = 0.3f});
}

}  // namespace rg::synth
