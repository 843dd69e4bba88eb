// RifleFeedback: what a sniper rifle has just done, for the HUD and the scope to show — so that
// every shot is seen and felt: the flash, the kick, the hit marker, the clip running down.
#pragma once

#include <glm/vec2.hpp>

#include "kits/character/Shot.h"

namespace rg {

struct RifleFeedback {
    static constexpr double kNever = -1.0e9;  // the time of something that has not happened
    static constexpr float kMuzzleFlashSeconds = 0.08f;

    ShotResult lastResult = ShotResult::None;  // what the last shot did; None before the first
    double lastShotTime = kNever;              // game time of the last shot: the muzzle flash starts then
    double lastHitTime = kNever;               // game time of the last shot that struck a body or a head
    float recoil = 0.0f;                       // 1 as a shot leaves, easing back to 0
    int ammoInClip = 0;
    int clipSize = 0;
    bool reloading = false;
    float reloadProgress = 1.0f;  // 0 .. 1 while reloading; 1 otherwise
    float boltCycle = 1.0f;       // 0 as a shot leaves .. 1 once the bolt is worked (1 / fireRate s)
    bool scoped = false;
    glm::vec2 aimPoint{0.0f};  // window pixels (y down): where a shot would go now

    // 1 at the shot fading to 0 over kMuzzleFlashSeconds of game time `now`.
    float muzzleFlash(double now) const {
        const double age = now - lastShotTime;
        return age < 0.0 || age >= kMuzzleFlashSeconds ? 0.0f
                                                       : 1.0f - static_cast<float>(age / kMuzzleFlashSeconds);
    }
};

}  // namespace rg
