/*
 * Reads and changes an engine's TimeState through a reference, so every EngineTime made for that
 * engine works on the same clock. The scale in effect is derived from the base scale and the
 * holds, so each method here that changes either one ends by calling settleScale().
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace rg {

namespace {
void settleScale(TimeState& t) {
    // Starts again from the base each time, so the scale can rise when a hold goes. With base 1
    // and holds of 0.5 and 0 the result is 0; releasing the 0 gives 0.5.
    t.timeScale = t.baseTimeScale;
    for (const TimeHold& h : t.holds) t.timeScale = std::min(t.timeScale, h.scale);
}
}  // namespace

EngineTime Time::of(Engine& engine) {
    return EngineTime(engine.time());
}

EngineTime Time::current() {
    return of(Engine::current());
}

float EngineTime::deltaTime() const {
    return t_.inFixedStep ? t_.fixedDeltaTime : t_.deltaTime;
}
float EngineTime::time() const {
    return static_cast<float>(t_.inFixedStep ? t_.fixedTime : t_.time);
}
double EngineTime::timeAsDouble() const {
    return t_.inFixedStep ? t_.fixedTime : t_.time;
}
void EngineTime::setFixedDeltaTime(float seconds) {
    if (seconds > 0) t_.fixedDeltaTime = seconds;
}
void EngineTime::setTimeScale(float scale) {
    // Written as a test for > 0 so that NaN also ends up as 0.
    t_.baseTimeScale = scale > 0 ? scale : 0;
    settleScale(t_);
}
void EngineTime::hold(std::string_view owner, float scale) {
    const float held = scale > 0 ? scale : 0;
    auto it =
        std::find_if(t_.holds.begin(), t_.holds.end(), [&](const TimeHold& h) { return h.owner == owner; });
    if (it != t_.holds.end()) {
        // Changing the hold in place keeps one entry per owner, so a single release() is enough
        // however often hold() was called.
        it->scale = held;
    } else {
        t_.holds.push_back(TimeHold{std::string(owner), held});
    }
    settleScale(t_);
}
void EngineTime::release(std::string_view owner) {
    std::erase_if(t_.holds, [&](const TimeHold& h) { return h.owner == owner; });
    settleScale(t_);
}
void EngineTime::releaseAllHolds() {
    t_.holds.clear();
    settleScale(t_);
}
bool EngineTime::isHeld(std::string_view owner) const {
    return std::any_of(t_.holds.begin(), t_.holds.end(), [&](const TimeHold& h) { return h.owner == owner; });
}
void EngineTime::setTargetFrameRate(int framesPerSecond) {
    t_.targetFrameRate = framesPerSecond > 0 ? framesPerSecond : -1;
}

}  // namespace rg
