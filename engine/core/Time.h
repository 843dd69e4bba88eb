// Time: the frame clock game code reads (scaled game time, unscaled real time, the time scale).
//
// Game time advances by the frame's unscaled duration (capped at maximumDeltaTime) times the time
// scale; fixed steps of fixedDeltaTime follow game time. Each engine keeps its own: Time::of(engine)
// reads and holds it, and the static calls of Time do so on Engine::current().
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

class Engine;

// One engine's clock, read and held through the engine: Time::of(engine), a component's being
// Time::of(gameObject().engine()).
class EngineTime {
  public:
    explicit EngineTime(TimeState& state) : t_(state) {}

    // deltaTime() is fixedDeltaTime() while fixedUpdate runs.
    float deltaTime() const;
    float unscaledDeltaTime() const { return t_.unscaledDeltaTime; }
    float time() const;           // game seconds (fixedTime() during fixedUpdate)
    double timeAsDouble() const;  // the same without float rounding, for long runs
    float unscaledTime() const { return static_cast<float>(t_.unscaledTime); }
    float fixedTime() const { return static_cast<float>(t_.fixedTime); }
    float fixedDeltaTime() const { return t_.fixedDeltaTime; }
    void setFixedDeltaTime(float seconds);  // > 0, else ignored

    // --- Speed. The game runs at the slowest of the base scale and every hold, so a pause and a
    // message that both hold it stay in force until each lets go, whichever ends first.
    float timeScale() const { return t_.timeScale; }          // the scale in effect
    float baseTimeScale() const { return t_.baseTimeScale; }  // the scale without holds
    void setTimeScale(float scale);  // the base scale; negative values are clamped to 0
    // Holds the game at no more than `scale` (negative counts as 0) for `owner`, replacing that
    // owner's earlier hold.
    void hold(std::string_view owner, float scale);
    void release(std::string_view owner);  // an owner without a hold is ignored
    void releaseAllHolds();
    bool isHeld(std::string_view owner) const;

    std::uint64_t frameCount() const { return t_.frameCount; }
    int targetFrameRate() const { return t_.targetFrameRate; }
    void setTargetFrameRate(int framesPerSecond);  // <= 0: platform default

  private:
    TimeState& t_;
};

// The same calls on the current engine (Engine::current()), as code without an engine at hand
// makes them.
class Time {
  public:
    static EngineTime of(Engine& engine);

    static float deltaTime() { return current().deltaTime(); }
    static float unscaledDeltaTime() { return current().unscaledDeltaTime(); }
    static float time() { return current().time(); }
    static double timeAsDouble() { return current().timeAsDouble(); }
    static float unscaledTime() { return current().unscaledTime(); }
    static float fixedTime() { return current().fixedTime(); }
    static float fixedDeltaTime() { return current().fixedDeltaTime(); }
    static void setFixedDeltaTime(float seconds) { current().setFixedDeltaTime(seconds); }

    static float timeScale() { return current().timeScale(); }
    static float baseTimeScale() { return current().baseTimeScale(); }
    static void setTimeScale(float scale) { current().setTimeScale(scale); }
    static void hold(std::string_view owner, float scale) { current().hold(owner, scale); }
    static void release(std::string_view owner) { current().release(owner); }
    static void releaseAllHolds() { current().releaseAllHolds(); }
    static bool isHeld(std::string_view owner) { return current().isHeld(owner); }

    static std::uint64_t frameCount() { return current().frameCount(); }
    static int targetFrameRate() { return current().targetFrameRate(); }
    static void setTargetFrameRate(int framesPerSecond) { current().setTargetFrameRate(framesPerSecond); }

  private:
    static EngineTime current();
};

}  // namespace rg
