#include "tools/synth/Stings.h"

#include <array>

#include "tools/synth/Noise.h"
#include "tools/synth/Oscillator.h"
#include "tools/synth/Reverb.h"
#include "tools/synth/Voices.h"

namespace rg::synth {
namespace {

// A chord of held notes on the string pad at `at` seconds.
void padChord(Sound& sound, std::initializer_list<int> pitches, double at, double held, float gain,
              Noise& noise) {
    for (int pitch : pitches) sound.mix(strings(noteHz(pitch), held, noise), at, gain);
}

void hornChord(Sound& sound, std::initializer_list<int> pitches, double at, double held, float gain) {
    for (int pitch : pitches) sound.mix(brass(noteHz(pitch), held, 0.9f), at, gain);
}

}  // namespace

Sound menuStartJingle() {
    Noise noise(0x5741);
    Sound sound = Sound::silence(1.2);
    // D F# A D, quick as a bugle, then the whole chord held with a timpani stroke under it.
    constexpr std::array<int, 4> kCall = {62, 66, 69, 74};
    for (std::size_t i = 0; i < kCall.size(); ++i)
        sound.mix(brass(noteHz(kCall[i]), 0.1, 0.9f), 0.09 * i, 0.5f);
    hornChord(sound, {62, 66, 69, 74}, 0.36, 0.55, 0.28f);
    sound.mix(tom(noteHz(50), 1.f, noise), 0.36, 0.3f);
    sound.mix(cymbal(1.2, false, noise), 0.36, 0.12f);
    sound.mix(bell(noteHz(86), 0.7, 0.5f), 0.36, 0.15f);  // D6 sparkle on the landing
    addRoom(sound, Room{0.7f, 0.5f}, 0.25f, 0.8);
    return sound;
}

Sound missionStartJingle() {
    Noise noise(0x4C56);
    Sound sound = Sound::silence(1.0);
    // A short snare roll that swells, then everyone hits the chord together.
    for (int step = 0; step < 8; ++step) {
        const float rise = 0.3f + 0.7f * static_cast<float>(step) / 7.f;
        sound.mix(snare(rise, noise), 0.04 * step, 0.4f);
    }
    const double hit = 0.32;
    hornChord(sound, {64, 68, 71, 76}, hit, 0.28, 0.3f);
    sound.mix(kick(1.f), hit, 0.35f);
    sound.mix(cymbal(1.4, false, noise), hit, 0.15f);
    sound.mix(tom(noteHz(52), 0.9f, noise), hit, 0.25f);
    addRoom(sound, Room{0.6f, 0.5f}, 0.25f, 0.7);
    return sound;
}

Sound winSting() {
    Noise noise(0x5749);
    Sound sound = Sound::silence(2.6);
    // Ta-ta-ta taa, ta-daaa: a triplet on the dominant, the tonic, and up to the high chord.
    struct Call {
        double at, held;
        int pitch;
    };
    constexpr std::array<Call, 6> kFanfare = {
        {{0.0, 0.1, 71}, {0.13, 0.1, 71}, {0.26, 0.1, 71}, {0.4, 0.3, 76}, {0.78, 0.18, 80}, {1.0, 1.1, 83}}};
    for (const Call& call : kFanfare) {
        sound.mix(brass(noteHz(call.pitch), call.held, 0.95f), call.at, 0.35f);
        sound.mix(brass(noteHz(call.pitch - 12), call.held, 0.7f), call.at, 0.15f);
    }
    hornChord(sound, {64, 68, 71}, 1.0, 1.1, 0.16f);
    padChord(sound, {52, 59, 64, 68}, 0.9, 1.3, 0.12f, noise);
    for (int stroke = 0; stroke < 10; ++stroke)  // a timpani roll into the last chord
        sound.mix(tom(noteHz(40), 0.3f + 0.07f * static_cast<float>(stroke), noise), 0.5 + 0.05 * stroke,
                  0.18f);
    sound.mix(tom(noteHz(40), 1.f, noise), 1.0, 0.3f);
    sound.mix(cymbal(2.0, false, noise), 1.0, 0.16f);
    constexpr std::array<int, 4> kSparkle = {88, 92, 95, 100};  // E6 G#6 B6 E7
    for (std::size_t i = 0; i < kSparkle.size(); ++i)
        sound.mix(bell(noteHz(kSparkle[i]), 0.9, 0.6f), 1.05 + 0.08 * i, 0.1f);
    addRoom(sound, Room{0.75f, 0.5f}, 0.25f, 1.0);
    return sound;
}

Sound loseSting() {
    Noise noise(0x4C4F);
    Sound sound = Sound::silence(2.8);
    // G, F sharp, E, falling slowly, then the low chord fades with the drum.
    constexpr std::array<int, 3> kFall = {67, 66, 64};
    for (std::size_t i = 0; i < kFall.size(); ++i) {
        sound.mix(brass(noteHz(kFall[i]), 0.42, 0.7f), 0.5 * i, 0.3f);
        sound.mix(brass(noteHz(kFall[i] - 12), 0.42, 0.5f), 0.5 * i, 0.15f);
    }
    hornChord(sound, {52, 55, 59}, 1.5, 1.0, 0.16f);
    padChord(sound, {52, 55, 59, 64}, 1.4, 1.2, 0.12f, noise);
    sound.mix(tom(noteHz(40), 1.f, noise), 1.5, 0.3f);
    sound.mix(tom(noteHz(35), 0.5f, noise), 2.0, 0.2f);
    addRoom(sound, Room{0.8f, 0.6f}, 0.3f, 1.0);
    return sound;
}

}  // namespace rg::synth
