#include "game/control/GlobalEnergyHandler.h"

#include <chrono>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Culture.h"
#include "engine/core/Time.h"
#include "game/control/EnergyDateCode.h"
#include "game/control/GlobalGameController.h"
#include "game/data/GlobalDataHandler.h"
#include "game/data/TextNumber.h"

namespace rg {

namespace {

// Energy at this level or above no longer refills.
constexpr std::int32_t kFullEnergy = GlobalGameController::kMaxEnergy;

bool energyIsFull() {
    return GlobalDataHandler::Instance().getCurrentEnergy() >= kFullEnergy;
}

}  // namespace

void GlobalEnergyHandler::init() {
    isReady = true;
    catchUpEnergy();
}

void GlobalEnergyHandler::lateUpdate() {
    if (!isReady || appPaused || energyIsFull()) return;
    currentEnergyTimerValue += Time::of(gameObject().engine()).deltaTime();
    if (currentEnergyTimerValue >= energyBarFillRate) {
        GlobalGameController::Instance().changeEnergy(energyBarsToFillAfterTimer);
        currentEnergyTimerValue = 0;
    }
}

void GlobalEnergyHandler::onApplicationPause(bool paused) {
    appPaused = paused;
    if (!isReady) return;
    if (paused) {
        storePauseMoment();
    } else {
        catchUpEnergy();
    }
}

// The moment is set back by the seconds already gathered, so they count again at the next
// catch-up and a refill in progress is not lost by pausing.
void GlobalEnergyHandler::storePauseMoment() {
    const Clock& clock = Clock::of(gameObject().engine());
    const auto gathered =
        std::chrono::seconds(static_cast<std::int64_t>(std::floor(currentEnergyTimerValue)));
    const std::int64_t code = energycode::encodeMoment(energycode::utcNow(clock) - gathered, clock);
    GlobalDataHandler::Instance().setEnergyTimer(std::to_string(code));
}

void GlobalEnergyHandler::catchUpEnergy() {
    if (!isReady) return;
    GlobalDataHandler& data = GlobalDataHandler::Instance();
    const std::int64_t code = parseTextInt64(data.getEnergyTimer()).value_or(0);
    if (code == 0) return;
    // Each stored moment is credited once: the next start or resume must not count the same
    // time away again. The next pause or quit stores a new one.
    data.setEnergyTimer("0");

    // Real time passed between two UTC moments: neither a change of time zone nor a summer-time
    // change on the way counts as time away.
    const auto away = energycode::utcNow(Clock::of(gameObject().engine())) - energycode::decode(code);
    const double elapsed = std::max(0.0, std::chrono::duration<double>(away).count());
    const float points = std::floor(static_cast<float>(elapsed) / energyBarFillRate);
    if (points <= 0) {
        currentEnergyTimerValue = static_cast<float>(elapsed);
    } else if (!energyIsFull()) {
        // Clamped to the maximum by the controller however long the player was away.
        GlobalGameController::Instance().changeEnergy(
            static_cast<std::int32_t>(std::min<float>(points, kFullEnergy)));
    }
}

std::string GlobalEnergyHandler::describe() const {
    return std::string("ready=") + (isReady ? "true" : "false") +
           " timer=" + formatReal(currentEnergyTimerValue);
}

}  // namespace rg
