// What the player is touching and pressing this frame: touches (the mouse's left button is one
// more finger), keys, mouse buttons and the mouse's position. The platform and the injector queue
// raw events at any time; beginFrame() applies them once per frame in the Input phase, so every
// reader in a frame sees the same picture, and keeps the ones it applied for the recorder. Each
// engine has its own fingers, keys and queue: Input::of(engine) reaches them, and the static calls
// of Input do so on Engine::current().
//
// Relative mouse mode (the mouse captured for aiming): the platform hides the pointer and reports
// how far the mouse moved rather than where it is, so nothing stops at the window's edge. The
// game asks for it with setRelativeMouseMode; the platform applies the request between frames.
// While it is on, the left button is not a finger: a click is the game's, not the UI's.
#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <span>

#include "engine/input/Key.h"

namespace rg {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};       // window pixels, y down
    glm::vec2 deltaPosition{0.0f};  // movement since the last frame
    TouchPhase phase = TouchPhase::Began;
};

enum class MouseButton { Left, Right, Middle };

// One raw event, as queued by the platform or the injector and applied by beginFrame().
enum class InputEventKind : std::uint8_t {
    PointerDown,
    PointerMove,
    PointerUp,
    PointerCancel,
    KeyDown,
    KeyUp,
    MouseButtonDown,
    MouseButtonUp,
    MouseMove,
    MouseMotion  // relative: `position` holds how far the mouse moved, window pixels
};

// What the player controls the game with: a touch screen, or a keyboard and a mouse.
enum class ControlDevice { Touch, KeyboardAndMouse };

struct InputEvent {
    InputEventKind kind = InputEventKind::PointerDown;
    int id = 0;                // finger id, Key or MouseButton as a number; 0 for MouseMove
    glm::vec2 position{0.0f};  // window pixels (a distance for MouseMotion); unused for keys and cancels
};

class Engine;

// One engine's input, read and fed through the engine: Input::of(engine), a component's being
// Input::of(gameObject().engine()).
class EngineInput {
  public:
    explicit EngineInput(Engine& engine) : engine_(engine) {}

    // Reading, valid for the current frame.
    std::span<const Touch> touches() const;
    int touchCount() const;
    const Touch* findTouch(int fingerId) const;  // null when that finger is not down
    bool getKey(Key key) const;                  // held
    bool getKeyDown(Key key) const;              // went down this frame
    bool getKeyUp(Key key) const;                // went up this frame
    bool getMouseButton(MouseButton button) const;
    bool getMouseButtonDown(MouseButton button) const;
    bool getMouseButtonUp(MouseButton button) const;
    glm::vec2 mousePosition() const;  // window pixels
    bool hasMouse() const;            // true once a mouse event was applied
    // The device in use: the last one the platform reported (a real finger on a touch screen, or
    // a key or mouse button); before any, touch on a phone and the keyboard and mouse elsewhere.
    // Injected fingers (scripts, the autoplay) change nothing.
    ControlDevice controlDevice() const;
    // How far the mouse moved this frame, window pixels, y down: its relative motion and the moves
    // of its pointer alike (a button's event moves the pointer to where it says).
    glm::vec2 mouseDelta() const;

    // --- Relative mouse mode: asked for by the game, applied by the platform between frames.
    void setRelativeMouseMode(bool on) const;
    bool relativeMouseMode() const;
    // The events this frame's beginFrame() applied, in order; those that had to wait for a later
    // frame are not among them yet. The mouse's left button reads as its button event and as
    // finger Input::kMouseFingerId's.
    std::span<const InputEvent> appliedEvents() const;

    // Feeding, from the platform layer or the injector; applied at the next beginFrame(). A change
    // that would undo one made earlier in the same frame (a finger lifted in the frame it touched,
    // a key released in the frame it went down) waits for the next frame, so nothing is missed;
    // the later events of that finger, key or of the mouse wait behind it, the others do not.
    void pointerDown(int fingerId, glm::vec2 position) const;
    void pointerMove(int fingerId, glm::vec2 position) const;
    void pointerUp(int fingerId, glm::vec2 position) const;
    void pointerCancel(int fingerId) const;
    void keyDown(Key key) const;
    void keyUp(Key key) const;
    void mouseButtonDown(MouseButton button, glm::vec2 position) const;
    void mouseButtonUp(MouseButton button, glm::vec2 position) const;
    void mouseMove(glm::vec2 position) const;
    // The mouse moved by `delta` window pixels without a pointer to follow (relative mode).
    void mouseMotion(glm::vec2 delta) const;

    // Frame: drops last frame's ended touches, advances injected gestures by `unscaledDeltaTime`
    // and applies the queued events.
    void beginFrame(float unscaledDeltaTime) const;

  private:
    Engine& engine_;
};

// The same calls on the current engine (Engine::current()), as code without an engine at hand
// makes them.
class Input {
  public:
    // The finger the mouse's left button stands for; platform touches use 1..99, injected ones 100+.
    static constexpr int kMouseFingerId = 0;
    static constexpr int kFirstInjectedFingerId = 100;

    static EngineInput of(Engine& engine) { return EngineInput(engine); }

    static std::span<const Touch> touches() { return current().touches(); }
    static int touchCount() { return current().touchCount(); }
    static const Touch* findTouch(int fingerId) { return current().findTouch(fingerId); }
    static bool getKey(Key key) { return current().getKey(key); }
    static bool getKeyDown(Key key) { return current().getKeyDown(key); }
    static bool getKeyUp(Key key) { return current().getKeyUp(key); }
    static bool getMouseButton(MouseButton button) { return current().getMouseButton(button); }
    static bool getMouseButtonDown(MouseButton button) { return current().getMouseButtonDown(button); }
    static bool getMouseButtonUp(MouseButton button) { return current().getMouseButtonUp(button); }
    static glm::vec2 mousePosition() { return current().mousePosition(); }
    static bool hasMouse() { return current().hasMouse(); }
    static ControlDevice controlDevice() { return current().controlDevice(); }
    static glm::vec2 mouseDelta() { return current().mouseDelta(); }
    static void setRelativeMouseMode(bool on) { current().setRelativeMouseMode(on); }
    static bool relativeMouseMode() { return current().relativeMouseMode(); }
    static std::span<const InputEvent> appliedEvents() { return current().appliedEvents(); }
    static void pointerDown(int fingerId, glm::vec2 position) { current().pointerDown(fingerId, position); }
    static void pointerMove(int fingerId, glm::vec2 position) { current().pointerMove(fingerId, position); }
    static void pointerUp(int fingerId, glm::vec2 position) { current().pointerUp(fingerId, position); }
    static void pointerCancel(int fingerId) { current().pointerCancel(fingerId); }
    static void keyDown(Key key) { current().keyDown(key); }
    static void keyUp(Key key) { current().keyUp(key); }
    static void mouseButtonDown(MouseButton button, glm::vec2 position) {
        current().mouseButtonDown(button, position);
    }
    static void mouseButtonUp(MouseButton button, glm::vec2 position) {
        current().mouseButtonUp(button, position);
    }
    static void mouseMove(glm::vec2 position) { current().mouseMove(position); }
    static void mouseMotion(glm::vec2 delta) { current().mouseMotion(delta); }
    static void beginFrame(float unscaledDeltaTime) { current().beginFrame(unscaledDeltaTime); }

  private:
    static EngineInput current();
};

}  // namespace rg
