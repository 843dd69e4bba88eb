/*
 * Synthesises the two menu effects from short noise bursts and decaying tones. The click is a
 * single render, while the register is assembled on a silent bed, with each part rendered alone
 * and mixed in at its own time and gain. The register's noisy parts and random coin values draw on
 * one Noise in turn, so moving or adding a part changes the ones after it.
 */
#include "tools/synth/InterfaceSounds.h"

#include "tools/synth/Envelope.h"
#include "tools/synth/Filter.h"
#include "tools/synth/Noise.h"
#include "tools/synth/Oscillator.h"
#include "tools/synth/Reverb.h"
#include "tools/synth/Voices.h"

namespace rg::synth {

Sound buttonClick() {
    Noise noise(0xC11C);
    Svf wood(1900.0, 5.0), tick(6500.0, 1.2);
    Oscillator tone;
    constexpr double kLength = 0.15;
    return render(kLength, [&](double t) {
        // The burst is shaped before it is filtered, so the resonant filter rings on after the
        // noise has gone; shaping the output instead would cut that ring short.
        const float burst = noise.next() * static_cast<float>(strike(t, 0.0002, 0.0015));
        const double knock = wood.band(burst) * 2.0 + tick.high(burst) * 0.5;
        const double body = tone.sine(glide(t, 1300.0, 1000.0, 0.01)) * strike(t, 0.0005, 0.045);
        return static_cast<float>((knock + body) * fadeOut(t, kLength, 0.02));
    });
}

Sound cashRegister() {
    Noise noise(0xCA54);
    Sound sound = Sound::silence(1.0);

    // The key and the lever: a dull knock with a ratchet of little clicks.
    Oscillator knockTone;
    Svf knockNoise(1400.0, 1.0);
    sound.mix(render(0.08,
                     [&](double t) {
                         const double knock =
                             knockTone.sine(glide(t, 240.0, 170.0, 0.02)) * strike(t, 0.001, 0.025);
                         const double rattle = knockNoise.band(noise.next()) * strike(t, 0.0005, 0.012);
                         return static_cast<float>((knock + 1.5 * rattle) * fadeOut(t, 0.08, 0.01));
                     }),
              0.0, 0.8f);
    // Clicks start at 15, 27, 39, 51 and 63 ms. Each lasts 20 ms, so neighbours overlap slightly,
    // and each has a new filter so that no ringing carries over from the last.
    for (int click = 0; click < 5; ++click) {
        Svf pawl(3200.0, 3.0);
        sound.mix(render(0.02,
                         [&](double t) {
                             return static_cast<float>(pawl.band(noise.next()) * strike(t, 0.0002, 0.003) *
                                                       fadeOut(t, 0.02, 0.005));
                         }),
                  0.015 + 0.012 * click, 0.5f);
    }

    // The drawer rolls out under the bell.
    Svf roll(380.0, 0.7);
    sound.mix(render(0.4,
                     [&](double t) {
                         // The squared half sine is zero at both ends and highest at 0.2 s, so the
                         // roll swells and fades without a separate fadeOut.
                         const double level = std::sin(std::numbers::pi * t / 0.4);
                         return static_cast<float>(roll.low(noise.next()) * level * level);
                     }),
              0.07, 0.5f);

    // Ching: the bell, struck twice in quick succession as the drawer's catch releases.
    sound.mix(bell(noteHz(95), 0.9, 0.8f), 0.09, 0.6f);     // B6
    sound.mix(bell(noteHz(100), 0.8, 0.7f), 0.105, 0.45f);  // E7

    // Coins settling in the tray.
    for (int coin = 0; coin < 7; ++coin) {
        // Drawn once per coin, outside the callback; drawn inside, the pitch would jump at every
        // sample.
        const double hz = noise.between(3500.f, 6500.f);
        // The jitter stays below the 55 ms spacing, so coins land in order, the last between 0.45
        // and 0.47 s, while their gain falls from 0.12 to 0.048.
        const double at = 0.12 + 0.055 * coin + noise.between(0.f, 0.02f);
        Oscillator ping;
        sound.mix(render(0.06,
                         [&](double t) {
                             return static_cast<float>(ping.sine(hz) * strike(t, 0.0003, 0.012) *
                                                       fadeOut(t, 0.06, 0.01));
                         }),
                  at, 0.12f * static_cast<float>(1.0 - 0.1 * coin));
    }
    // Added last, so that every part is heard in the same space.
    addRoom(sound, Room{0.35f, 0.5f}, 0.15f, 0.3);
    return sound;
}

}  // namespace rg::synth
