// moveTowards: a weight or blend eased at a steady rate, as the kit's poses and views change.
#pragma once

#include <algorithm>

namespace rg {

// `value` moved towards `target` by at most `maxStep`, never past it.
inline float moveTowards(float value, float target, float maxStep) {
    return value < target ? std::min(value + maxStep, target) : std::max(value - maxStep, target);
}

}  // namespace rg
