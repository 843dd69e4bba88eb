// CharacterEvents: the engine-wide notifications of the character kit that the game counts by.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "kits/character/Shot.h"

namespace rg {

class Engine;

// One per engine, on a hidden object that outlives scene loads; bind a listener to its owner
// (Event::add with a target) so it goes when a mission's counter does.
class CharacterEvents : public Component {
  public:
    static CharacterEvents& of(Engine& engine);  // made on first use

    // Every gun of the kit, the player's and the enemies' alike, once per shot as it fires.
    Event<> shotFired;
    // A shot whose shooter is tagged "Player", once it has landed, with what it did (Miss,
    // Scenery, Body or Head): the player's own shots, which the HUD and the end menu count.
    Event<ShotResult> playerShotFired;
    // A hit is delivered to a character tagged "Player", with the hit's damage; sent once per
    // hit, before any health takes it, also when the hit then changes nothing (a dead character).
    Event<float> playerDamaged;
};

}  // namespace rg
