// Loop: music being written into a stereo loop of whole bars.
//
// Notes are placed by beat. Whatever rings past the loop's end (a release, a drum's decay, the
// room's tail) is added back at its start, exactly as it sounds when the loop repeats: the loop is
// one period of an endlessly repeating piece, so there is no seam to hide.
#pragma once

#include "tools/synth/Reverb.h"
#include "tools/synth/Sound.h"

namespace rg::synth {

class Loop {
  public:
    // A whole number of frames per bar keeps every bar line on a sample (100 and 126 beats a
    // minute both do at 44.1 kHz); other tempos round the loop's length.
    Loop(double beatsPerMinute, int bars, int beatsPerBar = 4);

    // --- Time
    double secondsPerBeat() const { return 60.0 / beatsPerMinute_; }
    int beatsPerBar() const { return beatsPerBar_; }
    int bars() const { return bars_; }
    std::size_t frames() const { return dry_.frames(); }
    std::size_t framesPerBar() const { return frames() / static_cast<std::size_t>(bars_); }

    // --- Writing
    // Places a mono note at `beat` from the loop's start (fractions allowed) at `gain`, panned
    // from -1 (left) to 1 (right), sending `room` (0..1) of it to the reverb.
    void place(const Sound& note, double beat, float gain, float pan = 0.f, float room = 0.2f);
    // The same at a bar and a beat within it (both from 0).
    void place(const Sound& note, int bar, double beat, float gain, float pan = 0.f, float room = 0.2f) {
        place(note, bar * beatsPerBar_ + beat, gain, pan, room);
    }

    // The finished loop: the dry mix with the room's steady answer at `roomLevel`, and no
    // constant offset.
    Sound finish(Room room, float roomLevel) const;

  private:
    void addWrapped(Sound& into, const Sound& note, std::size_t start, float left, float right) const;

    double beatsPerMinute_;
    int beatsPerBar_;
    int bars_;
    Sound dry_;
    Sound send_;
};

// Removes a constant offset. A loop is filtered as it repeats (twice round, the second kept), so
// the filter's settling does not mark its start.
void removeOffset(Sound& sound, bool looped);

}  // namespace rg::synth
