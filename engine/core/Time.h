// Time: the frame clock game code reads (scaled game time, unscaled real time, the time scale).
//
// Game time advances by the frame's unscaled duration (capped at maximumDeltaTime) times the time
// scale; fixed steps of fixedDeltaTime follow game time. Everything reads Engine::current().
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rg {

// A named request to run the game no faster than `scale` (the pause menu, a message that holds
// the game, a moment of slow motion). Each owner holds at most one.
struct TimeHold {
    std::string owner;
    float scale = 1;  // >= 0
};

// One engine's clock values; Engine owns one, Time reads it.
struct TimeState {
    double time = 0;                       // game seconds since the engine started
    double unscaledTime = 0;               // real seconds since the engine started
    double fixedTime = 0;                  // game time of the last fixed step
    float deltaTime = 0;                   // this frame's game seconds
    float unscaledDeltaTime = 0;           // this frame's real seconds
    float timeScale = 1;                   // in effect: the base scale, or the slowest hold below it
    float baseTimeScale = 1;               // >= 0; 1 is normal speed
    std::vector<TimeHold> holds;           // in the order they were first made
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

    // --- Speed. The game runs at the slowest of the base scale and every hold, so a pause and a
    // message that both hold it stay in force until each lets go, whichever ends first.
    static float timeScale();               // the scale in effect
    static float baseTimeScale();           // the scale without holds
    static void setTimeScale(float scale);  // the base scale; negative values are clamped to 0
    // Holds the game at no more than `scale` (negative counts as 0) for `owner`, replacing that
    // owner's earlier hold.
    static void hold(std::string_view owner, float scale);
    static void release(std::string_view owner);  // an owner without a hold is ignored
    static void releaseAllHolds();
    static bool isHeld(std::string_view owner);

    static std::uint64_t frameCount();
    static int targetFrameRate();
    static void setTargetFrameRate(int framesPerSecond);  // <= 0: platform default
};

}  // namespace rg
