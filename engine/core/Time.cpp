#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace rg {

namespace {
TimeState& state() {
    return Engine::current().time();
}
}  // namespace

float Time::deltaTime() {
    const TimeState& t = state();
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
    if (seconds > 0) state().fixedDeltaTime = seconds;
}
float Time::timeScale() {
    return state().timeScale;
}
void Time::setTimeScale(float scale) {
    state().timeScale = scale > 0 ? scale : 0;
}
std::uint64_t Time::frameCount() {
    return state().frameCount;
}
int Time::targetFrameRate() {
    return state().targetFrameRate;
}
void Time::setTargetFrameRate(int framesPerSecond) {
    state().targetFrameRate = framesPerSecond > 0 ? framesPerSecond : -1;
}

}  // namespace rg
