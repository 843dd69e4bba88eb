// Filter: the state-variable filter every voice shapes its tone with, and a DC blocker.
//
// The filter is the trapezoidal ("zero-delay feedback") state-variable form: it stays stable and
// in tune while its cutoff moves every sample, which sweeps (zoom whirr, roars, filter envelopes)
// need and the direct-form biquad does not give.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/synth/Sound.h"

namespace rg::synth {

class Svf {
  public:
    struct Out {
        float low;
        float band;
        float high;
    };

    Svf() { set(1000.0, 0.707); }
    Svf(double hz, double q) { set(hz, q); }

    // Cutoff (clamped below Nyquist) and resonance; q 0.5 is soft, 0.707 flat, above 2 ringing.
    void set(double hz, double q) {
        const double cutoff = std::clamp(hz, 10.0, 0.45 * kSampleRate);
        g_ = std::tan(std::numbers::pi * cutoff / kSampleRate);
        k_ = 1.0 / std::max(q, 0.05);
        a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
        a2_ = g_ * a1_;
        a3_ = g_ * a2_;
    }

    Out process(float input) {
        const double v3 = input - ic2_;
        const double v1 = a1_ * ic1_ + a2_ * v3;
        const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2.0 * v1 - ic1_;
        ic2_ = 2.0 * v2 - ic2_;
        return Out{static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(input - k_ * v1 - v2)};
    }
    float low(float input) { return process(input).low; }
    float band(float input) { return process(input).band; }
    float high(float input) { return process(input).high; }

  private:
    double g_ = 0.0, k_ = 1.0, a1_ = 0.0, a2_ = 0.0, a3_ = 0.0;
    double ic1_ = 0.0, ic2_ = 0.0;
};

// Removes any constant offset (below about 20 Hz) that synthesis may leave: an offset makes the
// speaker thump when the sound starts and stops.
class DcBlocker {
  public:
    float process(float input) {
        const float output = input - previousIn_ + kPole * previousOut_;
        previousIn_ = input;
        previousOut_ = output;
        return output;
    }

  private:
    static constexpr float kPole = 0.9972f;  // about 20 Hz at 44.1 kHz
    float previousIn_ = 0.f;
    float previousOut_ = 0.f;
};

}  // namespace rg::synth
