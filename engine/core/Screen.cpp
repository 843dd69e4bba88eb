#include "engine/core/Screen.h"

#include <algorithm>

namespace rg {

namespace {
int gWidth = 1920;
int gHeight = 1080;
}  // namespace

int Screen::width() {
    return gWidth;
}
int Screen::height() {
    return gHeight;
}

void Screen::setSize(int width, int height) {
    gWidth = std::max(width, 1);
    gHeight = std::max(height, 1);
}

}  // namespace rg
