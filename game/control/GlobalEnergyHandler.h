// GlobalEnergyHandler: refills the player's energy over time, while playing and while away.
//
// While the game runs, every energyBarFillRate seconds of game time add energyBarsToFillAfterTimer
// points, up to the maximum. Pausing or quitting the app stores the moment (less the seconds
// already gathered) in the save; resuming, and every start once the data is loaded, turn the real
// time since then into points and clear the stored moment, so that time is credited once. Nothing
// runs before init (the game controller calls it when the data is announced).
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/PersistentSingleton.h"

namespace rg {

class GlobalEnergyHandler : public PersistentSingleton<GlobalEnergyHandler> {
  public:
    float energyBarFillRate = 60;                 // seconds per refill
    std::int32_t energyBarsToFillAfterTimer = 1;  // points per refill
    float currentEnergyTimerValue = 0;            // seconds gathered towards the next refill, >= 0

    // --- Refilling
    // The saved state is loaded: start refilling and credit the time since the last pause.
    void init();
    // Credits the time since the stored moment and clears it. A stored moment in the future (the
    // device clock was set back) counts as no time at all; a stored code that is 0 or no number
    // credits nothing and is left as it is.
    void catchUpEnergy();
    bool ready() const { return isReady; }

    // --- Engine hooks
    void lateUpdate() override;                     // the running timer
    void onApplicationPause(bool paused) override;  // store the moment / catch up
    std::string describe() const override;

  private:
    void storePauseMoment();

    bool isReady = false;  // the saved state is loaded; refilling may run
    // Between a pause notice and the resume. A desktop window that loses focus keeps running its
    // frames; the stored moment already pays for that time, so the timer must not count it too.
    bool appPaused = false;
};

}  // namespace rg
