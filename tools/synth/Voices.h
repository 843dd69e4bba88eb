// Voices: the instruments the music, the jingles and the stings are played on. Each call renders
// one note as a mono sound that starts at its first sample and ends silent.
#pragma once

#include "tools/synth/Noise.h"
#include "tools/synth/Sound.h"

namespace rg::synth {

// --- Pitched (hz is the note's pitch; held is how long the key is down, in seconds)
// A plucked string (harp, guitar) that rings out over `ring` seconds; brightness 0..1.
Sound pluck(double hz, double ring, float brightness, Noise& noise);
// A horn section: two saws whose filter opens with the breath, vibrato on long notes.
Sound brass(double hz, double held, float velocity);
// A string pad: three detuned saws, slow swell and release.
Sound strings(double hz, double held, Noise& noise);
// A round electric bass.
Sound bass(double hz, double held);
// A struck bell of inharmonic partials that rings for about `ring` seconds.
Sound bell(double hz, double ring, float brightness);
// A square-wave lead with a soft filter: a whistle-like chiptune voice.
Sound lead(double hz, double held);

// --- Percussion (velocity 0..1)
Sound kick(float velocity);
Sound snare(float velocity, Noise& noise);
Sound hat(double ring, float velocity, Noise& noise);  // ring 0.05: closed; 0.3: open
Sound tom(double hz, float velocity, Noise& noise);    // a tuned drum, timpani-like when low
// A crash cymbal over `ring` seconds; a swell rises into its end instead of starting with a hit.
Sound cymbal(double ring, bool swell, Noise& noise);
Sound shaker(float velocity, Noise& noise);
// A locomotive's exhaust beat: a puff of steam.
Sound chuff(float velocity, Noise& noise);
// A wheel crossing a rail joint.
Sound clack(float velocity, Noise& noise);

}  // namespace rg::synth
