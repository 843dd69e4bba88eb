#include "engine/input/InputInjector.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace rg {

namespace {

constexpr int kFirstInjectedFinger = Input::kFirstInjectedFingerId;
constexpr double kForever = std::numeric_limits<double>::infinity();

// Lifetimes count in double: a float sum of 1/60 s frames drifts by a frame within minutes, and a
// recorded finger held through a whole mission must lift in the frame it lifted.
//
// One injected finger: where it is, the move it is making, and when it lifts.
struct InjectedFinger {
    int id = 0;
    glm::vec2 position{0.0f};
    glm::vec2 from{0.0f}, to{0.0f};  // the move under way; done once moveElapsed reaches moveSeconds
    float moveSeconds = 0.0f;
    float moveElapsed = 0.0f;
    bool moving = false;
    bool liftAtMoveEnd = false;  // a drag lifts as its move ends
    double lifeSeconds = kForever;
    double elapsed = 0.0;
    bool fresh = true;  // went down this frame
};

// A key or a mouse button held down for a while.
struct HeldButton {
    Key key = Key::Escape;
    std::optional<MouseButton> mouse;  // set for a mouse button; `key` is then unused
    double seconds = 0.0;
    double elapsed = 0.0;
    bool fresh = true;
};

struct InjectorState {
    std::vector<InjectedFinger> fingers;
    std::vector<HeldButton> held;
    std::optional<glm::vec2> mouse;  // where the injected pointer went; the platform's until then
    int nextFinger = kFirstInjectedFinger;
};

InjectorState& state() {
    return Engine::current().context<InjectorState>();
}

glm::vec2 mousePosition() {
    return state().mouse.value_or(Input::mousePosition());
}

int newFinger() {
    auto& s = state();
    if (s.nextFinger == std::numeric_limits<int>::max()) s.nextFinger = kFirstInjectedFinger;
    return s.nextFinger++;
}

InjectedFinger& putDown(glm::vec2 position, double lifeSeconds) {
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

void InputInjector::moveMouse(glm::vec2 position) {
    state().mouse = position;
    Input::mouseMove(position);
}

void InputInjector::moveMouseBy(glm::vec2 delta) {
    Input::mouseMotion(delta);
}

void InputInjector::holdMouseButton(MouseButton button, float seconds) {
    Input::mouseButtonDown(button, mousePosition());
    HeldButton held;
    held.mouse = button;
    held.seconds = std::max(seconds, 0.0f);
    state().held.push_back(held);
}

void InputInjector::pressKey(Key key) {
    Input::keyDown(key);
    Input::keyUp(key);
}

void InputInjector::holdKey(Key key, float seconds) {
    Input::keyDown(key);
    HeldButton held;
    held.key = key;
    held.seconds = std::max(seconds, 0.0f);
    state().held.push_back(held);
}

int InputInjector::pressFinger(glm::vec2 position, float seconds) {
    return putDown(position, seconds >= 0.0f ? static_cast<double>(seconds) : kForever).id;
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
    return !state().fingers.empty() || !state().held.empty();
}

void InputInjector::advance(float unscaledDeltaTime) {
    // Kept in place, in order, in one pass: erasing each lifted finger or released button on its
    // own would cost the square of a burst's size.
    auto& fingers = state().fingers;
    std::size_t keptFingers = 0;
    for (InjectedFinger& f : fingers) {
        if (!advanceFinger(f, unscaledDeltaTime)) fingers[keptFingers++] = f;
    }
    fingers.resize(keptFingers);
    auto& held = state().held;
    std::size_t keptHeld = 0;
    for (HeldButton& h : held) {
        if (h.fresh) {
            h.fresh = false;
        } else if ((h.elapsed += unscaledDeltaTime) >= h.seconds) {
            if (h.mouse) {
                Input::mouseButtonUp(*h.mouse, mousePosition());
            } else {
                Input::keyUp(h.key);
            }
            continue;
        }
        held[keptHeld++] = h;
    }
    held.resize(keptHeld);
}

}  // namespace rg
