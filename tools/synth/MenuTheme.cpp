#include "tools/synth/MenuTheme.h"

#include <array>

#include "tools/synth/Loop.h"
#include "tools/synth/Oscillator.h"
#include "tools/synth/Score.h"
#include "tools/synth/Voices.h"

namespace rg::synth {
namespace {

constexpr double kTempo = 100.0;  // 2.4 s a bar: a steady march under the menus

// i–VI–III–VII, the expedition's progression, then a darker answer through the subdominant;
// the last bar's A major leads back into the first bar's D minor across the loop point.
constexpr std::array<Harmony, 16> kHarmony = {{
    {38, {62, 65, 69}},  // Dm
    {34, {62, 65, 70}},  // Bb
    {41, {60, 65, 69}},  // F
    {36, {60, 64, 67}},  // C
    {38, {62, 65, 69}},  // Dm
    {34, {62, 65, 70}},  // Bb
    {36, {60, 64, 67}},  // C
    {33, {61, 64, 69}},  // A
    {43, {62, 67, 70}},  // Gm
    {34, {62, 65, 70}},  // Bb
    {41, {60, 65, 69}},  // F
    {36, {60, 64, 67}},  // C
    {38, {62, 65, 69}},  // Dm
    {34, {62, 65, 70}},  // Bb
    {43, {62, 67, 70}},  // Gm
    {33, {61, 64, 69}},  // A
}};

// The horn tune enters in bar 5 and climbs to the high B flat in bar 14; the last notes run up
// through C sharp to the D that starts the loop again.
constexpr auto kTune = std::to_array<Note>({
    {4, 0, 2, 69},    {4, 2, 1, 74},      {4, 3, 1, 76},                      //
    {5, 0, 3, 77},    {5, 3, 0.5, 76},    {5, 3.5, 0.5, 74},                  //
    {6, 0, 2, 76},    {6, 2, 1, 72},      {6, 3, 1, 67},                      //
    {7, 0, 4, 69},                                                            //
    {8, 0, 1.5, 74},  {8, 1.5, 0.5, 70},  {8, 2, 1, 67},      {8, 3, 1, 70},  //
    {9, 0, 2, 74},    {9, 2, 2, 77},                                          //
    {10, 0, 3, 81},   {10, 3, 0.5, 79},   {10, 3.5, 0.5, 77},                 //
    {11, 0, 2, 76},   {11, 2, 2, 79},                                         //
    {12, 0, 1.5, 77}, {12, 1.5, 0.5, 76}, {12, 2, 2, 74},                     //
    {13, 0, 1, 74},   {13, 1, 1, 77},     {13, 2, 2, 82},                     //
    {14, 0, 2, 79},   {14, 2, 1, 82},     {14, 3, 1, 81},                     //
    {15, 0, 2, 81},   {15, 2, 1, 76},     {15, 3, 1, 73},
});

void pads(Loop& loop, Noise& noise) {
    constexpr std::array<float, 3> kPan = {-0.45f, 0.05f, 0.45f};
    const double held = loop.beatsPerBar() * 0.98;
    for (int bar = 0; bar < loop.bars(); ++bar) {
        const Harmony& h = kHarmony[static_cast<std::size_t>(bar)];
        for (std::size_t i = 0; i < h.chord.size(); ++i)
            loop.place(strings(noteHz(h.chord[i]), held * loop.secondsPerBeat(), noise), bar, 0, 0.13f,
                       kPan[i], 0.5f);
        loop.place(strings(noteHz(h.root + 12), held * loop.secondsPerBeat(), noise), bar, 0, 0.1f, 0.f,
                   0.4f);
    }
}

void harp(Loop& loop, Noise& noise) {
    // Broken chords in eighths: up through the chord and back, an octave above the pads.
    constexpr std::array<int, 8> kOrder = {0, 1, 2, 3, 2, 1, 2, 3};
    for (int bar = 0; bar < loop.bars(); ++bar) {
        const Harmony& h = kHarmony[static_cast<std::size_t>(bar)];
        const std::array<int, 4> tones = {h.chord[0] + 12, h.chord[1] + 12, h.chord[2] + 12, h.chord[0] + 24};
        for (int step = 0; step < 8; ++step) {
            const int pitch = tones[static_cast<std::size_t>(kOrder[static_cast<std::size_t>(step)])];
            const float accent = step % 2 == 0 ? 1.f : 0.75f;
            loop.place(pluck(noteHz(pitch), 1.1, 0.55f, noise), bar, step * 0.5, 0.7f * accent,
                       step % 2 == 0 ? -0.35f : 0.35f, 0.45f);
        }
    }
}

void bassLine(Loop& loop) {
    const double beat = loop.secondsPerBeat();
    for (int bar = 0; bar < loop.bars(); ++bar) {
        const int root = kHarmony[static_cast<std::size_t>(bar)].root;
        if (bar < 4) {
            // The opening walks in half notes before the gallop starts.
            loop.place(bass(noteHz(root), 1.8 * beat), bar, 0, 0.3f, 0.f, 0.1f);
            loop.place(bass(noteHz(root), 1.8 * beat), bar, 2, 0.26f, 0.f, 0.1f);
            continue;
        }
        // The gallop: an eighth and two sixteenths on every beat, the octave to end the bar.
        for (int b = 0; b < 4; ++b) {
            loop.place(bass(noteHz(root), 0.4 * beat), bar, b, 0.3f, 0.f, 0.1f);
            loop.place(bass(noteHz(root), 0.2 * beat), bar, b + 0.5, 0.22f, 0.f, 0.1f);
            const int last = b == 3 ? root + 12 : root;
            loop.place(bass(noteHz(last), 0.2 * beat), bar, b + 0.75, 0.24f, 0.f, 0.1f);
        }
    }
}

void horns(Loop& loop) {
    for (const Note& note : kTune) {
        const double held = note.beats * loop.secondsPerBeat() * 0.92;
        loop.place(brass(noteHz(note.pitch), held, 0.85f), note.bar, note.beat, 0.5f, 0.1f, 0.35f);
        // An octave below, softer: the section sounds full without a second tune.
        loop.place(brass(noteHz(note.pitch - 12), held, 0.6f), note.bar, note.beat, 0.18f, -0.15f, 0.35f);
    }
}

void drums(Loop& loop, Noise& noise) {
    for (int bar = 0; bar < loop.bars(); ++bar) {
        const int root = kHarmony[static_cast<std::size_t>(bar)].root;
        // Timpani on the bar's root and on the fifth at beat 3.
        loop.place(tom(noteHz(root + 12), 0.9f, noise), bar, 0, 0.38f, -0.1f, 0.35f);
        loop.place(tom(noteHz(root + 19), 0.6f, noise), bar, 2, 0.3f, 0.1f, 0.35f);
        if (bar >= 4) {
            for (int eighth = 0; eighth < 8; ++eighth)
                loop.place(shaker(eighth % 2 == 1 ? 1.f : 0.6f, noise), bar, eighth * 0.5, 0.16f, 0.3f, 0.1f);
            if (bar % 2 == 1) loop.place(tom(noteHz(root + 24), 0.5f, noise), bar, 3.5, 0.25f, 0.2f, 0.35f);
        }
    }
    // A crash to open each half, and a snare roll with a cymbal swell leading back into bar 1.
    loop.place(cymbal(2.6, false, noise), 0, 0, 0.18f, 0.25f, 0.5f);
    loop.place(cymbal(2.6, false, noise), 8, 0, 0.18f, 0.25f, 0.5f);
    const double swell = 2.0 * loop.secondsPerBeat();
    loop.place(cymbal(swell, true, noise), 15, 2, 0.14f, -0.25f, 0.4f);
    for (int step = 0; step < 16; ++step) {
        const float rise = 0.35f + 0.65f * static_cast<float>(step) / 15.f;
        loop.place(snare(rise, noise), 15, 2 + step * 0.125, 0.3f, -0.1f, 0.3f);
    }
}

}  // namespace

Sound menuTheme() {
    Loop loop(kTempo, static_cast<int>(kHarmony.size()));
    Noise noise(0x4D454E55);
    pads(loop, noise);
    harp(loop, noise);
    bassLine(loop);
    horns(loop);
    drums(loop, noise);
    return loop.finish(Room{0.82f, 0.45f}, 1.f);
}

}  // namespace rg::synth
