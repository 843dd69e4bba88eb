// TransitionType: how a menu element comes on screen and goes off it (see UIAnimatorMaster).
#pragma once

#include <cstdint>

namespace rg {

enum class TransitionType : std::int32_t {
    pop = 0,           // grows from a tenth of its size
    slideLeftIn = 1,   // waits at 30% of the screen's width from the left edge
    slideRightIn = 2,  // waits off the left edge, 30% of the width out
    slideUpIn = 3,     // waits at 30% of the screen's height from the bottom
    slideDownIn = 4,   // waits below the bottom edge, 30% of the height out
    fadeIn = 5,        // its image fades in from transparent
};

}  // namespace rg
