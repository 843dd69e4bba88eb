// WeaponStats: the nine statistics of a rifle, of an upgrade step, or asked for by a mission.
#pragma once

#include <cstdint>

namespace rg {

// A value record: copied on assignment. An upgrade step's record holds increments, so a rifle's
// effective statistics are its base record plus the records of the steps bought.
struct WeaponStats {
    float damage = 0;
    int32_t zoomValue = 0;  // zoom factor, shown with "x"
    float fireRate = 0;
    int32_t clipSize = 0;
    float silencerValue = 0;  // always 0 from the data
    float reloadTime = 0;     // seconds, shown with "s"
    float stability = 0;      // percent, shown divided by 100 as a percentage
    float range = 0;          // metres, shown with "m"
    float kickPower = 0;

    WeaponStats() = default;
    explicit WeaponStats(int32_t all);  // every field set to `all`; 0 gives the all-zero record

    // Field by field: integers as integers (a sum past their range stays at its limit), floats as floats.
    WeaponStats& operator+=(const WeaponStats& other);
    friend WeaponStats operator+(WeaponStats left, const WeaponStats& right) { return left += right; }
    bool operator==(const WeaponStats&) const = default;
};

}  // namespace rg
