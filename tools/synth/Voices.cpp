/*
 * Builds each instrument note from oscillators, noise and filters shaped over time. A voice sets
 * up its parts as locals, then hands render a length and a function that returns the sample for
 * time t in seconds. Oscillators, filters and the plucked string's delay line carry state between
 * samples, so that function must run once per sample, in time order. Voices given a Noise draw
 * from the caller's generator, so the order in which notes are made affects what each one draws.
 */
#include "tools/synth/Voices.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "tools/synth/Envelope.h"
#include "tools/synth/Filter.h"
#include "tools/synth/Oscillator.h"

namespace rg::synth {
namespace {

// Vibrato that fades in after the note's start, as players do on held notes.
double vibrato(double t, double delay, double depth, double rate) {
    // Zero until `delay`, then full depth 0.3 s later: with a delay of 0.3, t = 0.45 gives half
    // the depth. The result is a factor around 1.0 to multiply a pitch by.
    const double fadeIn = std::clamp((t - delay) / 0.3, 0.0, 1.0);
    return 1.0 + depth * fadeIn * std::sin(kTwoPi * rate * t);
}

}  // namespace

Sound pluck(double hz, double ring, float brightness, Noise& noise) {
    // Karplus-Strong: a burst of noise circulating in a delay one period long, averaged on each
    // pass, which is how a string's high partials die before its low ones.
    const auto period = static_cast<std::size_t>(std::max(2.0, std::round(kSampleRate / hz - 0.5)));
    // The line's length sets the pitch, to the nearest whole sample. The half sample taken off
    // above makes up for the delay that averaging two neighbours adds, and the minimum of 2 keeps
    // `next` from being the same slot as `at`.
    std::vector<float> line(period);
    // The burst is filtered once, before it circulates: the cutoff runs from 2 times the pitch at
    // brightness 0 to 20 times at brightness 1.
    Svf tone(hz * (2.0 + 18.0 * brightness), 0.6);
    for (float& value : line) value = tone.low(noise.next());
    // The line goes round ring * hz times in `ring` seconds, so the per-pass factors multiply up
    // to 0.001. For 100 Hz over 2 s that is 200 passes at about 0.966 each.
    const double loss = std::pow(0.001, 1.0 / (ring * hz));  // -60 dB after `ring` seconds
    std::size_t at = 0;
    const double fade = std::min(0.05, ring * 0.2);
    return render(ring, [&](double t) {
        // Slot `next` holds the sample due out next, so the average needs no second buffer. `out`
        // has to be read before its slot is overwritten for the next pass.
        const std::size_t next = (at + 1) % period;
        const float out = line[at];
        line[at] = static_cast<float>(loss * 0.5 * (line[at] + line[next]));
        at = next;
        const double tail = fadeOut(t, ring, fade);
        // The line starts on an arbitrary noise value, so a 1 ms ramp keeps the note from opening
        // with a jump.
        const double onset = std::clamp(t / 0.001, 0.0, 1.0);
        return static_cast<float>(out * tail * onset);
    });
}

Sound brass(double hz, double held, float velocity) {
    const Adsr envelope{0.045, 0.25, 0.75, 0.18};
    // Different starting phases keep the two saws from beginning in step.
    Oscillator low(0.0), high(0.37);
    Svf body, soften(5000.0, 0.6);
    return render(envelope.length(held), [&](double t) {
        const double pitch = hz * vibrato(t, 0.3, 0.0035, 5.2);
        // The breath opens the filter at the start of the note and settles back.
        const double breath = strike(t, 0.05, 0.35) * 0.6 + 0.4;
        // Velocity opens the filter as well as scaling the output, so harder notes are brighter
        // too. At 440 Hz and velocity 0.9, a breath of 1 puts the cutoff near 3340 Hz and a breath
        // of 0.4 near 1680 Hz.
        body.set(std::min(hz * (1.3 + 7.0 * velocity * breath), 9000.0), 0.9);
        // The saws sit about 5 cents either side of the pitch and beat slowly against each other,
        // roughly 2.6 times a second at 440 Hz.
        const float wave = 0.5f * (low.saw(pitch * 0.9971) + high.saw(pitch * 1.0029));
        return static_cast<float>(soften.low(body.low(wave)) * envelope.at(t, held) * velocity);
    });
}

Sound strings(double hz, double held, Noise& noise) {
    const Adsr envelope{0.35, 0.4, 0.85, 0.9};
    // Random starting phases make repeated notes differ. The braces evaluate left to right, so the
    // three draws come in a fixed order.
    std::array<Oscillator, 3> saws = {Oscillator(noise.between(0.f, 1.f)),
                                      Oscillator(noise.between(0.f, 1.f)),
                                      Oscillator(noise.between(0.f, 1.f))};
    constexpr std::array<double, 3> kDetune = {0.9948, 1.0, 1.0052};  // about ±9 cents
    // The cutoff follows the pitch up to about 533 Hz, then stays at 3200 Hz so high pads do not
    // turn shrill.
    Svf tone(std::min(hz * 6.0, 3200.0), 0.6);
    return render(envelope.length(held), [&](double t) {
        const double pitch = hz * vibrato(t, 0.2, 0.0015, 4.6);
        float wave = 0.f;
        for (std::size_t i = 0; i < saws.size(); ++i) wave += saws[i].saw(pitch * kDetune[i]);
        return static_cast<float>(tone.low(wave / 3.f) * envelope.at(t, held));
    });
}

// The cutoff is fixed, so higher notes are rounder: 900 Hz leaves 16 harmonics below it at 55 Hz
// but only 8 at 110 Hz.
Sound bass(double hz, double held) {
    const Adsr envelope{0.006, 0.18, 0.55, 0.07};
    Oscillator fundamental, edge;
    Svf tone(900.0, 0.9);
    return render(envelope.length(held), [&](double t) {
        // The saw's overtones carry the line on small speakers that cannot play its fundamental.
        const float wave = 0.7f * fundamental.sine(hz) + 0.6f * edge.saw(hz);
        return static_cast<float>(tone.low(wave) * envelope.at(t, held));
    });
}

Sound bell(double hz, double ring, float brightness) {
    // Partials of a small struck bell: the higher, the quicker they fade.
    struct Partial {
        // `ratio` multiplies the note's pitch and `life` scales its ring time. With a ring of 0.9
        // s, the decay passed to strike is 0.3 s for the first partial and 0.036 s for the last.
        double ratio, amplitude, life;
    };
    constexpr std::array<Partial, 6> kPartials = {{{1.0, 1.0, 1.0},
                                                   {2.0, 0.35, 0.6},
                                                   {2.76, 0.5, 0.45},
                                                   {4.07, 0.22, 0.3},
                                                   {5.4, 0.18, 0.22},
                                                   {8.93, 0.1, 0.12}}};
    std::array<Oscillator, kPartials.size()> oscillators{};
    return render(ring * 1.6, [&](double t) {
        double sum = 0.0;
        for (std::size_t i = 0; i < kPartials.size(); ++i) {
            const Partial& p = kPartials[i];
            // Brightness leaves the fundamental alone, so 0 gives a plain sine at the note's
            // pitch.
            const double weight = i == 0 ? 1.0 : brightness;
            // Beyond half the sample rate a partial would fold back as a false lower pitch; 0.45
            // keeps a margin.
            if (hz * p.ratio > 0.45 * kSampleRate) continue;  // above what the rate can hold
            sum += weight * p.amplitude * oscillators[i].sine(hz * p.ratio) *
                   strike(t, 0.0015, ring * p.life / 3.0);
        }
        const double tail = fadeOut(t, ring * 1.6, 0.05);
        return static_cast<float>(0.5 * sum * tail);
    });
}

Sound lead(double hz, double held) {
    const Adsr envelope{0.02, 0.15, 0.8, 0.12};
    Oscillator wave;
    // A square wave has only odd harmonics, so a cutoff at 4 times the pitch passes the first and
    // third and softens the fifth upwards.
    Svf tone(hz * 4.0, 0.7);
    return render(envelope.length(held), [&](double t) {
        const double pitch = hz * vibrato(t, 0.25, 0.004, 5.5);
        return static_cast<float>(tone.low(0.6f * wave.square(pitch)) * envelope.at(t, held));
    });
}

Sound kick(float velocity) {
    Oscillator body;
    Svf clickTone(3000.0, 0.7);
    // A private generator with a fixed seed gives each kick the same click and leaves the caller's
    // noise sequence untouched.
    Noise clickNoise(7);
    return render(0.4, [&](double t) {
        const double pitch = glide(t, 160.0, 55.0, 0.035);
        const double thump = body.sine(pitch) * strike(t, 0.002, 0.16);
        const double click = clickTone.band(clickNoise.next()) * strike(t, 0.0003, 0.004);
        const double tail = fadeOut(t, 0.4, 0.03);
        return static_cast<float>((thump + 1.0 * click) * velocity * tail);
    });
}

Sound snare(float velocity, Noise& noise) {
    Oscillator skin;
    Svf wires(3800.0, 0.7), snap(9000.0, 0.5);
    return render(0.32, [&](double t) {
        const double tone = skin.sine(glide(t, 250.0, 180.0, 0.02)) * strike(t, 0.001, 0.045);
        // One draw feeds both filters, so the voice uses a single noise value per sample.
        const float n = noise.next();
        const double rattle = (wires.band(n) + 0.3 * snap.high(n)) * strike(t, 0.001, 0.09);
        const double tail = fadeOut(t, 0.32, 0.03);
        return static_cast<float>((0.55 * tone + 0.9 * rattle) * velocity * tail);
    });
}

Sound hat(double ring, float velocity, Noise& noise) {
    Svf first(7000.0, 0.7), second(7000.0, 0.7), sheen(11000.0, 1.2);
    // Four times the decay lets the hat die away before the closing 10 ms fade: a ring of 0.05
    // renders 0.2 s.
    const double length = ring * 4.0;
    return render(length, [&](double t) {
        const float n = noise.next();
        // Two high-passes in series cut the lows more steeply than one.
        const double metal = second.high(first.high(n)) + 0.4 * sheen.band(n);
        const double tail = fadeOut(t, length, 0.01);
        return static_cast<float>(metal * strike(t, 0.0005, ring) * velocity * tail);
    });
}

Sound tom(double hz, float velocity, Noise& noise) {
    Oscillator head, overtone;
    Svf mallet(900.0, 0.7);
    return render(1.3, [&](double t) {
        // The skin starts 12% sharp and settles: a 100 Hz tom begins at 112 Hz. The overtone
        // follows the same glide, staying a fifth above.
        const double pitch = glide(t, hz * 1.12, hz, 0.05);
        const double tone = head.sine(pitch) * strike(t, 0.002, 0.42) +
                            0.35 * overtone.sine(pitch * 1.5) * strike(t, 0.002, 0.18);
        const double hit = mallet.low(noise.next()) * strike(t, 0.0005, 0.012);
        const double tail = fadeOut(t, 1.3, 0.05);
        return static_cast<float>((tone + 0.8 * hit) * velocity * tail);
    });
}

Sound cymbal(double ring, bool swell, Noise& noise) {
    // Six square waves at unrelated pitches give the clangorous metal; noise gives the wash.
    constexpr std::array<double, 6> kMetal = {410.6, 608.8, 739.2, 1045.4, 1080.0, 1600.0};
    std::array<Oscillator, kMetal.size()> plates{};
    Svf first(5200.0, 0.7), second(6000.0, 0.7), body(8000.0, 0.8);
    return render(ring, [&](double t) {
        float metal = 0.f;
        for (std::size_t i = 0; i < kMetal.size(); ++i) metal += plates[i].square(kMetal[i]);
        const double wash = body.band(metal / 6.f) * 0.5 + second.high(first.high(noise.next()));
        // The swell is still at about 0.18 halfway through, so most of its rise comes late, and
        // its 20 ms fade is short to keep the peak near the end.
        const double level = swell ? std::pow(std::clamp(t / ring, 0.0, 1.0), 2.5) * fadeOut(t, ring, 0.02)
                                   : strike(t, 0.002, ring / 4.0) * fadeOut(t, ring, 0.1);
        return static_cast<float>(wash * level);
    });
}

Sound shaker(float velocity, Noise& noise) {
    Svf beads(6500.0, 1.1);
    return render(0.09, [&](double t) {
        const double tail = fadeOut(t, 0.09, 0.01);
        return static_cast<float>(beads.band(noise.next()) * strike(t, 0.012, 0.02) * velocity * tail);
    });
}

Sound chuff(float velocity, Noise& noise) {
    Svf steam(1700.0, 0.8), hiss(5200.0, 0.9), breath(320.0, 0.7);
    return render(0.18, [&](double t) {
        const float n = noise.next();
        const double puff = steam.band(n) + 0.5 * hiss.band(n) + 0.8 * breath.low(n);
        const double tail = fadeOut(t, 0.18, 0.02);
        return static_cast<float>(puff * strike(t, 0.006, 0.04) * velocity * tail);
    });
}

Sound clack(float velocity, Noise& noise) {
    constexpr std::array<double, 3> kRing = {1150.0, 2630.0, 3910.0};
    std::array<Oscillator, kRing.size()> steel{};
    Svf knock(600.0, 0.8);
    return render(0.12, [&](double t) {
        double ring = 0.0;
        // Higher modes are weaker: 1, 1/2 and 1/3.
        for (std::size_t i = 0; i < kRing.size(); ++i)
            ring += steel[i].sine(kRing[i]) / static_cast<double>(i + 1);
        const double thud = knock.low(noise.next()) * strike(t, 0.0003, 0.01);
        const double tail = fadeOut(t, 0.12, 0.01);
        return static_cast<float>((0.5 * ring * strike(t, 0.0004, 0.018) + 1.5 * thud) * velocity * tail);
    });
}

}  // namespace rg::synth
