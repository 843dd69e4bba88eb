#include "tools/synth/MissionTheme.h"

#include <array>

#include "tools/synth/Loop.h"
#include "tools/synth/Oscillator.h"
#include "tools/synth/Score.h"
#include "tools/synth/Voices.h"

namespace rg::synth {
namespace {

constexpr double kTempo = 126.0;  // a train at speed; also a whole number of frames per bar

constexpr Harmony kEm{40, {64, 67, 71}};
constexpr Harmony kC{36, {64, 67, 72}};
constexpr Harmony kD{38, {62, 66, 69}};
constexpr Harmony kB{35, {63, 66, 71}};
constexpr Harmony kAm{45, {64, 69, 72}};
constexpr Harmony kG{43, {62, 67, 71}};

// A, B, A again; every section ends on B major, which leads home to E minor (bar 1 after the loop).
constexpr std::array<Harmony, 24> kHarmony = {
    kEm, kEm, kC, kD, kEm, kEm, kC, kB,  //
    kAm, kC,  kG, kD, kAm, kC,  kB, kB,  //
    kEm, kEm, kC, kD, kEm, kEm, kC, kB,
};

// The riff of the A sections (bars 5–8, and again in bars 21–24).
constexpr auto kRiff = std::to_array<Note>({
    {4, 0, 1, 71},
    {4, 1, 1, 76},
    {4, 2, 1.5, 79},
    {4, 3.5, 0.5, 78},  //
    {5, 0, 2, 76},
    {5, 2, 2, 71},  //
    {6, 0, 1, 72},
    {6, 1, 1, 76},
    {6, 2, 1, 79},
    {6, 3, 1, 76},  //
    {7, 0, 3, 78},
    {7, 3, 1, 75},
});

// The tune of the B section.
constexpr auto kTune = std::to_array<Note>({
    {8, 0, 1.5, 76},  {8, 1.5, 0.5, 74},  {8, 2, 1, 72},  {8, 3, 1, 69},  //
    {9, 0, 1, 67},    {9, 1, 1, 72},      {9, 2, 2, 76},                  //
    {10, 0, 1.5, 74}, {10, 1.5, 0.5, 71}, {10, 2, 2, 67},                 //
    {11, 0, 1, 66},   {11, 1, 1, 69},     {11, 2, 2, 74},                 //
    {12, 0, 1, 76},   {12, 1, 2, 81},     {12, 3, 1, 79},                 //
    {13, 0, 2, 76},   {13, 2, 1, 79},     {13, 3, 1, 76},                 //
    {14, 0, 2, 78},   {14, 2, 2, 75},                                     //
    {15, 0, 4, 71},
});

const Harmony& harmonyOf(int bar) {
    return kHarmony[static_cast<std::size_t>(bar)];
}

void train(Loop& loop, Noise& noise) {
    // Chuff-a chuff-a: the exhaust beats in sixteenths, strong-weak-strong-weak.
    constexpr std::array<float, 4> kAccent = {1.f, 0.4f, 0.75f, 0.4f};
    for (int bar = 0; bar < loop.bars(); ++bar) {
        for (int sixteenth = 0; sixteenth < 16; ++sixteenth) {
            loop.place(chuff(kAccent[static_cast<std::size_t>(sixteenth % 4)], noise), bar, sixteenth * 0.25,
                       0.9f, 0.f, 0.08f);
        }
        // Two wheel sets over the rail joint at the end of every bar: clickety-clack.
        loop.place(clack(0.7f, noise), bar, 3.5, 0.6f, -0.3f, 0.15f);
        loop.place(clack(0.55f, noise), bar, 3.75, 0.6f, 0.3f, 0.15f);
    }
}

void drums(Loop& loop, Noise& noise) {
    for (int bar = 0; bar < loop.bars(); ++bar) {
        loop.place(kick(1.f), bar, 0, 0.4f, 0.f, 0.05f);
        loop.place(kick(0.9f), bar, 2, 0.4f, 0.f, 0.05f);
        if (bar % 2 == 1) loop.place(kick(0.7f), bar, 2.5, 0.4f, 0.f, 0.05f);
        if (bar >= 4) {
            loop.place(snare(0.9f, noise), bar, 1, 0.42f, 0.05f, 0.25f);
            loop.place(snare(0.9f, noise), bar, 3, 0.42f, 0.05f, 0.25f);
        }
        if (bar >= 8 && bar < 16) {
            for (int beat = 0; beat < 4; ++beat)
                loop.place(hat(0.12, 0.8f, noise), bar, beat + 0.5, 0.12f, 0.35f, 0.2f);
        }
    }
    for (int section : {0, 8, 16}) loop.place(cymbal(2.2, false, noise), section, 0, 0.16f, -0.3f, 0.4f);
    // A fill into each new section.
    for (int bar : {7, 15, 23}) {
        for (int step = 0; step < 4; ++step) {
            loop.place(tom(noteHz(52 - 3 * step), 0.8f, noise), bar, 2 + step * 0.5, 0.25f,
                       -0.4f + 0.27f * static_cast<float>(step), 0.3f);
        }
    }
}

void bassLine(Loop& loop) {
    // Root, octave and fifth in driving eighths: safe over every chord of the piece.
    constexpr std::array<int, 8> kSteps = {0, 0, 12, 0, 0, 7, 12, 7};
    const double eighth = 0.5 * loop.secondsPerBeat();
    for (int bar = 0; bar < loop.bars(); ++bar) {
        for (int step = 0; step < 8; ++step) {
            const int pitch = harmonyOf(bar).root + kSteps[static_cast<std::size_t>(step)];
            loop.place(bass(noteHz(pitch), 0.8 * eighth), bar, step * 0.5, step % 2 == 0 ? 0.32f : 0.26f, 0.f,
                       0.05f);
        }
    }
}

void pads(Loop& loop, Noise& noise) {
    constexpr std::array<float, 3> kPan = {-0.5f, 0.f, 0.5f};
    const double held = loop.beatsPerBar() * loop.secondsPerBeat() * 0.97;
    for (int bar = 0; bar < loop.bars(); ++bar) {
        for (std::size_t i = 0; i < 3; ++i)
            loop.place(strings(noteHz(harmonyOf(bar).chord[i]), held, noise), bar, 0, 0.11f, kPan[i], 0.45f);
    }
}

template <std::size_t N>
void play(Loop& loop, const std::array<Note, N>& line, int barOffset, float gain) {
    for (const Note& note : line) {
        const double held = note.beats * loop.secondsPerBeat() * 0.9;
        loop.place(lead(noteHz(note.pitch), held), note.bar + barOffset, note.beat, gain, 0.15f, 0.35f);
    }
}

void arpeggios(Loop& loop, Noise& noise) {
    // Sixteenths through the chord in the last section, to lift the repeat of the riff.
    constexpr std::array<int, 4> kOrder = {0, 1, 2, 1};
    for (int bar = 16; bar < 24; ++bar) {
        const Harmony& h = harmonyOf(bar);
        for (int step = 0; step < 16; ++step) {
            const int pitch = h.chord[static_cast<std::size_t>(kOrder[static_cast<std::size_t>(step % 4)])] +
                              (step >= 8 ? 12 : 0);
            loop.place(pluck(noteHz(pitch), 0.5, 0.6f, noise), bar, step * 0.25, 0.6f,
                       step % 2 ? 0.4f : -0.4f, 0.3f);
        }
    }
}

void whistle(Loop& loop) {
    // The locomotive greets the last section: a short blast and a long one, an E minor chord.
    constexpr std::array<int, 3> kChord = {76, 79, 83};
    for (const auto& [beat, beats] : {std::pair{0.0, 0.6}, std::pair{1.0, 1.8}}) {
        for (std::size_t i = 0; i < kChord.size(); ++i) {
            loop.place(lead(noteHz(kChord[i]), beats * loop.secondsPerBeat()), 16, beat, 0.14f,
                       -0.2f + 0.2f * static_cast<float>(i), 0.6f);
        }
    }
}

}  // namespace

Sound missionTheme() {
    Loop loop(kTempo, static_cast<int>(kHarmony.size()));
    Noise noise(0x54524149);
    train(loop, noise);
    drums(loop, noise);
    bassLine(loop);
    pads(loop, noise);
    play(loop, kRiff, 0, 0.32f);
    play(loop, kTune, 0, 0.32f);
    play(loop, kRiff, 16, 0.32f);
    arpeggios(loop, noise);
    whistle(loop);
    return loop.finish(Room{0.7f, 0.5f}, 0.8f);
}

}  // namespace rg::synth
