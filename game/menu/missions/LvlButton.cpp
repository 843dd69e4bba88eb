/*
 * Turns a region and a mission number into a mission button: key, record, caption, lock mark and
 * thumbnail. InitCell must run before a click can show this button's mission, since a click only
 * hands the stored record back to the window. The selection mark is left to the window.
 */
#include "game/menu/missions/LvlButton.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GlobalDataHandler.h"
#include "game/data/LevelModel.h"
#include "game/menu/missions/MissionsMenuUI.h"

namespace rg {

void LvlButton::InitCell(std::int32_t region, std::int32_t index) {
    myIndex = index;
    missionKey = fmt::format("{}-{}-{}", region, MissionsMenuUI::kMissionType, index);
    model = GlobalDataHandler::Instance(gameObject().engine()).getLevelForKey(missionKey);
    if (Text* caption = levelName.get()) caption->setText(fmt::format("Level {}", index));
    isLevelUnlocked = MissionsMenuUI::isStandardMissionOpen(region, index);
    if (GameObject* lock = lockSprite.get()) lock->setActive(!isLevelUnlocked);
    showThumbnail();
}

void LvlButton::ButtonClicked() {
    if (MissionsMenuUI* window = menuUI.get()) window->InitMissionInfo(model);
}

void LvlButton::onEnable() {
    showThumbnail();
}

bool LvlButton::night() const {
    return model && model->isNightMission;
}

void LvlButton::showThumbnail() {
    // The mission number picks among the thumbnails of its time of day, so neighbours differ.
    std::size_t fitting = 0;
    for (const LevelThumbnail& t : LevelImage) fitting += t.night == night() ? 1 : 0;
    // Mission 5 with three fitting thumbnails gives (5 - 1) % 3 = 1, the second of them. The
    // number is still 0 if the button is enabled before InitCell, and the lower bound keeps that
    // from wrapping round in the unsigned cast.
    const std::size_t pick = fitting == 0 ? 0 : static_cast<std::size_t>(std::max(myIndex - 1, 0)) % fitting;
    std::size_t seen = 0;
    bool shownOne = false;
    for (const LevelThumbnail& t : LevelImage) {
        // seen counts only thumbnails of the right time of day, because the && skips the increment
        // for the others.
        const bool show = fitting == 0 ? !shownOne : t.night == night() && seen++ == pick;
        shownOne = shownOne || show;
        if (Image* image = t.image.get()) image->gameObject().setActive(show);
    }
}

std::string LvlButton::describe() const {
    const GameObject* mark = selectedSprite.get();
    return fmt::format("key={} unlocked={} selected={} night={}", missionKey, isLevelUnlocked,
                       mark != nullptr && mark->activeSelf(), night());
}

}  // namespace rg
