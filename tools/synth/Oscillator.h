// Oscillator: a phase that follows a changing pitch, and the classic waveforms read from it.
//
// Saw and square are band-limited with polyBLEP corrections at their jumps, so high notes and
// pitch sweeps do not alias into a hiss.
#pragma once

#include <cmath>
#include <numbers>

#include "tools/synth/Sound.h"

namespace rg::synth {

inline constexpr double kTwoPi = 2.0 * std::numbers::pi;

class Oscillator {
  public:
    Oscillator() = default;
    explicit Oscillator(double startPhase) : phase_(startPhase) {}

    // Moves on by one sample at `hz`; returns the phase (0..1) the sample is read at.
    double advance(double hz) {
        const double at = phase_;
        step_ = hz / kSampleRate;
        phase_ += step_;
        phase_ -= std::floor(phase_);
        return at;
    }

    float sine(double hz) { return static_cast<float>(std::sin(kTwoPi * advance(hz))); }
    float saw(double hz) {
        const double p = advance(hz);
        return static_cast<float>(2.0 * p - 1.0 - blep(p, step_));
    }
    float square(double hz) {
        const double p = advance(hz);
        double value = p < 0.5 ? 1.0 : -1.0;
        value += blep(p, step_);
        value -= blep(std::fmod(p + 0.5, 1.0), step_);
        return static_cast<float>(value);
    }
    float triangle(double hz) {
        const double p = advance(hz);
        return static_cast<float>(1.0 - 4.0 * std::abs(p - 0.5));
    }

  private:
    // The polyBLEP residual around a jump at phase 0, for a phase step of `dt`.
    static double blep(double p, double dt) {
        if (dt <= 0.0) return 0.0;
        if (p < dt) {
            const double t = p / dt;
            return t + t - t * t - 1.0;
        }
        if (p > 1.0 - dt) {
            const double t = (p - 1.0) / dt;
            return t * t + t + t + 1.0;
        }
        return 0.0;
    }

    double phase_ = 0.0;
    double step_ = 0.0;
};

// The frequency of a MIDI note number (69 is A4 at 440 Hz), with an offset in cents.
inline double noteHz(double midiNote, double cents = 0.0) {
    return 440.0 * std::pow(2.0, (midiNote - 69.0 + cents / 100.0) / 12.0);
}

// Decibels to a linear gain, and back.
inline float dbToGain(double db) {
    return static_cast<float>(std::pow(10.0, db / 20.0));
}
inline double gainToDb(double gain) {
    return gain > 0.0 ? 20.0 * std::log10(gain) : -200.0;
}

}  // namespace rg::synth
