/*
 * Reads and sets the screen size held in the current engine's context, 1920 by 1080 by default.
 */
#include "engine/core/Screen.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace rg {

namespace {
struct ScreenSize {
    int width = 1920;
    int height = 1080;
};

ScreenSize& size() {
    return Engine::current().context<ScreenSize>();
}
}  // namespace

int Screen::width() {
    return size().width;
}
int Screen::height() {
    return size().height;
}

void Screen::setSize(int width, int height) {
    // Both sides are at least 1: (0, -5) is stored as 1 by 1.
    size() = {std::max(width, 1), std::max(height, 1)};
}

}  // namespace rg
