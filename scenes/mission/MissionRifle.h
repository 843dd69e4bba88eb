// MissionRifle: the equipped rifle's own model in the hands of the player's sniper, in place of
// the sniper's stock gun, with the scope, muzzle brake and magazine of its bought levels — the
// same pieces the upgrade showcase shows (a GunVisualUpgrader on the model's root, given the
// levels, so the scene dump names them). It is held a quarter larger than life, so that its
// pieces read from behind the shoulder.
//
//   Player/arm_right/rifle/<key>/player_weapon/sniper<N>/...   (RifleModel's parts)
#pragma once

namespace rg {

class GameObject;
struct EquippedRifle;

// Builds `rifle`'s model into `sniper`'s hands and returns its "sniper<N>"; with a key that is
// no rifle's (logged), the sniper keeps its stock gun and null is returned.
GameObject* holdEquippedRifle(GameObject& sniper, const EquippedRifle& rifle);

}  // namespace rg
