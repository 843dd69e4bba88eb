/*
 * Settles which rifle a scene starts with and converts weapon statistics into the character kit's
 * form. A loaded game's equipped weapon comes first, then the first rifle read straight from the
 * static data document, then a default-constructed result. The first two sources go through the
 * same conversion, so a scene run alone gets its numbers by the same rules.
 */
#include "scenes/common/EquippedRifle.h"

#include <exception>

#include "engine/core/ContentSource.h"
#include "engine/core/Log.h"
#include "game/control/GlobalGameController.h"
#include "game/data/DataDocument.h"
#include "game/data/RecordReader.h"
#include "game/data/StaticData.h"
#include "game/data/WeaponModel.h"

namespace rg {

namespace {

// The first rifle of the static data file's list, read as the data layer reads every rifle.
WeaponModel firstShippedRifle() {
    const std::string path = ContentSource::location(StaticData::kFileName);
    const RecordReader root(readDataDocument(path), path, "");
    const RecordReader weapons = root.nested(root.table("Weapons"), "Weapons");
    const plist::ListPtr rifles = weapons.list("allWeapons");
    // Checked before element 0 is taken below.
    if (rifles->empty()) weapons.fail("allWeapons", "lists no rifle");
    WeaponModel first;
    first.initWithDic(weapons.element(*rifles, 0, "allWeapons", "gunKey"));
    return first;
}

}  // namespace

RifleSpec rifleSpecFrom(const WeaponStats& stats) {
    RifleSpec spec;
    spec.damage = stats.damage;
    spec.headMultiplier = kHeadShotMultiplier;
    spec.range = stats.range;
    spec.clipSize = stats.clipSize;
    spec.reloadTime = stats.reloadTime;
    spec.fireRate = stats.fireRate;
    spec.zoom = static_cast<float>(stats.zoomValue);
    spec.stability = stats.stability;
    spec.kickPower = stats.kickPower;
    return spec;
}

EquippedRifle equippedRifle() {
    // hasInstance() is asked before Instance(), and the state and its model are both tested, so a
    // gap at any of these points falls through to the data file.
    if (GlobalGameController::hasInstance()) {
        const auto& equipped = GlobalGameController::Instance().equippedWeaponState;
        if (equipped && equipped->myWeaponModel) {
            return {equipped->myWeaponModel->gunKey, equipped->myUpgradeStatus,
                    rifleSpecFrom(equipped->currentWeaponStats)};
        }
    }
    // A std::exception from reading the file ends here, so the caller still gets a rifle, with an
    // empty key.
    try {
        const WeaponModel first = firstShippedRifle();
        return {first.gunKey, WeaponUpgradeStatus{}, rifleSpecFrom(first.modelWeaponStats)};
    } catch (const std::exception& e) {
        log::error("No rifle statistics to arm the player with, the default rifle is used: {}", e.what());
        return {};
    }
}

RifleSpec equippedRifleSpec() {
    return equippedRifle().spec;
}

}  // namespace rg
