/*
 * Polls the game controller every frame and copies its values into the top bar's widgets. Icons
 * and the progress bar are set each time, while the three labels go through refresh, which
 * remembers the last value written and formats text only on a change.
 */
#include "game/menu/shell/TopBarUiManager.h"

#include <fmt/format.h>

#include "engine/core/Culture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/control/GlobalGameController.h"

namespace rg {

namespace {

// Writes the label only when the value differs from the one it shows.
template <class Format>
void refresh(const Ref<Text>& label, std::optional<std::int32_t>& shown, std::int32_t value, Format format) {
    // An empty optional equals no number, so the first call writes the label even when the value
    // is 0.
    if (shown == value) return;
    shown = value;
    if (Text* text = label.get()) text->setText(format(value));
}

std::string grouped(std::int32_t value) {
    return formatComposite("{0:N0}", value);
}

}  // namespace

std::string TopBarUiManager::levelText(std::int32_t level) {
    return "LV." + std::to_string(level);
}

void TopBarUiManager::update() {
    const GlobalGameController& game = GlobalGameController::Instance(gameObject().engine());
    const std::int32_t energy = game.getCurrentEnergy();
    for (std::size_t i = 0; i < energyBars.size(); ++i) {
        // With energy 3 and five icons, icons 0 to 2 are drawn and 3 and 4 are not; energy beyond
        // the icon count simply draws them all.
        if (Image* bar = energyBars[i].get()) bar->setDrawn(static_cast<std::int32_t>(i) < energy);
    }
    if (Image* bar = levelProgressBar.get()) bar->setFillAmount(game.getLevelProgress());

    refresh(levelNumber, shownLevel_, game.getCurrentLevel(), levelText);
    refresh(goldLabel, shownGold_, game.getGold(), grouped);
    refresh(moneyLabel, shownMoney_, game.getMoney(), grouped);
}

std::string TopBarUiManager::describe() const {
    return fmt::format("level={} gold={} money={}", shownLevel_.value_or(0), shownGold_.value_or(0),
                       shownMoney_.value_or(0));
}

}  // namespace rg
