#include "engine/input/InputInjector.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cstddef>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace rg {

namespace {

constexpr int kFirstInjectedFinger = 100;
constexpr float kForever = std::numeric_limits<float>::infinity();

// One injected finger: where it is, the move it is making, and when it lifts.
struct InjectedFinger {
    int id = 0;
    glm::vec2 position{0.0f};
    glm::vec2 from{0.0f}, to{0.0f};  // the move under way; done once moveElapsed reaches moveSeconds
    float moveSeconds = 0.0f;
    float moveElapsed = 0.0f;
    bool moving = false;
    bool liftAtMoveEnd = false;  // a drag lifts as its move ends
    float lifeSeconds = kForever;
    float elapsed = 0.0f;
    bool fresh = true;  // went down this frame
};

struct HeldKey {
    Key key;
    float seconds;
    float elapsed = 0.0f;
    bool fresh = true;
};

struct InjectorState {
    std::vector<InjectedFinger> fingers;
    std::vector<HeldKey> keys;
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

InjectedFinger& putDown(glm::vec2 position, float lifeSeconds) {
    InjectedFinger f;
    f.id = newFinger();
    f.position = f.from = f.to = position;
    f.lifeSeconds = lifeSeconds;
    Input::pointerDown(f.id, position);
    return state().fingers.emplace_back(f);
}

InjectedFinger* findFinger(int id) {
    auto& fingers = state().fingers;
    auto it =
        std::find_if(fingers.begin(), fingers.end(), [&](const InjectedFinger& f) { return f.id == id; });
    return it == fingers.end() ? nullptr : &*it;
}

void startMove(InjectedFinger& f, glm::vec2 to, float seconds) {
    f.from = f.position;
    f.to = to;
    f.moveSeconds = std::max(seconds, 0.0f);
    f.moveElapsed = 0.0f;
    f.moving = true;
}

// Moves the finger along its move; returns whether it has lifted.
bool advanceFinger(InjectedFinger& f, float dt) {
    if (f.fresh) {
        f.fresh = false;
        return false;
    }
    bool moveEnded = false;
    if (f.moving) {
        f.moveElapsed += dt;
        const float t = f.moveSeconds > 0.0f ? std::min(f.moveElapsed / f.moveSeconds, 1.0f) : 1.0f;
        f.position = glm::mix(f.from, f.to, t);
        Input::pointerMove(f.id, f.position);
        moveEnded = t >= 1.0f;
        f.moving = !moveEnded;
    }
    f.elapsed += dt;
    if ((f.liftAtMoveEnd && moveEnded) || f.elapsed >= f.lifeSeconds) {
        Input::pointerUp(f.id, f.position);
        return true;
    }
    return false;
}

}  // namespace

void InputInjector::tap(glm::vec2 position) {
    const int finger = newFinger();
    Input::pointerDown(finger, position);
    Input::pointerUp(finger, position);
}

void InputInjector::drag(glm::vec2 from, glm::vec2 to, float seconds) {
    InjectedFinger& f = putDown(from, kForever);
    startMove(f, to, seconds);
    f.liftAtMoveEnd = true;
}

void InputInjector::hold(const std::vector<glm::vec2>& points, float seconds) {
    for (glm::vec2 p : points) putDown(p, std::max(seconds, 0.0f));
}

void InputInjector::pressKey(Key key) {
    Input::keyDown(key);
    Input::keyUp(key);
}

void InputInjector::holdKey(Key key, float seconds) {
    Input::keyDown(key);
    state().keys.push_back({key, std::max(seconds, 0.0f)});
}

int InputInjector::pressFinger(glm::vec2 position, float seconds) {
    return putDown(position, seconds >= 0.0f ? seconds : kForever).id;
}

bool InputInjector::moveFinger(int finger, glm::vec2 to, float seconds) {
    InjectedFinger* f = findFinger(finger);
    if (!f) return false;
    startMove(*f, to, seconds);
    return true;
}

bool InputInjector::releaseFinger(int finger) {
    InjectedFinger* f = findFinger(finger);
    if (!f) return false;
    Input::pointerUp(f->id, f->position);
    std::erase_if(state().fingers, [&](const InjectedFinger& g) { return g.id == finger; });
    return true;
}

bool InputInjector::fingerDown(int finger) {
    return findFinger(finger) != nullptr;
}

bool InputInjector::busy() {
    return !state().fingers.empty() || !state().keys.empty();
}

void InputInjector::advance(float unscaledDeltaTime) {
    auto& fingers = state().fingers;
    for (std::size_t i = 0; i < fingers.size();) {
        if (advanceFinger(fingers[i], unscaledDeltaTime)) {
            fingers.erase(fingers.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    auto& keys = state().keys;
    for (std::size_t i = 0; i < keys.size();) {
        HeldKey& k = keys[i];
        if (k.fresh) {
            k.fresh = false;
        } else if ((k.elapsed += unscaledDeltaTime) >= k.seconds) {
            Input::keyUp(k.key);
            keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
}

}  // namespace rg
