/*
 * Fills the statistic rows with the equipped rifle's present values and, over the same rows, the
 * gains of one upgrade type. The present side is read straight from the rifle; the gains come from
 * upgradedStats, which ChangeUpgradeValues computes before initUpgradedValues draws it. After the
 * rifle's statistics change both sides need a refresh, because each gain is the difference between
 * the two.
 */
#include "game/menu/arsenal/UpgradesMenuFeaturesPanelUI.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/control/GlobalGameController.h"
#include "game/menu/arsenal/StatRows.h"
#include "game/menu/arsenal/UpgradesMenuUICell.h"

namespace rg {

namespace {

const WeaponState* equippedRifle() {
    const auto& state = GlobalGameController::Instance().equippedWeaponState;
    return state ? &*state : nullptr;
}

// The rows a type changes, in the order they are written.
std::span<const StatRow> rowsChangedBy(UpgradeType type) {
    // These arrays are static because the function returns a span, which only points at them;
    // local arrays would be gone by the time the caller reads it.
    static constexpr StatRow kMuzzle[] = {StatRow::Damage, StatRow::Range};
    static constexpr StatRow kAmmo[] = {StatRow::Damage, StatRow::ReloadTime};
    static constexpr StatRow kBody[] = {StatRow::Damage, StatRow::Range, StatRow::Stability};
    static constexpr StatRow kGrip[] = {StatRow::Stability, StatRow::ReloadTime};
    static constexpr StatRow kScope[] = {StatRow::Zoom};
    static constexpr StatRow kClip[] = {StatRow::ClipSize, StatRow::ReloadTime};
    switch (type) {
        case UpgradeType::Muzzle:
            return kMuzzle;
        case UpgradeType::Ammo:
            return kAmmo;
        case UpgradeType::Body:
            return kBody;
        case UpgradeType::Grip:
            return kGrip;
        case UpgradeType::Scope:
            return kScope;
        case UpgradeType::Clip:
            return kClip;
    }
    // A number outside the six types, which the integer overload can pass in, gets an empty list,
    // so no row shows a gain.
    return {};
}

void tweenFill(Image& bar, float fill) {
    // Stops a tween still running on the bar, so that two quick selections do not leave two tweens
    // pulling the fill to different values.
    tween::killTweensOf(bar);
    tween::fillAmount(bar, fill, UpgradesMenuFeaturesPanelUI::tweenDuration);
}

}  // namespace

void UpgradesMenuFeaturesPanelUI::onEnable() {
    initOriginalValues();
    ChangeUpgradeValues(UpgradeType::Muzzle);
    const WeaponState* rifle = equippedRifle();
    // The name is written only here, so a refresh after a purchase leaves it alone. Without a
    // rifle the text keeps what it held.
    if (Text* name = nameOfGun.get(); name && rifle && rifle->myWeaponModel)
        name->setText(rifle->myWeaponModel->gunKey);
}

void UpgradesMenuFeaturesPanelUI::initOriginalValues() {
    const WeaponState* rifle = equippedRifle();
    if (!rifle) return;
    for (const StatRow row : kStatRows) {
        const UpgradesMenuUICell* cell = cells[static_cast<std::size_t>(row)].get();
        // A slot without a cell is skipped, and so is a missing text or bar within a cell, so a
        // scene may leave some out.
        if (!cell) continue;
        if (Text* text = cell->original.get()) text->setText(statText(row, rifle->currentWeaponStats));
        if (Image* bar = cell->originalBar.get()) tweenFill(*bar, statFill(row, rifle->currentWeaponStats));
    }
}

void UpgradesMenuFeaturesPanelUI::ChangeUpgradeValues(UpgradeType type) {
    const WeaponState* rifle = equippedRifle();
    if (!rifle) return;
    // The result is a separate set of statistics; the rifle keeps its own, which
    // initUpgradedValues then compares with it.
    upgradedStats = rifle->getDummyUpgradedStats(type);
    initUpgradedValues(type);
}

void UpgradesMenuFeaturesPanelUI::initUpgradedValues(UpgradeType type) {
    shownType_ = type;
    const WeaponState* rifle = equippedRifle();
    const std::span<const StatRow> changed = rowsChangedBy(type);
    // Goes through all the rows, not just the changed ones, because the rest must have the
    // previous type's gain cleared. Going from Muzzle to Scope, the damage and range rows lose
    // their gain and zoom may show one.
    for (const StatRow row : kStatRows) {
        const UpgradesMenuUICell* cell = cells[static_cast<std::size_t>(row)].get();
        if (!cell) continue;
        // A row shows a gain only when this type changes it and the change shows in its own
        // format: a step that adds nothing the player could read is no gain.
        const bool gains = rifle && std::find(changed.begin(), changed.end(), row) != changed.end() &&
                           statText(row, upgradedStats) != statText(row, rifle->currentWeaponStats);
        setActive(cell->upgradePanel, gains);
        Image* bar = cell->upgradedBar.get();
        if (!gains) {
            // The bar behind falls back under the present one, so no other type's gain stays lit.
            if (bar && rifle) tweenFill(*bar, statFill(row, rifle->currentWeaponStats));
            continue;
        }
        if (Text* gain = cell->upgraded.get()) {
            gain->gameObject().setActive(true);
            gain->setText(statGainText(row, rifle->currentWeaponStats, upgradedStats));
        }
        if (bar) {
            bar->gameObject().setActive(true);
            const float fill = statFill(row, upgradedStats);
            // The zoom bar jumps to the new zoom; the others grow to it.
            if (type == UpgradeType::Scope) {
                // A tween still running would overwrite the fill set on the next line.
                tween::killTweensOf(*bar);
                bar->setFillAmount(fill);
            } else {
                tweenFill(*bar, fill);
            }
        }
    }
}

std::string UpgradesMenuFeaturesPanelUI::describe() const {
    return fmt::format("gainsOf={}", upgradeTypeName(shownType_));
}

}  // namespace rg
