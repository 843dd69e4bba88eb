// MissionsWindowPlay: starting a mission from the missions window. The window opens on the
// mission the player has reached; the player taps its start control and follows what comes:
// the requirements pop-up (start all the same), the energy prompt (refill for gold when there is
// gold enough, else close it and wait until energy has come back), the loading screen.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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
    bool startTapped_ = false;  // waiting for the start to show something
    bool waitingForEnergy_ = false;
};

}  // namespace rg
