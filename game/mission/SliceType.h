// SliceType: which of a scenery slice's three trigger volumes the train has left.
#pragma once

#include <cstdint>

namespace rg {

enum class SliceType : std::int32_t {
    Enter = 0,  // near the slice's entry
    Mid = 1,    // its middle: time to place the next slice
    Exit = 2,   // its end: the slice goes back to the pool
};

}  // namespace rg
