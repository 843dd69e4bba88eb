/*
 * Fills the arsenal's statistic rows from a WeaponState built for the call, so the saved levels
 * are read afresh each time. The present and the fully upgraded statistics pass through the same
 * statText and statFill, and only the record handed in differs.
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

// A fill still running from the previous rifle is killed first; otherwise two tweens would write
// the same bar when rifles change within half a second.
void fillTo(const Ref<Image>& bar, float fill) {
    if (Image* image = bar.get()) {
        tween::killTweensOf(*image);
        tween::fillAmount(*image, fill, ArsenalFeaturesPanel::kBarSeconds);
    }
}

}  // namespace

std::string ArsenalFeaturesPanel::cellText(StatRow row, const WeaponStats& present, const WeaponStats& max) {
    return statText(row, present) + kGreyOpen + statText(row, max) + kGreyClose;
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
        if (!cell) continue;
        if (Text* text = cell->text.get()) text->setText(cellText(row, present, max));
        fillTo(cell->progressBar, statFill(row, present));
        fillTo(cell->incProgressBar, statFill(row, max));
    }
}

}  // namespace rg
