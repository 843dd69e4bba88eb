// WindowShown: what the navigator's windowShown event tells its listeners each time a window
// becomes current: which window, and how the player got there. The showcases behind the windows
// and the upgrades window's requirements panel follow the windows through it, so the navigator
// never calls them.
#pragma once

#include <string_view>

namespace rg {

enum class WindowStep {
    Control,       // a control opened the window
    Back,          // the back control (or the back key) led to it
    Requirements,  // a mission's requirements opened the upgrades window, requirements panel and all
};

struct WindowShown {
    std::string_view window;  // the name of the window now current; empty when there is none
    WindowStep step = WindowStep::Control;
    std::string_view left;  // on a back step, the name of the window just left; empty otherwise
};

}  // namespace rg
