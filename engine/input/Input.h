// What the player is touching and pressing this frame: touches (the mouse's left button is one
// more finger), keys, mouse buttons and the mouse's position. The platform and the injector queue
// raw events at any time; beginFrame() applies them once per frame in the Input phase, so every
// reader in a frame sees the same picture, and keeps the ones it applied for the recorder. The
// state is the current engine's (Engine::current()): each engine has its own fingers, keys and
// queue.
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

class Input {
  public:
    // The finger the mouse's left button stands for; platform touches use 1..99, injected ones 100+.
    static constexpr int kMouseFingerId = 0;
    static constexpr int kFirstInjectedFingerId = 100;

    // Reading, valid for the current frame.
    static std::span<const Touch> touches();
    static int touchCount();
    static const Touch* findTouch(int fingerId);  // null when that finger is not down
    static bool getKey(Key key);                  // held
    static bool getKeyDown(Key key);              // went down this frame
    static bool getKeyUp(Key key);                // went up this frame
    static bool getMouseButton(MouseButton button);
    static bool getMouseButtonDown(MouseButton button);
    static bool getMouseButtonUp(MouseButton button);
    static glm::vec2 mousePosition();  // window pixels
    static bool hasMouse();            // true once a mouse event was applied
    // The device in use: the last one the platform reported (a real finger on a touch screen, or
    // a key or mouse button); before any, touch on a phone and the keyboard and mouse elsewhere.
    // Injected fingers (scripts, the autoplay) change nothing.
    static ControlDevice controlDevice();
    // How far the mouse moved this frame, window pixels, y down: its relative motion and the moves
    // of its pointer alike (a button's event moves the pointer to where it says).
    static glm::vec2 mouseDelta();

    // --- Relative mouse mode: asked for by the game, applied by the platform between frames.
    static void setRelativeMouseMode(bool on);
    static bool relativeMouseMode();
    // The events this frame's beginFrame() applied, in order; those that had to wait for a later
    // frame are not among them yet. The mouse's left button reads as its button event and as
    // finger kMouseFingerId's.
    static std::span<const InputEvent> appliedEvents();

    // Feeding, from the platform layer or the injector; applied at the next beginFrame(). A change
    // that would undo one made earlier in the same frame (a finger lifted in the frame it touched,
    // a key released in the frame it went down) waits for the next frame, so nothing is missed;
    // the later events of that finger, key or of the mouse wait behind it, the others do not.
    static void pointerDown(int fingerId, glm::vec2 position);
    static void pointerMove(int fingerId, glm::vec2 position);
    static void pointerUp(int fingerId, glm::vec2 position);
    static void pointerCancel(int fingerId);
    static void keyDown(Key key);
    static void keyUp(Key key);
    static void mouseButtonDown(MouseButton button, glm::vec2 position);
    static void mouseButtonUp(MouseButton button, glm::vec2 position);
    static void mouseMove(glm::vec2 position);
    // The mouse moved by `delta` window pixels without a pointer to follow (relative mode).
    static void mouseMotion(glm::vec2 delta);

    // Frame: drops last frame's ended touches, advances injected gestures by `unscaledDeltaTime`
    // and applies the queued events.
    static void beginFrame(float unscaledDeltaTime);
};

}  // namespace rg
