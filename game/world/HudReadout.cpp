#include "game/world/HudReadout.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Culture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/mission/GameManager.h"
#include "game/mission/Level.h"
#include "game/mission/SpawnManager.h"
#include "game/world/Palette.h"
#include "kits/character/SniperRifle.h"

namespace rg {

namespace {

// Sets the label when the figure differs from what it shows.
void show(const Ref<Text>& label, int& shown, int value, const char* format = "{}") {
    if (shown == value) return;
    shown = value;
    if (label) label->setText(fmt::format(fmt::runtime(format), value));
}

}  // namespace

HudReadout::HudReadout(GameManager& game, SniperRifle& rifle, Parts parts)
    : game_(&game), rifle_(&rifle), parts_(std::move(parts)) {}

void HudReadout::lateUpdate() {
    // The figures stop with the mission: what the end menu shows is what the HUD showed last.
    if (game_ && game_->LevelEnd && kills_ >= 0) return;
    if (game_) {
        show(parts_.kills, kills_, game_->totalKills);
        show(parts_.shots, shots_, game_->totalBulletsFired);
    }
    if (rifle_) {
        const RifleFeedback& f = rifle_->feedback();
        if (f.ammoInClip != ammo_ || f.clipSize != clipSize_) {
            ammo_ = f.ammoInClip;
            clipSize_ = f.clipSize;
            if (parts_.clip) parts_.clip->setText(fmt::format("{} / {}", ammo_, clipSize_));
        }
        if (parts_.reload) {
            if (f.reloading != reloading_) {
                reloading_ = f.reloading;
                parts_.reload->setDrawn(reloading_);
            }
            if (reloading_) parts_.reload->setFillAmount(f.reloadProgress);
        }
    }
    showWave();
    showTrain();
}

void HudReadout::showWave() {
    const Level* level = game_ ? game_->currentLevel.get() : nullptr;
    const SpawnManager* spawner =
        level && level->EnemyManager ? level->EnemyManager->getComponent<SpawnManager>() : nullptr;
    const int waves = spawner ? static_cast<int>(spawner->Waves.size()) : 0;
    const int wave = spawner ? std::min(spawner->_currentWave, waves - 1) : -1;
    if (wave == wave_ && waves == waves_) return;
    wave_ = wave;
    waves_ = waves;
    if (parts_.wave)
        parts_.wave->setText(wave < 0 ? "GET READY" : fmt::format("WAVE {} / {}", wave + 1, waves));
}

// The bar counts the bites the train can still take before the one that fails the mission: it
// reads empty only when the next bite fails it, and shows 1% rather than 0% while one is left.
void HudReadout::showTrain() {
    if (!game_) return;
    const int whole = std::max(1, game_->contactsWhenWhole());
    const int left = std::clamp(game_->contactsLeft(), 0, whole);
    const int percent = (left * 100 + whole - 1) / whole;
    if (left == contactsLeft_ && percent == train_) return;
    contactsLeft_ = left;
    train_ = percent;
    if (parts_.trainFill)
        parts_.trainFill->setFillAmount(static_cast<float>(left) / static_cast<float>(whole));
    if (parts_.trainPercent) parts_.trainPercent->setText(formatPercent(percent / 100.0, 0));
    // Green while the train is sound, yellow as it suffers, red near the end.
    if (parts_.trainFill)
        parts_.trainFill->setColor(percent > 60   ? palette::tickGreen
                                   : percent > 30 ? palette::warningYellow
                                                  : palette::dangerRed);
}

std::string HudReadout::describe() const {
    return fmt::format("kills={} shots={} clip={}/{} wave={}/{} train={} contacts={}", kills_, shots_, ammo_,
                       clipSize_, wave_ + 1, waves_, train_, contactsLeft_);
}

}  // namespace rg
