/*
 * Gives static access to the current engine's TimeState. Most methods read one field, while the
 * speed methods change the base scale or the list of holds and then call settleScale to work out
 * the scale in effect.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace rg {

namespace {
TimeState& state() {
    return Engine::current().time();
}

// Recomputes the effective scale from scratch, so it must run after any change to the base scale
// or the holds. With base 1 and holds of 0.5 and 0 the game stands still; releasing the 0 leaves
// 0.5, and releasing both restores 1.
void settleScale(TimeState& t) {
    t.timeScale = t.baseTimeScale;
    for (const TimeHold& h : t.holds) t.timeScale = std::min(t.timeScale, h.scale);
}
}  // namespace

float Time::deltaTime() {
    const TimeState& t = state();
    // Code shared by per-frame and fixed updates can call this one method and get the step that
    // fits.
    return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::unscaledDeltaTime() {
    return state().unscaledDeltaTime;
}
float Time::time() {
    const TimeState& t = state();
    return static_cast<float>(t.inFixedStep ? t.fixedTime : t.time);
}
double Time::timeAsDouble() {
    const TimeState& t = state();
    return t.inFixedStep ? t.fixedTime : t.time;
}
float Time::unscaledTime() {
    return static_cast<float>(state().unscaledTime);
}
float Time::fixedTime() {
    return static_cast<float>(state().fixedTime);
}
float Time::fixedDeltaTime() {
    return state().fixedDeltaTime;
}
void Time::setFixedDeltaTime(float seconds) {
    // Written so that NaN fails the comparison and is ignored too.
    if (seconds > 0) state().fixedDeltaTime = seconds;
}
float Time::timeScale() {
    return state().timeScale;
}
float Time::baseTimeScale() {
    return state().baseTimeScale;
}
void Time::setTimeScale(float scale) {
    TimeState& t = state();
    // Negative values and NaN both become 0.
    t.baseTimeScale = scale > 0 ? scale : 0;
    settleScale(t);
}
void Time::hold(std::string_view owner, float scale) {
    TimeState& t = state();
    const float held = scale > 0 ? scale : 0;
    auto it =
        std::find_if(t.holds.begin(), t.holds.end(), [&](const TimeHold& h) { return h.owner == owner; });
    // Updating in place keeps one entry per owner, so a single release is enough however often
    // hold was called.
    if (it != t.holds.end()) {
        it->scale = held;
    } else {
        t.holds.push_back(TimeHold{std::string(owner), held});
    }
    settleScale(t);
}
void Time::release(std::string_view owner) {
    TimeState& t = state();
    std::erase_if(t.holds, [&](const TimeHold& h) { return h.owner == owner; });
    settleScale(t);
}
void Time::releaseAllHolds() {
    TimeState& t = state();
    t.holds.clear();
    settleScale(t);
}
bool Time::isHeld(std::string_view owner) {
    const TimeState& t = state();
    return std::any_of(t.holds.begin(), t.holds.end(), [&](const TimeHold& h) { return h.owner == owner; });
}
std::uint64_t Time::frameCount() {
    return state().frameCount;
}
int Time::targetFrameRate() {
    return state().targetFrameRate;
}
void Time::setTargetFrameRate(int framesPerSecond) {
    // Zero and negative rates are all stored as -1, so readers have one value to test for.
    state().targetFrameRate = framesPerSecond > 0 ? framesPerSecond : -1;
}

}  // namespace rg
