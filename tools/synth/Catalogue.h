// Catalogue: every clip the game ships, by resource path, with how it is made and how loud it is.
//
// Effects are stored as mono 16-bit WAV at one level; music as stereo Ogg Vorbis a few dB under
// them, so a theme never covers the effects played over it.
#pragma once

#include <span>
#include <string_view>

#include "tools/synth/Sound.h"

namespace rg::synth {

enum class Group { Effect, Music };

inline constexpr double kEffectLevelDb = -16.0;  // the loudest 100 ms of every effect
inline constexpr double kMusicLevelDb = -20.0;   // music: 4 dB under the effects
inline constexpr double kCeilingDb = -1.0;       // no sample above this
inline constexpr float kMusicQuality = 0.4f;     // Vorbis quality of the music

struct Recipe {
    std::string_view path;  // the resource path, without extension
    Group group;
    Sound (*make)();

    bool loops() const { return group == Group::Music; }
    double levelDb() const { return group == Group::Music ? kMusicLevelDb : kEffectLevelDb; }
    std::string_view extension() const { return group == Group::Music ? ".ogg" : ".wav"; }
};

// In the order they are made; every path appears once.
std::span<const Recipe> catalogue();
// The recipe of a path, or null when the catalogue has none.
const Recipe* findRecipe(std::string_view path);

}  // namespace rg::synth
