/*
 * Reads one rifle's saved statistics in start and passes the news on to weaponReady.
 */
#include "game/menu/arsenal/GunValues.h"

#include <fmt/format.h>

#include "game/menu/arsenal/StatRows.h"

namespace rg {

void GunValues::start() {
    myModel = WeaponState();
    // Set before the key is given, because the read happens inside that call. An unknown key
    // causes no read, so isWeaponReady stays false.
    myModel.stateRead = [this] { updateWeaponValues(); };
    myModel.initWeaponStateWithKey(gunKey);
}

void GunValues::updateWeaponValues() {
    isWeaponReady = true;
    if (weaponReady) weaponReady();
}

std::string GunValues::describe() const {
    if (!isWeaponReady) return fmt::format("key=\"{}\" ready=false", gunKey);
    std::string text = fmt::format("key=\"{}\" ready=true", gunKey);
    for (const StatRow row : kStatRows)
        text += fmt::format(" \"{}\"={}", statName(row), statText(row, myModel.currentWeaponStats));
    return text;
}

}  // namespace rg
