// Envelope: how loud a sound is over its life. Times in seconds; every shape starts and ends at 0
// so that no note begins or stops with a click.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rg::synth {

// The classic four stages. A note held for `held` seconds rises over attack, falls to sustain
// over decay, stays there, and fades out over release once let go.
struct Adsr {
    double attack = 0.01;
    double decay = 0.1;
    double sustain = 0.7;  // level, 0..1
    double release = 0.2;

    // The level `t` seconds after the note began.
    double at(double t, double held) const {
        if (t < 0.0) return 0.0;
        if (t >= held) {
            const double fade = release > 0.0 ? 1.0 - (t - held) / release : 0.0;
            return fade <= 0.0 ? 0.0 : holding(held) * fade * fade;
        }
        return holding(t);
    }
    // Seconds from the start until the level is back at 0.
    double length(double held) const { return held + release; }

  private:
    double holding(double t) const {
        if (t < attack) return smoothRise(t / attack);
        const double intoDecay = t - attack;
        if (intoDecay < decay) return 1.0 - (1.0 - sustain) * smoothRise(intoDecay / decay);
        return sustain;
    }
    static double smoothRise(double x) {
        return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(x, 0.0, 1.0));
    }
};

// A strike: a rise over `attack` seconds, then an exponential fall with time constant `decay`
// (the level is 1/e after `decay` seconds).
inline double strike(double t, double attack, double decay) {
    if (t < 0.0) return 0.0;
    if (attack > 0.0 && t < attack) return std::sin(0.5 * std::numbers::pi * t / attack);
    return std::exp(-(t - attack) / decay);
}

// 1 until `fade` seconds before `end`, then down to 0 at `end`: the last moments of a sound.
inline double fadeOut(double t, double end, double fade) {
    return std::clamp((end - t) / fade, 0.0, 1.0);
}

// A gliding value: from `from` to `to` along an exponential curve with time constant `tau`.
inline double glide(double t, double from, double to, double tau) {
    return to + (from - to) * std::exp(-std::max(t, 0.0) / tau);
}

}  // namespace rg::synth
