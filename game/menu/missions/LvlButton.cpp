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
    model = GlobalDataHandler::Instance().getLevelForKey(missionKey);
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
    std::vector<std::size_t> fitting;
    for (std::size_t i = 0; i < LevelImage.size(); ++i) {
        if (LevelImage[i].night == night()) fitting.push_back(i);
    }
    const std::size_t pick = std::max(myIndex - 1, 0);
    const std::size_t shown = fitting.empty() ? 0 : fitting[pick % fitting.size()];
    for (std::size_t i = 0; i < LevelImage.size(); ++i) {
        if (Image* image = LevelImage[i].image.get()) image->gameObject().setActive(i == shown);
    }
}

std::string LvlButton::describe() const {
    const GameObject* mark = selectedSprite.get();
    return fmt::format("key={} unlocked={} selected={} night={}", missionKey, isLevelUnlocked,
                       mark != nullptr && mark->activeSelf(), night());
}

}  // namespace rg
