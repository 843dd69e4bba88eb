// RifleModel: the seven sniper rifles with the named parts the upgrade showcase looks up.
//
//   <key>/player_weapon/sniper<N>/{body, barrel, trigger, bolt, bullet_case,
//                                  muzzle_brakes/muzzle_brake1..6/muzzle, scopes/scope1..6,
//                                  magazines/magazine1..6}
//
// Piece i + 1 is the one shown at upgrade level i; each is visibly bigger than the one before.
// "bolt" is the bolt's handle, sticking out to the right, turning about the bore's axis (Z) and
// sliding back along it when the bolt is worked. "muzzle" is an empty point at the front of its
// brake, where a shot leaves.
// Only piece 1 of each kind is shown after building. The barrel points along +Z, about 1.2 long.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/GameObject.h"

namespace rg {

inline constexpr int kRiflePieces = 6;  // of each upgradable kind: levels 0..5
inline constexpr std::array<std::string_view, 7> kRifleKeys = {"M24",    "SV-98 Tactical", "QBU-88",   "M107",
                                                               "APR570", "Thunder2000",    "Blaze A80"};

// The rifle's number 1..7 by its key, 0 for a key that is not a rifle.
int rifleNumber(std::string_view key);

// Builds rifle `key` under `parent`; an unknown key builds nothing and returns null.
GameObject* buildRifle(std::string_view key, Transform* parent = nullptr);

// Defines the rifles' materials: "Materials/sniper8" .. "Materials/sniper14" (each rifle's
// finish, by number + 7) and "Materials/upgrade" (the glow of a freshly bought piece).
void defineRifleMaterials();

}  // namespace rg
