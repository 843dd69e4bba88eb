#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/InputInjector.h"

namespace rg {

namespace {

constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Count);
constexpr std::size_t kButtonCount = 3;

// Held / went-down / went-up flags of a set of buttons (keys or mouse buttons).
template <std::size_t N>
struct ButtonStates {
    std::array<bool, N> held{}, down{}, up{};

    void beginFrame() {
        down.fill(false);
        up.fill(false);
    }
    // Returns false when the press must wait for the next frame.
    bool press(std::size_t i) {
        if (i >= N) return true;
        if (up[i]) return false;
        if (!held[i]) held[i] = down[i] = true;
        return true;
    }
    bool release(std::size_t i) {
        if (i >= N) return true;
        if (down[i]) return false;
        if (held[i]) {
            held[i] = false;
            up[i] = true;
        }
        return true;
    }
    bool get(const std::array<bool, N>& flags, std::size_t i) const { return i < N && flags[i]; }
};

struct InputState {
    std::vector<Touch> touches;
    // Where each finger's touch is in `touches`, and which sources wait this frame: looked up
    // once per event, so a burst of taps (a script may hold hundreds of thousands at one moment)
    // costs time in proportion to its size, not to its square.
    std::unordered_map<int, std::size_t> touchIndex;
    std::vector<InputEvent> queue;          // oldest first; a vector keeps its room from frame to frame
    std::vector<InputEvent> applied;        // by this frame's beginFrame, in order
    std::unordered_set<long long> waiting;  // sources (sourceOf) with an event held back this frame
    ButtonStates<kKeyCount> keys;
    ButtonStates<kButtonCount> buttons;
    glm::vec2 mouse{0.0f};
    glm::vec2 mouseDelta{0.0f};  // this frame's
    bool hasMouse = false;
#ifdef __ANDROID__
    ControlDevice device = ControlDevice::Touch;
#else
    ControlDevice device = ControlDevice::KeyboardAndMouse;
#endif
    bool relativeMouse = false;
};

InputState& stateOf(Engine& engine) {
    return engine.context<InputState>();
}

Touch* touchById(InputState& s, int fingerId) {
    const auto it = s.touchIndex.find(fingerId);
    return it == s.touchIndex.end() ? nullptr : &s.touches[it->second];
}

void moveTouch(Touch& touch, glm::vec2 position) {
    touch.deltaPosition += position - touch.position;
    touch.position = position;
    if (touch.phase == TouchPhase::Stationary && touch.deltaPosition != glm::vec2(0.0f)) {
        touch.phase = TouchPhase::Moved;
    }
}

bool endTouch(InputState& s, int fingerId, glm::vec2 position, bool moves, TouchPhase phase) {
    Touch* touch = touchById(s, fingerId);
    if (!touch) return true;
    if (touch->phase == TouchPhase::Began) return false;
    if (touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled) return true;
    if (moves) moveTouch(*touch, position);
    touch->phase = phase;
    return true;
}

// The mouse moves when its event is applied, not when it is queued, so that a frame reads the
// position its own events left, whoever queued them and when.
void moveMouse(InputState& s, glm::vec2 position) {
    if (s.hasMouse) s.mouseDelta += position - s.mouse;
    s.mouse = position;
    s.hasMouse = true;
}

// Applies one event; returns false when it has to wait for the next frame.
bool apply(InputState& s, const InputEvent& e) {
    const auto index = static_cast<std::size_t>(e.id);
    switch (e.kind) {
        case InputEventKind::PointerDown: {
            if (Touch* touch = touchById(s, e.id)) {
                return !(touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled);
            }
            s.touchIndex[e.id] = s.touches.size();
            s.touches.push_back({e.id, e.position, glm::vec2(0.0f), TouchPhase::Began});
            if (e.id != Input::kMouseFingerId && e.id < Input::kFirstInjectedFingerId)
                s.device = ControlDevice::Touch;
            return true;
        }
        case InputEventKind::PointerMove:
            if (Touch* touch = touchById(s, e.id)) {
                if (touch->phase != TouchPhase::Ended && touch->phase != TouchPhase::Canceled) {
                    moveTouch(*touch, e.position);
                }
            }
            return true;
        case InputEventKind::PointerUp:
            return endTouch(s, e.id, e.position, true, TouchPhase::Ended);
        case InputEventKind::PointerCancel:
            return endTouch(s, e.id, e.position, false, TouchPhase::Canceled);
        case InputEventKind::KeyDown:
            s.device = ControlDevice::KeyboardAndMouse;
            return s.keys.press(index);
        case InputEventKind::KeyUp:
            return s.keys.release(index);
        case InputEventKind::MouseButtonDown:
        case InputEventKind::MouseButtonUp: {
            const bool done =
                e.kind == InputEventKind::MouseButtonDown ? s.buttons.press(index) : s.buttons.release(index);
            if (e.kind == InputEventKind::MouseButtonDown) s.device = ControlDevice::KeyboardAndMouse;
            if (done) moveMouse(s, e.position);
            return done;
        }
        case InputEventKind::MouseMove:
            moveMouse(s, e.position);
            return true;
        case InputEventKind::MouseMotion:
            s.mouseDelta += e.position;
            s.hasMouse = true;
            return true;
    }
    return true;
}

// What an event belongs to: a finger, a key, or the mouse (its buttons and its position, which
// each of them sets, so they keep their order).
long long sourceOf(const InputEvent& e) {
    switch (e.kind) {
        case InputEventKind::PointerDown:
        case InputEventKind::PointerMove:
        case InputEventKind::PointerUp:
        case InputEventKind::PointerCancel:
            return e.id;
        case InputEventKind::KeyDown:
        case InputEventKind::KeyUp:
            return (1LL << 32) + e.id;
        case InputEventKind::MouseButtonDown:
        case InputEventKind::MouseButtonUp:
        case InputEventKind::MouseMove:
        case InputEventKind::MouseMotion:
            return 2LL << 32;
    }
    return 0;
}

void enqueue(InputState& s, InputEventKind kind, int id, glm::vec2 position = glm::vec2(0.0f)) {
    s.queue.push_back({kind, id, position});
}

}  // namespace

