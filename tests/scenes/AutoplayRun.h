// AutoplayRun: the game from a fresh save with the autoplay player on it, driven frame by frame
// headless, and what a test reads of a mission as the player sees it — which overlay is up, the
// end menu's figures, the save on disk.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/plist/PlistValue.h"
#include "tests/scenes/BootFixture.h"

namespace rg {

class AutoplayPlayer;
class GameManager;
class GamePlayUIManager;
class MissionMenu;

class AutoplayRun : public BootFixture {
  protected:
    static constexpr std::uint64_t kSeed = 1224;

    // A fresh run of the game with the player installed and the seed set; it starts playing at once.
    AutoplayPlayer& startPlaying();
    // Runs frames until `done` holds, at most `realSeconds` of real time (the briefing holds game
    // time almost still, so the limit counts frames); false when the time ran out.
    bool runUntil(const std::function<bool()>& done, double realSeconds);

    // --- The mission as the player sees it
    static GameManager* mission();
    static GamePlayUIManager* missionUi();
    static bool shown(const char* what);  // "message", "pause", "success", "failure"
    static bool playing();                // the cut scene is over and no overlay is up
    static MissionMenu* endMenu(bool success);  // the success or failure menu, shown or not

    // --- Progress
    static int standardMissionsOpen();  // the furthest standard mission of region 1 unlocked
    plist::TablePtr saveOnDisk() const;
    static int savedStandardMissionsOpen(const plist::Table& save);
};

}  // namespace rg
