/*
 * Compares the level with the stored one. With 4 stored, level 5 shows the pop-up and stores 5; a
 * repeat call returns early.
 */
#include "game/menu/shell/LevelUpAnnouncement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"

namespace rg {

void announceNewLevel(Settings& settings, std::string_view key, std::int32_t level, GameObject* popup) {
    const bool known = settings.hasKey(key);
    if (known && settings.getInt(key) >= level) return;
    if (known && popup) popup->setActive(true);
    settings.setInt(key, level);
}

}  // namespace rg
