#include "tools/synth/WeaponSounds.h"

#include <cmath>

#include "tools/synth/Envelope.h"
#include "tools/synth/Filter.h"
#include "tools/synth/Noise.h"
#include "tools/synth/Oscillator.h"
#include "tools/synth/Reverb.h"
#include "tools/synth/Voices.h"

namespace rg::synth {
namespace {

// A small mechanical click: a resonant burst of noise with a short metallic ring.
Sound mechanism(double hz, double ring, Noise& noise) {
    Svf body(hz, 3.0);
    Oscillator metal;
    const double length = 0.03 + ring * 3.0;
    return render(length, [&](double t) {
        const double click = body.band(noise.next()) * strike(t, 0.0002, 0.006);
        const double ringing = metal.sine(hz * 1.47) * strike(t, 0.0002, ring);
        return static_cast<float>((2.0 * click + 0.5 * ringing) * fadeOut(t, length, 0.005));
    });
}

// Metal sliding on metal for `seconds`: band-passed noise that swells and fades.
Sound slide(double hz, double seconds, Noise& noise) {
    Svf friction(hz, 1.5);
    return render(seconds, [&](double t) {
        const double level = std::sin(std::numbers::pi * t / seconds);
        const double grain = 0.7 + 0.3 * std::sin(kTwoPi * 90.0 * t);
        return static_cast<float>(friction.band(noise.next()) * level * grain);
    });
}

// A solid part seating home: a knock with a ring.
Sound clunk(double hz, Noise& noise) {
    Oscillator knock;
    Svf body(hz * 3.0, 1.2);
    constexpr double kLength = 0.12;
    return render(kLength, [&](double t) {
        const double thud = knock.sine(glide(t, hz * 1.3, hz, 0.01)) * strike(t, 0.0005, 0.025);
        const double snap = body.band(noise.next()) * strike(t, 0.0002, 0.01);
        return static_cast<float>((thud + 1.5 * snap) * fadeOut(t, kLength, 0.01));
    });
}

}  // namespace

Sound rifleShot() {
    Noise noise(0x5407);
    Svf crackFilter(2500.0, 0.7), blastFilter(4000.0, 0.7), bodyFilter(650.0, 0.9), tailFilter(900.0, 0.6);
    Oscillator boom;
    Sound sound = render(1.1, [&](double t) {
        const float n = noise.next();
        const double crack = crackFilter.high(n) * strike(t, 0.0001, 0.003);
        const double blast = blastFilter.low(n) * strike(t, 0.0004, 0.03);
        const double body = bodyFilter.band(n) * strike(t, 0.001, 0.09);
        const double low = std::tanh(2.0 * boom.sine(glide(t, 130.0, 65.0, 0.05))) * strike(t, 0.001, 0.13);
        const double tail = tailFilter.low(n) * strike(t, 0.03, 0.3);
        return static_cast<float>((crack * 1.4 + blast * 1.4 + body * 1.8 + low * 0.25 + tail * 0.25) *
                                  fadeOut(t, 1.1, 0.1));
    });
    // The valley answers twice, duller each time.
    Sound echo = sound;
    Svf dull(1200.0, 0.6);
    for (float& sample : echo.samples) sample = dull.low(sample);
    sound.mix(echo, 0.32, 0.22f);
    sound.mix(echo, 0.61, 0.1f);
    addRoom(sound, Room{0.75f, 0.6f}, 0.2f, 0.6);
    return sound;
}

Sound emptyClip() {
    Noise noise(0xE417);
    Sound sound = Sound::silence(0.15);
    sound.mix(mechanism(3200.0, 0.02, noise), 0.0, 0.6f);   // the sear lets go
    sound.mix(mechanism(2600.0, 0.04, noise), 0.028, 1.f);  // the striker lands on nothing
    sound.mix(mechanism(2900.0, 0.03, noise), 0.07, 0.3f);  // and bounces once
    return sound;
}

Sound reload() {
    Noise noise(0x2E10);
    Sound sound = Sound::silence(1.05);
    sound.mix(mechanism(2800.0, 0.01, noise), 0.0, 0.6f);  // magazine release
    sound.mix(slide(1800.0, 0.16, noise), 0.04, 0.35f);    // the empty magazine slides out
    sound.mix(slide(1500.0, 0.14, noise), 0.3, 0.3f);      // the full one slides in
    sound.mix(clunk(380.0, noise), 0.45, 1.f);             // and seats with a clack
    sound.mix(mechanism(2200.0, 0.02, noise), 0.46, 0.5f);
    sound.mix(mechanism(3000.0, 0.01, noise), 0.68, 0.5f);  // the bolt unlocks
    sound.mix(slide(2400.0, 0.09, noise), 0.7, 0.4f);       // and comes back
    sound.mix(slide(2600.0, 0.07, noise), 0.83, 0.4f);      // forward again
    sound.mix(clunk(520.0, noise), 0.9, 0.8f);              // locked
    sound.mix(mechanism(3400.0, 0.015, noise), 0.9, 0.5f);
    addRoom(sound, Room{0.3f, 0.6f}, 0.1f, 0.2);
    return sound;
}

Sound scopeZoom() {
    Noise noise(0x2003);
    Oscillator motor;
    Svf gearbox(1200.0, 2.0), grit(3500.0, 1.0);
    constexpr double kRun = 0.34;
    Sound sound = render(kRun, [&](double t) {
        const double speed = glide(t, 130.0, 230.0, 0.12);
        const double ripple = 0.75 + 0.25 * std::sin(kTwoPi * 48.0 * t);  // the gear teeth
        const double whirr = gearbox.band(motor.saw(speed)) + 0.15 * grit.band(noise.next());
        const double level = std::min(t / 0.04, 1.0) * fadeOut(t, kRun, 0.05);
        return static_cast<float>(whirr * ripple * level);
    });
    sound.mix(mechanism(2600.0, 0.02, noise), kRun - 0.02, 0.35f);  // the lens stops
    return sound;
}

Sound flyingBullet() {
    Noise noise(0xB117);
    Svf air(4000.0, 3.0);
    Oscillator whistle;
    constexpr double kLength = 0.55, kPass = 0.22;
    return render(kLength, [&](double t) {
        // The pitch falls as the bullet passes (Doppler), the loudness peaks as it goes by.
        const double passing = std::tanh((t - kPass) / 0.05);
        const double hz = 3000.0 - 1800.0 * passing;
        air.set(hz * 1.4, 3.0);
        const double width = t < kPass ? 0.06 : 0.11;
        const double level = std::exp(-std::pow((t - kPass) / width, 2.0)) * fadeOut(t, kLength, 0.03);
        const double tone = whistle.sine(hz) * 0.35;
        return static_cast<float>((air.band(noise.next()) + tone) * level * std::min(t / 0.01, 1.0));
    });
}

Sound headShotDing() {
    Sound sound = Sound::silence(0.9);
    sound.mix(bell(noteHz(91), 0.75, 0.9f), 0.0, 0.8f);   // G6
    sound.mix(bell(noteHz(98), 0.6, 0.6f), 0.005, 0.4f);  // D7: a fifth above, bright and clear
    addRoom(sound, Room{0.4f, 0.4f}, 0.12f, 0.2);
    return sound;
}

Sound killConfirm() {
    Sound sound = Sound::silence(0.6);
    sound.mix(bell(noteHz(76), 0.3, 0.6f), 0.0, 0.55f);   // E5
    sound.mix(bell(noteHz(83), 0.45, 0.7f), 0.07, 0.6f);  // B5: up a fifth, the kill confirmed
    addRoom(sound, Room{0.3f, 0.4f}, 0.1f, 0.15);
    return sound;
}

}  // namespace rg::synth
