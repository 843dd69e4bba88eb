// Score: the notation the themes are written in — bars of harmony and lines of notes, pitches as
// MIDI note numbers (60 is middle C, 69 the A at 440 Hz).
#pragma once

#include <array>

namespace rg::synth {

// One bar's harmony: the bass note and a three-note voicing for the pads.
struct Harmony {
    int root;
    std::array<int, 3> chord;
};

// One note of a line: where it starts (bar and beat, from 0), how many beats it is held, its pitch.
struct Note {
    int bar;
    double beat;
    double beats;
    int pitch;
};

}  // namespace rg::synth
