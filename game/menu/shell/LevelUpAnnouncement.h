// LevelUpAnnouncement: the menu's "new level" pop-up, shown once for each level reached.
#pragma once

#include <cstdint>
#include <string_view>

namespace rg {

class GameObject;
class Settings;

// Shows `popup` when the player's `level` is above the one last announced, kept in `settings`
// under `key`, and keeps `level` there. The very first time (nothing kept yet) only keeps it:
// a new player has nothing to celebrate.
void announceNewLevel(Settings& settings, std::string_view key, std::int32_t level, GameObject* popup);

}  // namespace rg
