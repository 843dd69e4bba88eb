// LoopType: how a looping tween starts its next pass.
#pragma once

namespace rg {

enum class LoopType {
    Restart,  // each pass runs from the start value to the end value again
    Yoyo,     // passes alternate direction: start to end, then end back to start
};

}  // namespace rg
