/*
 * Simulates a room by feeding sound through delay lines kept as ring buffers. Each side has its
 * own lines: the scaled input goes through the combs side by side, and their sum then runs through
 * the all-passes one after another. The lines keep their contents between frames, so frames must
 * be fed in order. One-shot effects and loops share this path and differ only in whether a first
 * pass fills the lines.
 */
#include "tools/synth/Reverb.h"

#include <algorithm>

namespace rg::synth {
namespace {

// Mutually prime lengths in samples at 44.1 kHz: no two combs reinforce the same echoes.
constexpr std::array<std::size_t, 8> kCombLengths = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<std::size_t, 4> kAllPassLengths = {556, 441, 341, 225};
constexpr std::size_t kRightSpread = 23;
constexpr float kInputGain = 0.015f;  // the combs add up eight loud echoes
constexpr float kAllPassFeedback = 0.5f;

}  // namespace

Reverb::Reverb(Room room)
    : feedback_(0.7f + 0.28f * std::clamp(room.size, 0.f, 1.f)),
      damping_(0.4f * std::clamp(room.damping, 0.f, 1.f)) {
    for (std::size_t side = 0; side < channels_.size(); ++side) {
        const std::size_t spread = side == 0 ? 0 : kRightSpread;
        for (std::size_t i = 0; i < kCombLengths.size(); ++i)
            channels_[side].combs[i].line.assign(kCombLengths[i] + spread, 0.f);
        for (std::size_t i = 0; i < kAllPassLengths.size(); ++i)
            channels_[side].allPasses[i].line.assign(kAllPassLengths[i] + spread, 0.f);
    }
}

float Reverb::run(Channel& channel, float input) {
    float sum = 0.f;
    for (Comb& comb : channel.combs) {
        // The slot is read before it is overwritten, so a sample comes out exactly one line length
        // after it went in.
        const float out = comb.line[comb.at];
        // The low-pass sits inside the feedback path, so an echo loses more of its highs on every
        // trip round the line.
        comb.stored = out * (1.f - damping_) + comb.stored * damping_;
        comb.line[comb.at] = input + comb.stored * feedback_;
        comb.at = (comb.at + 1) % comb.line.size();
        sum += out;
    }
    for (AllPass& pass : channel.allPasses) {
        const float delayed = pass.line[pass.at];
        pass.line[pass.at] = sum + delayed * kAllPassFeedback;
        pass.at = (pass.at + 1) % pass.line.size();
        sum = delayed - sum;
    }
    return sum;
}

void Reverb::process(float inLeft, float inRight, float& outLeft, float& outRight) {
    outLeft = run(channels_[0], inLeft * kInputGain);
    outRight = run(channels_[1], inRight * kInputGain);
}

Sound reverberate(const Sound& send, Room room, bool looped) {
    Reverb reverb(room);
    Sound wet = Sound::ofFrames(send.frames(), send.channels);
    const auto frame = [&](std::size_t i, bool keep) {
        const float left = send.at(i, 0);
        // For a mono sound this is channel 0 again, so both sides get the same input.
        const float right = send.at(i, send.channels - 1);
        float outLeft = 0.f, outRight = 0.f;
        reverb.process(left, right, outLeft, outRight);
        if (!keep) return;
        if (wet.channels == 1) {
            wet.at(i) = 0.5f * (outLeft + outRight);
        } else {
            wet.at(i, 0) = outLeft;
            wet.at(i, 1) = outRight;
        }
    };
    // A loop goes through twice and the second pass is kept: by then the room holds the tail of
    // the loop's own end, exactly as when it plays on repeat.
    if (looped) {
        for (std::size_t i = 0; i < send.frames(); ++i) frame(i, false);
    }
    for (std::size_t i = 0; i < send.frames(); ++i) frame(i, true);
    return wet;
}

void addRoom(Sound& sound, Room room, float wet, double tailSeconds) {
    sound.samples.resize((sound.frames() + framesOf(tailSeconds)) * static_cast<std::size_t>(sound.channels),
                         0.f);
    // Taken before the dry sound is turned down, so the reverb's input keeps its full level. At a
    // wet of 0.4 the dry sound then drops to 0.8.
    const Sound answer = reverberate(sound, room, false);
    sound.scale(1.f - 0.5f * wet);
    sound.mix(answer, 0.0, wet, false);
}

}  // namespace rg::synth
