// Noise: white noise from a seeded generator. Each clip seeds its own, so every build of the
// tool makes the same bytes and no clip's sound depends on the order clips are made in.
#pragma once

#include <cstdint>

namespace rg::synth {

class Noise {
  public:
    explicit Noise(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}

    // Uniform in -1..1.
    float next() { return static_cast<float>(bits() >> 40) * (2.f / 16777216.f) - 1.f; }
    // Uniform in lo..hi.
    float between(float lo, float hi) { return lo + (hi - lo) * 0.5f * (next() + 1.f); }

  private:
    // xorshift64*: small, fast and good enough for audio; never reaches the all-zero state.
    std::uint64_t bits() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545F4914F6CDD1Dull;
    }

    std::uint64_t state_;
};

}  // namespace rg::synth
