// MissionsWindowPlay: starting a mission from the missions window. The window opens on the
// standard mission the player has reached. Before the start the player looks at the region's
// other mission types (boss, driving, support, mayor): the first one that is open, whose current
// mission it has not won in this run and whose requirements its rifle meets, it picks with the
// type's button. It has won a mission when its experience has grown by the time it is back (only
// a win pays experience); a restart forgets, so the last mission of a type may be played once
// more. It then taps the start control and follows what comes: the requirements pop-up (start
// all the same), the energy prompt (refill for gold when there is gold enough, else close it and
// wait until energy has come back), the loading screen.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/autoplay/ScreenPlay.h"

namespace rg {

class GameObject;

class MissionsWindowPlay {
  public:
    static constexpr const char* kRequirements = "requirements";
    static constexpr const char* kEnergyPrompt = "energy";
    static constexpr const char* kWaitingForEnergy = "waiting for energy";
    static constexpr double kWindowPatience = 12.0;
    // Energy comes back one point a minute; the wait is judged point by point.
    static constexpr double kEnergyPatience = 90.0;

    // Whether `where` is one of this window's long waits.
    static bool waits(std::string_view where) { return where == kWaitingForEnergy; }
    ScreenProgress progress() const;
    double patience(std::string_view where) const;

    // The window is current and nothing lies over it.
    void step(AutoplayTurn& turn, GameObject& window);
    void onRequirements(AutoplayTurn& turn, GameObject& popup);
    void onEnergyPrompt(AutoplayTurn& turn, GameObject& popup);
    void retry();
    // Nothing started yet: the window is the player's to leave.
    bool idle() const { return !startTapped_; }
    // `start=tapped energy=9/1 gold=25 waiting=false`
    std::string describe() const;

  private:
    // Picks the mission to start; true once the one wanted is selected.
    bool choose(AutoplayTurn& turn, GameObject& window);
    // The key of the other-type mission to play next, empty for the standard one.
    std::string wantedMission(std::int32_t region) const;

    bool startTapped_ = false;  // waiting for the start to show something
    bool waitingForEnergy_ = false;
    std::string startedKey_;     // the mission last started, until its outcome is read
    std::int32_t xpAtStart_ = 0;
    std::vector<std::string> won_;  // other-type missions won in this run
};

}  // namespace rg
