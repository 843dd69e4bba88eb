/*
 * Writes notes into two stereo buffers of the loop's exact length, one dry and one feeding the
 * reverb, wrapping whatever passes the end back to the start. Finishing mixes the room's answer
 * into a copy of the dry buffer and then removes the offset, so the Loop itself stays unchanged.
 */
#include "tools/synth/Loop.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "tools/synth/Filter.h"

namespace rg::synth {

Loop::Loop(double beatsPerMinute, int bars, int beatsPerBar)
    : beatsPerMinute_(beatsPerMinute), beatsPerBar_(beatsPerBar), bars_(bars) {
    // Rounding happens per bar, so all bars are equally long: 100 beats a minute in 4/4 gives 2.4
    // s, or 105840 frames.
    const std::size_t barFrames = framesOf(secondsPerBeat() * beatsPerBar);
    dry_ = Sound::ofFrames(barFrames * static_cast<std::size_t>(bars), 2);
    send_ = Sound::ofFrames(dry_.frames(), 2);
}

void Loop::addWrapped(Sound& into, const Sound& note, std::size_t start, float left, float right) const {
    const std::size_t length = into.frames();
    for (std::size_t i = 0; i < note.frames(); ++i) {
        // Wrapping each frame lets a note longer than the loop go round several times.
        const std::size_t at = (start + i) % length;
        into.at(at, 0) += left * note.at(i);
        into.at(at, 1) += right * note.at(i);
    }
}

void Loop::place(const Sound& note, double beat, float gain, float pan, float room) {
    // Equal-power panning: a note keeps its loudness wherever it sits.
    const double angle = (std::clamp(pan, -1.f, 1.f) + 1.0) * std::numbers::pi / 4.0;
    // The factor of root two makes the centre neutral: both sides get exactly the gain there, and
    // a hard-panned note gets 1.41 times it on one side.
    const auto left = static_cast<float>(gain * std::cos(angle) * std::numbers::sqrt2);
    const auto right = static_cast<float>(gain * std::sin(angle) * std::numbers::sqrt2);
    const std::size_t start = framesOf(beat * secondsPerBeat()) % frames();
    addWrapped(dry_, note, start, left, right);
    if (room > 0.f) addWrapped(send_, note, start, left * room, right * room);
}

Sound Loop::finish(Room room, float roomLevel) const {
    Sound mix = dry_;
    mix.mix(reverberate(send_, room, true), 0.0, roomLevel, false);
    removeOffset(mix, true);
    return mix;
}

void removeOffset(Sound& sound, bool looped) {
    // A blocker remembers its previous samples, so each channel needs its own.
    std::vector<DcBlocker> blockers(static_cast<std::size_t>(sound.channels));
    const std::size_t frames = sound.frames();
    if (looped) {
        // This pass discards its output and leaves the samples untouched; it only brings the
        // blockers to the state they have at the loop's end, from which the second pass starts.
        for (std::size_t i = 0; i < frames; ++i) {
            for (int c = 0; c < sound.channels; ++c)
                blockers[static_cast<std::size_t>(c)].process(sound.at(i, c));
        }
    }
    for (std::size_t i = 0; i < frames; ++i) {
        for (int c = 0; c < sound.channels; ++c) {
            float& sample = sound.at(i, c);
            sample = blockers[static_cast<std::size_t>(c)].process(sample);
        }
    }
}

}  // namespace rg::synth