std::span<const Touch> EngineInput::touches() const {
    return stateOf(engine_).touches;
}
int EngineInput::touchCount() const {
    return static_cast<int>(stateOf(engine_).touches.size());
}
const Touch* EngineInput::findTouch(int fingerId) const {
    return touchById(stateOf(engine_), fingerId);
}

bool EngineInput::getKey(Key key) const {
    const auto& keys = stateOf(engine_).keys;
    return keys.get(keys.held, static_cast<std::size_t>(key));
}
bool EngineInput::getKeyDown(Key key) const {
    const auto& keys = stateOf(engine_).keys;
    return keys.get(keys.down, static_cast<std::size_t>(key));
}
bool EngineInput::getKeyUp(Key key) const {
    const auto& keys = stateOf(engine_).keys;
    return keys.get(keys.up, static_cast<std::size_t>(key));
}

bool EngineInput::getMouseButton(MouseButton button) const {
    const auto& buttons = stateOf(engine_).buttons;
    return buttons.get(buttons.held, static_cast<std::size_t>(button));
}
bool EngineInput::getMouseButtonDown(MouseButton button) const {
    const auto& buttons = stateOf(engine_).buttons;
    return buttons.get(buttons.down, static_cast<std::size_t>(button));
}
bool EngineInput::getMouseButtonUp(MouseButton button) const {
    const auto& buttons = stateOf(engine_).buttons;
    return buttons.get(buttons.up, static_cast<std::size_t>(button));
}
glm::vec2 EngineInput::mousePosition() const {
    return stateOf(engine_).mouse;
}
bool EngineInput::hasMouse() const {
    return stateOf(engine_).hasMouse;
}
ControlDevice EngineInput::controlDevice() const {
    return stateOf(engine_).device;
}
glm::vec2 EngineInput::mouseDelta() const {
    return stateOf(engine_).mouseDelta;
}
void EngineInput::setRelativeMouseMode(bool on) const {
    stateOf(engine_).relativeMouse = on;
}
bool EngineInput::relativeMouseMode() const {
    return stateOf(engine_).relativeMouse;
}
std::span<const InputEvent> EngineInput::appliedEvents() const {
    return stateOf(engine_).applied;
}

