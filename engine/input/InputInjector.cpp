#include "engine/input/InputInjector.h"

#include <glm/common.hpp>

#include <algorithm>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace rg {

namespace {

constexpr int kFirstInjectedFinger = 100;

// A drag has one finger moving from `from` to `to`; a hold has every finger standing still.
struct Gesture {
    std::vector<int> fingers;
    std::vector<glm::vec2> from;
    std::vector<glm::vec2> to;
    float seconds = 0.0f;
    float elapsed = 0.0f;
    bool fresh = true;  // its fingers go down first; movement starts the frame after
    bool lifted = false;
};

struct InjectorState {
    std::vector<Gesture> gestures;
    int nextFinger = kFirstInjectedFinger;
};

InjectorState& state() {
    return Engine::current().context<InjectorState>();
}

int newFinger() {
    auto& s = state();
    if (s.nextFinger == std::numeric_limits<int>::max()) s.nextFinger = kFirstInjectedFinger;
    return s.nextFinger++;
}

void startGesture(const std::vector<glm::vec2>& from, const std::vector<glm::vec2>& to, float seconds) {
    Gesture g;
    g.from = from;
    g.to = to;
    g.seconds = std::max(seconds, 0.0f);
    for (glm::vec2 p : from) {
        g.fingers.push_back(newFinger());
        Input::pointerDown(g.fingers.back(), p);
    }
    state().gestures.push_back(std::move(g));
}

}  // namespace

void InputInjector::tap(glm::vec2 position) {
    const int finger = newFinger();
    Input::pointerDown(finger, position);
    Input::pointerUp(finger, position);
}

void InputInjector::drag(glm::vec2 from, glm::vec2 to, float seconds) {
    startGesture({from}, {to}, seconds);
}

void InputInjector::hold(const std::vector<glm::vec2>& points, float seconds) {
    if (!points.empty()) startGesture(points, points, seconds);
}

void InputInjector::pressKey(Key key) {
    Input::keyDown(key);
    Input::keyUp(key);
}

bool InputInjector::busy() {
    return !state().gestures.empty();
}

void InputInjector::advance(float unscaledDeltaTime) {
    auto& gestures = state().gestures;
    for (Gesture& g : gestures) {
        if (g.fresh) {
            g.fresh = false;
            continue;
        }
        g.elapsed += unscaledDeltaTime;
        const float t = g.seconds > 0.0f ? std::min(g.elapsed / g.seconds, 1.0f) : 1.0f;
        for (std::size_t i = 0; i < g.fingers.size(); ++i) {
            const glm::vec2 p = glm::mix(g.from[i], g.to[i], t);
            Input::pointerMove(g.fingers[i], p);
            if (t >= 1.0f) Input::pointerUp(g.fingers[i], p);
        }
        g.lifted = t >= 1.0f;
    }
    std::erase_if(gestures, [](const Gesture& g) { return g.lifted; });
}

}  // namespace rg
