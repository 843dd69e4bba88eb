/*
 * Builds a mission key from the button's index and uses it to fetch the record and lock state that
 * the window later works with. InitCell has to run before a click means anything, since the click
 * only hands the stored record on.
 */
#include "game/menu/missions/LvlButton.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GlobalDataHandler.h"
#include "game/data/LevelModel.h"
#include "game/menu/missions/MissionsMenuUI.h"

namespace rg {

void LvlButton::InitCell(std::int32_t index) {
    myIndex = index;
    missionKey = fmt::format("1-{}-{}", MissionsMenuUI::kMissionType, index);
    const GlobalDataHandler& data = GlobalDataHandler::Instance();
    model = data.getLevelForKey(missionKey);
    if (Text* caption = levelName.get()) caption->setText(fmt::format("Level {}", index));
    // Despite its name the call returns true for an unlocked mission, hence the negation for the
    // lock mark.
    isLevelUnlocked = data.getMissionTypeLockStatus(1, MissionsMenuUI::kMissionType, index);
    if (GameObject* lock = lockSprite.get()) lock->setActive(!isLevelUnlocked);
}

void LvlButton::ButtonClicked() {
    // A null record makes the window show the controller's current selection instead.
    if (MissionsMenuUI* window = menuUI.get()) window->InitMissionInfo(model);
}

void LvlButton::onEnable() {
    if (LevelImage.empty()) return;
    // The upper bound is exclusive: four thumbnails draw 0 to 3.
    const int shown = Random::stream("mission thumbnails").range(0, static_cast<int>(LevelImage.size()));
    for (std::size_t i = 0; i < LevelImage.size(); ++i) {
        if (Image* image = LevelImage[i].get()) image->gameObject().setActive(static_cast<int>(i) == shown);
    }
}

std::string LvlButton::describe() const {
    const GameObject* mark = selectedSprite.get();
    return fmt::format("key={} unlocked={} selected={}", missionKey, isLevelUnlocked,
                       mark != nullptr && mark->activeSelf());
}

}  // namespace rg
