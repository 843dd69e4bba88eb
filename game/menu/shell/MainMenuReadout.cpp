/*
 * Each frame compares the three equipped or selected keys with those last written, and looks up a
 * display name only for a key that changed. A key without a record is shown as it is.
 */
#include "game/menu/shell/MainMenuReadout.h"

#include "engine/ui/Text.h"
#include "game/control/GlobalGameController.h"
#include "game/data/GlobalDataHandler.h"

namespace rg {

namespace {

// Rewrites `label` with `name(key)` when `key` differs from the one it was written for.
template <class Name>
void refresh(const Ref<Text>& label, std::string& shownKey, const std::string& key, bool force, Name name) {
    if (!force && key == shownKey) return;
    shownKey = key;
    if (Text* text = label.get()) text->setText(name(key));
}

}  // namespace

void MainMenuReadout::update() {
    const GlobalGameController& game = GlobalGameController::Instance();
    const GlobalDataHandler& data = GlobalDataHandler::Instance();
    // The remembered keys start empty, so an empty first key would look unchanged; forcing the
    // first pass writes all three lines whatever the keys are.
    const bool force = !written_;
    written_ = true;
    refresh(rifle, rifleKey_, game.getEquipedWeaponKey(), force, [&data](const std::string& key) {
        const auto weapon = data.getWeaponModelForKey(key);
        return weapon ? weapon->nameOfGun : key;
    });
    refresh(vehicle, vehicleKey_, game.getEquipedCarKey(), force, [&data](const std::string& key) {
        const auto car = data.getCarModelForKey(key);
        return car ? car->carName : key;
    });
    refresh(mission, missionKey_, game.getSelectedLevel(), force, [&data](const std::string& key) {
        const auto level = data.getLevelForKey(key);
        return level ? level->levelName : key;
    });
}

}  // namespace rg
