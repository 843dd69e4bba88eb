/*
 * Writes the equipped rifle's name, bars and texts on each enabling; the StatRow value is the
 * index into both arrays, so their scene order must match it.
 */
#include "game/menu/arsenal/GunStatusMenuUI.h"

#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/control/GlobalGameController.h"
#include "game/menu/arsenal/StatRows.h"

namespace rg {

void GunStatusMenuUI::onEnable() {
    equippedWeaponKey = GlobalGameController::Instance(gameObject().engine()).getEquipedWeaponKey();
    // An unknown key leaves a state's statistics untouched. Starting from a new one makes such a
    // key show zero statistics rather than those of the rifle equipped before.
    currentWeapon = WeaponState();
    currentWeapon.initWeaponStateWithKey(equippedWeaponKey);
    const WeaponStats& stats = currentWeapon.currentWeaponStats;
    for (const StatRow row : kStatRows) {
        const auto i = static_cast<std::size_t>(row);
        if (Image* bar = allSliders[i].get()) bar->setFillAmount(statFill(row, stats));
        if (Text* text = allTexts[i].get()) text->setText(statText(row, stats));
    }
    if (Text* name = weaponName.get(); name && currentWeapon.myWeaponModel)
        name->setText(currentWeapon.myWeaponModel->nameOfGun);
}

std::string GunStatusMenuUI::describe() const {
    return fmt::format("rifle=\"{}\"", equippedWeaponKey);
}

}  // namespace rg
