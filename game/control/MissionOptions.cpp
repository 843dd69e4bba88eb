/*
 * Reads the play options from the settings store into a plain value and computes sensitivity
 * steps. Nothing here writes to the store.
 */
#include "game/control/MissionOptions.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Settings.h"

namespace rg {

namespace {

float sensitivity(const Settings& settings, std::string_view key) {
    const float stored = settings.getFloat(key, 1.0f);
    // Tested before the clamp, because NaN would pass through std::clamp unchanged. Infinity also
    // reads as 1 and not as the upper end.
    if (!std::isfinite(stored)) return 1.0f;
    return std::clamp(stored, MissionOptions::kMinSensitivity, MissionOptions::kMaxSensitivity);
}

}  // namespace

MissionOptions MissionOptions::read(const Settings& settings) {
    MissionOptions options;
    options.mouseSensitivity = sensitivity(settings, kMouseSensitivityKey);
    options.touchSensitivity = sensitivity(settings, kTouchSensitivityKey);
    options.invertVertical = settings.getInt(kInvertVerticalKey, 0) != 0;
    options.killCam = settings.getInt(kKillCamKey, 1) != 0;
    return options;
}

float MissionOptions::stepSensitivity(float current, int steps) {
    // Snapped to the step, so a value written by hand still moves along the same ladder.
    const float rung = std::round(current / kSensitivityStep) + static_cast<float>(steps);
    // One step up from 1.1 rounds 4.4 to rung 4, moves to 5 and gives 1.25. A step up from 3 gives
    // 3.25 and is held at 3.
    return std::clamp(rung * kSensitivityStep, kMinSensitivity, kMaxSensitivity);
}

}  // namespace rg
