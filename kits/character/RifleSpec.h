// RifleSpec: what a sniper rifle does, as numbers the game fills from the equipped rifle's
// statistics (the kit knows nothing of where they come from).
#pragma once

#include "engine/physics/PhysicsQuery.h"

namespace rg {

struct RifleSpec {
    float damage = 100.0f;        // health points per hit on the body
    float headMultiplier = 2.0f;  // a hit on the head does damage x this
    float range = 800.0f;         // world units (metres); a shot meets nothing further away
    int clipSize = 5;             // rounds per clip; a clip of 0 or less never fires
    float reloadTime = 3.0f;      // seconds from the last round of a clip to a full clip
    float fireRate = 1.0f;        // shots per second at most (working the bolt); 0 or less: no limit
    float zoom = 4.0f;            // magnification through the scope; 1 or less: none
    float stability = 50.0f;      // percent, 0..100: 100 holds dead still, 0 sways the most
    float kickPower = 6.0f;       // how hard a shot kicks the aim up
    float bulletSpeed = 850.0f;   // world units per second
    LayerMask mask = kAllLayers;  // what a shot can strike
};

// The vertical field of view through a scope of `zoom` magnification, for an eye that sees
// `unscopedDegrees` without it: the view's half-height tangent shrinks by the zoom.
float scopedFieldOfView(float unscopedDegrees, float zoom);

}  // namespace rg
