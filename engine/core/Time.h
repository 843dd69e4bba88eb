// Time: the frame clock game code reads (scaled game time, unscaled real time, the time scale).
//
// Game time advances by the frame's unscaled duration (capped at maximumDeltaTime) times the time
// scale; fixed steps of fixedDeltaTime follow game time. Everything reads Engine::current().
#pragma once

#include <cstdint>

namespace rg {

// One engine's clock values; Engine owns one, Time reads it.
struct TimeState {
    double time = 0;                       // game seconds since the engine started
    double unscaledTime = 0;               // real seconds since the engine started
    double fixedTime = 0;                  // game time of the last fixed step
    float deltaTime = 0;                   // this frame's game seconds
    float unscaledDeltaTime = 0;           // this frame's real seconds
    float timeScale = 1;                   // >= 0; 1 is normal speed
    float fixedDeltaTime = 0.02f;          // game seconds per fixed step
    float maximumDeltaTime = 1.0f / 3.0f;  // longest real frame that counts fully
    std::uint64_t frameCount = 0;          // frames started so far
    int targetFrameRate = -1;              // -1: the platform's default pacing
    bool inFixedStep = false;
};

class Time {
  public:
    // deltaTime() is fixedDeltaTime() while fixedUpdate runs.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();           // game seconds (fixedTime() during fixedUpdate)
    static double timeAsDouble();  // the same without float rounding, for long runs
    static float unscaledTime();
    static float fixedTime();
    static float fixedDeltaTime();
    static void setFixedDeltaTime(float seconds);  // > 0, else ignored

    static float timeScale();
    static void setTimeScale(float scale);  // negative values are clamped to 0

    static std::uint64_t frameCount();
    static int targetFrameRate();
    static void setTargetFrameRate(int framesPerSecond);  // <= 0: platform default
};

}  // namespace rg
