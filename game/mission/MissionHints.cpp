/*
 * Polls the mission in each late update and shows a line of text the first time a condition holds.
 * lateUpdate calls happened for as long as the condition lasts; the key in the settings store lets
 * only the first call through. The entry is then shown at once or put in the waiting slot, and
 * lateUpdate brings it in when the current line's time is up.
 */
#include "game/mission/MissionHints.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/control/GlobalGameController.h"
#include "game/mission/DinoAI.h"
#include "game/mission/GameManager.h"
#include "game/mission/Level.h"
#include "kits/character/SniperRifle.h"

namespace rg {

// The entries must stand in the order of the Hint enum, because happened uses its value as the
// index. The table is static, so showing_ and waiting_ can point into it.
const std::array<MissionHints::Entry, 3>& MissionHints::hints() {
    static constexpr std::array<Entry, 3> kHints = {{
        {Hint::Dinosaur, "hintDinosaur", "Dinosaurs! Shoot them before they reach the train - the head takes more."},
        {Hint::Reload, "hintReload", "Reloading: the clip is empty. The rifle is ready again in a moment."},
        {Hint::Pad, "hintPad", "The poachers are down: the pad is open. Stand on it until its ring is full."},
    }};
    return kHints;
}

void MissionHints::awake() {
    if (box) box->setActive(false);
}

bool MissionHints::enabledForMission() const {
    return GlobalGameController::Instance().getSelectedLevelInInt() <= kLastMissionWithHints;
}

void MissionHints::happened(Hint hint) {
    const Entry& entry = hints()[static_cast<std::size_t>(hint)];
    Settings& settings = Settings::instance();
    if (settings.getInt(entry.key, 0) != 0) return;
    // Marked when accepted, not when displayed; otherwise a waiting hint would be accepted again
    // every frame.
    settings.setInt(entry.key, 1);
    if (showing_) {
        waiting_ = &entry;
        return;
    }
    show(entry);
}

void MissionHints::show(const Entry& entry) {
    showing_ = &entry;
    age_ = 0.0f;
    if (label) label->setText(entry.text);
    if (box) box->setActive(true);
}

void MissionHints::lateUpdate() {
    if (game && !game->LevelEnd && enabledForMission()) {
        if (!gameObject().engine().registry<DinoAI>().empty()) happened(Hint::Dinosaur);
        if (rifle && rifle->feedback().reloading) happened(Hint::Reload);
        const Level* level = game->currentLevel.get();
        // AreAllEnemiesDead is true for an empty list, so without the empty test this hint would
        // come up before the enemies are gathered.
        if (level && !level->allCurrentLevelEnemies.empty() && level->AreAllEnemiesDead()) happened(Hint::Pad);
    }
    // From here on the level's end no longer matters, so a hint already up still runs its time and
    // closes.
    if (!showing_) return;
    age_ += Time::of(gameObject().engine()).unscaledDeltaTime();
    if (age_ < kSeconds) return;
    showing_ = nullptr;
    if (box) box->setActive(false);
    if (const Entry* next = waiting_) {
        waiting_ = nullptr;
        show(*next);
    }
}

std::string MissionHints::describe() const {
    std::string seen;
    const Settings& settings = Settings::instance();
    for (const Entry& entry : hints()) {
        if (settings.getInt(entry.key, 0) == 0) continue;
        if (!seen.empty()) seen += ",";
        seen += entry.key;
    }
    return "showing=" + (showing_ ? "\"" + std::string(showing_->key) + "\"" : std::string("none")) +
           " seen=" + (seen.empty() ? std::string("none") : seen);
}

}  // namespace rg
