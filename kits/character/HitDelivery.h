// HitDelivery: taking a hit from the collider it struck to everything that should hear of it.
#pragma once

#include "kits/character/HitRecord.h"

namespace rg {

class GameObject;

// The character an object belongs to: the nearest object at or above it that carries a
// CharacterMotor, a CharacterHealth or a HealthListener; null for scenery.
GameObject* characterRootOf(GameObject& object);

// Head or body, by the struck object's name: "head" on the object itself or on one of its
// parents below the character's root (a jaw's collider under the head counts as the head).
HitType hitTypeOf(GameObject& struck);

// Delivers `hit`, in this order: to every enabled HitReceiver on `struck`; then, when `struck`
// belongs to a character, to CharacterEvents::playerDamaged when the root is tagged "Player"
// (the one place the player's damage is counted, whatever health the player carries), to every
// enabled HealthListener on its root (OnTakenHit) and to the root's CharacterHealth. Returns whether anything took the hit (a receiver or a character).
bool deliverHit(const HitRecord& hit, GameObject& struck);

}  // namespace rg
