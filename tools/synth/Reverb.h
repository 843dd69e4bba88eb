// Reverb: a room around the dry sound, after the well-known Schroeder-Moorer design of eight
// damped comb filters in parallel and four all-passes in series per channel, the right channel's
// delays slightly longer than the left's for width.
#pragma once

#include <array>
#include <vector>

#include "tools/synth/Sound.h"

namespace rg::synth {

struct Room {
    float size = 0.8f;     // 0..1: how long the tail rings (about 0.5 s to 3 s)
    float damping = 0.5f;  // 0..1: how fast the high frequencies of the tail die away
};

class Reverb {
  public:
    explicit Reverb(Room room);

    // One frame in, the room's answer out (wet only).
    void process(float inLeft, float inRight, float& outLeft, float& outRight);

  private:
    struct Comb {
        std::vector<float> line;
        std::size_t at = 0;
        float stored = 0.f;  // the damping low-pass's memory
    };
    struct AllPass {
        std::vector<float> line;
        std::size_t at = 0;
    };
    struct Channel {
        std::array<Comb, 8> combs;
        std::array<AllPass, 4> allPasses;
    };
    float run(Channel& channel, float input);

    std::array<Channel, 2> channels_;
    float feedback_;
    float damping_;
};

// The wet answer of `room` to `send` (any channel count in, as many out), as long as `send`.
// For a loop the answer is the steady one of a sound that repeats: what rings on past the end
// is heard again at the start, so the loop has no seam.
Sound reverberate(const Sound& send, Room room, bool looped);

// Adds the room to an effect at `wet` (0..1), making the sound `tailSeconds` longer so the
// ring-out is not cut.
void addRoom(Sound& sound, Room room, float wet, double tailSeconds);

}  // namespace rg::synth
