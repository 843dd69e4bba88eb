// Input scripts: timed touches and keys read from a text file (--input-script) to drive a run.
//
// One action per line, at a time in seconds since the run started (unaffected by the game's time
// scale, so a paused game can still be tapped):
//   2.5 tap "MainMenu/Canvas/Main Menu/Play Button"   tap the centre of an object's rect
//   3 tap 960,540                                     tap a point
//   4 drag 900,500 400,500 0.3                        drag from a point to another over 0.3 s
//   6 key Escape                                      press and release a key (names: Key.h)
//   6.5 key W 2                                       hold a key down for 2 s
//   7 hold 2 fingers 0.5                              hold fingers near the screen centre for 0.5 s
//   8 press left 300,850                              put a finger named "left" down and keep it there
//   8 press fire "Mission/Canvas/ButtonShoot" 0.4     ... on an object's centre, lifting it after 0.4 s
//   8.5 move left 300,650 0.3                         move a finger that is down, over 0.3 s (or at once)
//   10 release left                                   lift it
//   11 mouse 700,400                                  move the mouse pointer there
//   11.2 mouse by 40,-12                              move the mouse by so much without a pointer to
//                                                     follow, as a captured mouse moves (relative mode)
//   11.5 mouse right 0.5                              hold a mouse button (left, right, middle) where
//                                                     the pointer is for 0.5 s (or click it)
// Finger names are up to 32 letters, digits, '_' or '-'; a name is free again once its finger is up.
// Points are in reference-canvas pixels: the window is read as 1920x1080 whatever its size, each
// axis scaled on its own, so one script fits any window. '#' starts a comment (outside quotes);
// blank lines are skipped. In a quoted path, \" is a quote and \\ a backslash.
//
// formatInputAction writes an action back as its line, which parses to the same action: the
// recorder (InputRecorder.h) writes its scripts that way.
#pragma once

#include <glm/vec2.hpp>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/Key.h"

namespace rg {

enum class InputActionKind {
    TapObject,
    TapPoint,
    Drag,
    KeyPress,
    KeyHold,
    Hold,
    FingerDown,
    FingerMove,
    FingerUp,
    MouseMove,
    MouseMotion,
    MouseButtonHold
};

struct InputAction {
    double time = 0.0;  // seconds since the run started, >= 0
    int line = 0;       // 1-based line in the script, for reports
    InputActionKind kind = InputActionKind::TapPoint;
    std::string path;      // TapObject, FingerDown on an object: "Scene/Object/Child"
    glm::dvec2 from{0.0};  // TapPoint, Drag, FingerDown at a point: reference pixels
    glm::dvec2 to{0.0};    // Drag, FingerMove, MouseMove: reference pixels; MouseMotion: how far
    // Drag, Hold, KeyHold, FingerMove, a FingerDown that lifts, MouseButtonHold: seconds, >= 0
    double duration = 0.0;
    Key key = Key::Escape;                   // KeyPress, KeyHold
    MouseButton button = MouseButton::Left;  // MouseButtonHold
    int fingers = 1;                         // Hold: 1 .. kMaxScriptFingers
    std::string finger;                      // FingerDown, FingerMove, FingerUp: the finger's name
    bool lifts = false;                      // FingerDown: lifts by itself after `duration`
};

struct InputScriptError {
    int line = 0;
    std::string message;  // without the line number
};

// What a script read as: its actions sorted by time (lines of equal time keep their order) and
// one error per line that did not parse.
struct InputScript {
    std::vector<InputAction> actions;
    std::vector<InputScriptError> errors;
};

inline constexpr int kMaxScriptFingers = 10;
inline constexpr std::size_t kMaxFingerNameLength = 32;
inline constexpr std::size_t kMaxScriptLineLength = 4096;
inline constexpr double kMaxScriptSeconds = 24.0 * 3600.0;  // times and durations above this are errors

// Parses a whole script. Never throws; every problem becomes an error with its line number.
InputScript parseInputScript(std::string_view text);

// The action as one script line (no line break) that parses back to it: numbers in their shortest
// exact form, paths quoted with their quotes and backslashes escaped. `line` is not written.
std::string formatInputAction(const InputAction& action);

}  // namespace rg
