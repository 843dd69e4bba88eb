/*
 * Turns a rifle key into six rows of text and bar lengths. Each call builds its own temporary
 * WeaponState from the saved levels, so the rows include purchases made up to that moment, and
 * takes both the present and the fully upgraded statistics from it. Texts change at once, while
 * the bars travel to their new length over kBarSeconds.
 */
#include "game/menu/arsenal/ArsenalFeaturesPanel.h"

#include <cmath>

#include "engine/core/Culture.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/WeaponState.h"
#include "game/menu/arsenal/ArsenalCell.h"

namespace rg {

namespace {

// One value of a row as the arsenal writes it, without its unit.
std::string arsenalNumber(StatRow row, float value, bool isMax) {
    switch (row) {
        case StatRow::Stability:
            return !isMax && value == std::trunc(value) ? formatReal(value) : formatFixed(value, 1);
        case StatRow::ReloadTime:
            return formatFixed(value, 2);
        case StatRow::Zoom:
        case StatRow::ClipSize:
            // The value arrives as a float for every row; rounding to a whole number first makes a
            // clip of 5 read "5", with no decimal part.
            return std::to_string(std::lround(value));
        case StatRow::Damage:
        case StatRow::Range:
            break;
    }
    return formatReal(value);
}

void fillTo(const Ref<Image>& bar, float fill) {
    if (Image* image = bar.get()) {
        // The bar may still be moving for the rifle shown before; without ending that tween, two
        // would write the same fill amount.
        tween::killTweensOf(*image);
        tween::fillAmount(*image, fill, ArsenalFeaturesPanel::kBarSeconds);
    }
}

}  // namespace

std::string ArsenalFeaturesPanel::cellText(StatRow row, const WeaponStats& present, const WeaponStats& max) {
    const char* unit = statUnit(row);
    return arsenalNumber(row, statValue(row, present), false) + unit + kGreyOpen +
           arsenalNumber(row, statValue(row, max), true) + unit + kGreyClose;
}

void ArsenalFeaturesPanel::initCells(std::string_view key) {
    WeaponState state;
    state.initWeaponStateWithKey(key);
    if (!state.myWeaponModel) return;
    const WeaponStats& present = state.currentWeaponStats;
    const WeaponStats max = state.getMaxUpgradedStats();
    if (Text* name = gunName.get()) name->setText(state.myWeaponModel->gunKey);
    for (const StatRow row : kStatRows) {
        const ArsenalCell* cell = arsenalCells[static_cast<std::size_t>(row)].get();
        // A missing cell, text or bar leaves out only its own part of the display.
        if (!cell) continue;
        if (Text* text = cell->text.get()) text->setText(cellText(row, present, max));
        fillTo(cell->progressBar, statFill(row, present));
        fillTo(cell->incProgressBar, statFill(row, max));
    }
}

}  // namespace rg
