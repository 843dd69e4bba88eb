// MissionOptions: the player's options for play, kept in the settings store beside the five of
// the options pop-up — how fast the mouse and a thumb turn the aim, whether moving up looks
// down, and whether the mission's last kill is followed by the kill cam.
//
//   key                    type   default  range
//   "aimSensitivityMouse"  float  1        0.25 .. 3, in steps of 0.25 (a multiplier of the rate)
//   "aimSensitivityTouch"  float  1        0.25 .. 3, in steps of 0.25
//   "invertVertical"       int    0        0 or 1 (any value but 0 counts as 1)
//   "killCam"              int    1        0 or 1 (any value but 0 counts as 1)
#pragma once

#include <string_view>

namespace rg {

class Settings;

struct MissionOptions {
    static constexpr std::string_view kMouseSensitivityKey = "aimSensitivityMouse";
    static constexpr std::string_view kTouchSensitivityKey = "aimSensitivityTouch";
    static constexpr std::string_view kInvertVerticalKey = "invertVertical";
    static constexpr std::string_view kKillCamKey = "killCam";
    static constexpr float kMinSensitivity = 0.25f;
    static constexpr float kMaxSensitivity = 3.0f;
    static constexpr float kSensitivityStep = 0.25f;

    float mouseSensitivity = 1.0f;
    float touchSensitivity = 1.0f;
    bool invertVertical = false;
    bool killCam = true;

    // The stored options; a missing key reads as its default, a sensitivity that is not a finite
    // number as 1 and one out of range as the nearest end of it.
    static MissionOptions read(const Settings& settings);
    // A sensitivity `steps` steps (negative: down) from `current`, kept in range.
    static float stepSensitivity(float current, int steps);
};

}  // namespace rg
