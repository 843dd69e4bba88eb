/*
 * Finds the field that holds an upgrade's level, from its text code or its type, and hands back
 * its address so that a caller can read or change it in place. A code is tried against the two
 * slots that have no type, then turned into a type and passed to slotFor. The pointers point into
 * the record and must not outlive it.
 */
#include "game/data/WeaponUpgradeStatus.h"

namespace rg {

int32_t* WeaponUpgradeStatus::slotForCode(std::string_view code) {
    if (code == kNightVisionCode) return &nightVision;
    if (code == kSilencerCode) return &silencerUpgrade;
    const auto type = upgradeTypeForCode(code);
    return type ? slotFor(*type) : nullptr;
}

const int32_t* WeaponUpgradeStatus::slotForCode(std::string_view code) const {
    // The cast lets both overloads share one lookup; the lookup writes nothing, and the result is
    // const again on return.
    return const_cast<WeaponUpgradeStatus*>(this)->slotForCode(code);
}

int32_t* WeaponUpgradeStatus::slotFor(UpgradeType type) {
    switch (type) {
        case UpgradeType::Muzzle:
            return &barrelUpgrade;
        case UpgradeType::Ammo:
            return &ammoUpgrade;
        case UpgradeType::Body:
            return &stockUpgrade;
        case UpgradeType::Grip:
            return &pistolUpgrade;
        case UpgradeType::Scope:
            return &scopeUpgrade;
        case UpgradeType::Clip:
            return &clipUpgrade;
    }
    // Reached only by a number cast to UpgradeType that matches none of the cases above.
    return nullptr;
}

const int32_t* WeaponUpgradeStatus::slotFor(UpgradeType type) const {
    return const_cast<WeaponUpgradeStatus*>(this)->slotFor(type);
}

}  // namespace rg