void EngineInput::pointerDown(int fingerId, glm::vec2 position) const {
    enqueue(stateOf(engine_), InputEventKind::PointerDown, fingerId, position);
}
void EngineInput::pointerMove(int fingerId, glm::vec2 position) const {
    enqueue(stateOf(engine_), InputEventKind::PointerMove, fingerId, position);
}
void EngineInput::pointerUp(int fingerId, glm::vec2 position) const {
    enqueue(stateOf(engine_), InputEventKind::PointerUp, fingerId, position);
}
void EngineInput::pointerCancel(int fingerId) const {
    enqueue(stateOf(engine_), InputEventKind::PointerCancel, fingerId);
}
void EngineInput::keyDown(Key key) const {
    enqueue(stateOf(engine_), InputEventKind::KeyDown, static_cast<int>(key));
}
void EngineInput::keyUp(Key key) const {
    enqueue(stateOf(engine_), InputEventKind::KeyUp, static_cast<int>(key));
}

void EngineInput::mouseButtonDown(MouseButton button, glm::vec2 position) const {
    enqueue(stateOf(engine_), InputEventKind::MouseButtonDown, static_cast<int>(button), position);
    if (button == MouseButton::Left && !stateOf(engine_).relativeMouse)
        pointerDown(Input::kMouseFingerId, position);
}

void EngineInput::mouseButtonUp(MouseButton button, glm::vec2 position) const {
    enqueue(stateOf(engine_), InputEventKind::MouseButtonUp, static_cast<int>(button), position);
    // Lifted whatever the mode: a finger that went down before the mouse was captured comes up.
    if (button == MouseButton::Left) pointerUp(Input::kMouseFingerId, position);
}

void EngineInput::mouseMove(glm::vec2 position) const {
    enqueue(stateOf(engine_), InputEventKind::MouseMove, 0, position);
    pointerMove(Input::kMouseFingerId, position);
}

void EngineInput::mouseMotion(glm::vec2 delta) const {
    enqueue(stateOf(engine_), InputEventKind::MouseMotion, 0, delta);
}

void EngineInput::beginFrame(float unscaledDeltaTime) const {
    InputState& s = stateOf(engine_);
    std::erase_if(s.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    s.touchIndex.clear();
    for (std::size_t i = 0; i < s.touches.size(); ++i) s.touchIndex[s.touches[i].fingerId] = i;
    for (Touch& touch : s.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = glm::vec2(0.0f);
    }
    s.keys.beginFrame();
    s.buttons.beginFrame();
    s.mouseDelta = glm::vec2(0.0f);
    {
        // The injector feeds the current engine's queue: this one's, while its gestures advance.
        const Engine::CurrentScope feeding(engine_);
        InputInjector::advance(unscaledDeltaTime);
    }
    // An event that waits holds back the later ones of its own finger, key or mouse, which must
    // follow it in order, and nothing else: a key pressed with a tap is not a frame late for it.
    s.applied.clear();
    s.waiting.clear();
    std::size_t kept = 0;
    for (const InputEvent& e : s.queue) {
        const long long source = sourceOf(e);
        const bool held = s.waiting.contains(source);
        if (!held && apply(s, e)) {
            s.applied.push_back(e);
            continue;
        }
        if (!held) s.waiting.insert(source);
        s.queue[kept++] = e;
    }
    s.queue.resize(kept);
}

EngineInput Input::current() {
    return EngineInput(Engine::current());
}

}  // namespace rg
