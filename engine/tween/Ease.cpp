/*
 * Turns linear progress into eased progress. evaluateEase() pins both ends and then picks a
 * formula; the power, back and elastic curves are written only in their "in" form, and out() and
 * inOut() derive the rest by mirroring. The sine curves have direct formulas of their own.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace rg {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Overshoot of the back curves: about a tenth of the distance, the amount players read as a "bounce".
constexpr float kBack = 1.70158f;
// inOut() halves its curve and the overshoot with it, so the in-out form starts from a larger
// constant, about 2.595.
constexpr float kBackInOut = kBack * 1.525f;

// The in-out curves run the in-curve over the first half and its mirror over the second.
template <class In>
float inOut(float t, In in) {
    // With inQuad, t = 0.75 gives in(0.5) = 0.25 and so 1 - 0.125 = 0.875. Both halves meet at 0.5
    // as long as in(1) is 1.
    return t < 0.5f ? in(2.f * t) * 0.5f : 1.f - in(2.f - 2.f * t) * 0.5f;
}

float inQuad(float t) {
    return t * t;
}
float inCubic(float t) {
    return t * t * t;
}
// Goes below 0 before rising: t = 0.5 gives about -0.088.
float inBack(float t) {
    return (kBack + 1.f) * t * t * t - kBack * t * t;
}
float inBackInOut(float t) {
    return (kBackInOut + 1.f) * t * t * t - kBackInOut * t * t;
}
float inElastic(float t) {
    return -std::exp2(10.f * t - 10.f) * std::sin((10.f * t - 10.75f) * (2.f * kPi / 3.f));
}
// A slower wave than inElastic, 4.5 against 3 in the same units. The 11.125 shift makes the value
// exactly one at t = 1, where inOut() joins its halves.
float inElasticInOut(float t) {
    return -std::exp2(10.f * t - 10.f) * std::sin((10.f * t - 11.125f) * (2.f * kPi / 4.5f));
}
// Plays the in-curve backwards and upside down: inQuad at t = 0.25 gives 1 - 0.5625 = 0.4375.
float out(float t, float (*in)(float)) {
    return 1.f - in(1.f - t);
}

}  // namespace

float evaluateEase(Ease ease, float t) {
    // The ends are pinned so that a finished tween lands exactly on its end value.
    if (t <= 0.f) return 0.f;
    if (t >= 1.f) return 1.f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.f - std::cos(t * kPi * 0.5f);
        case Ease::OutSine:
            return std::sin(t * kPi * 0.5f);
        case Ease::InOutSine:
            return 0.5f - 0.5f * std::cos(t * kPi);
        case Ease::InQuad:
            return inQuad(t);
        case Ease::OutQuad:
            return out(t, inQuad);
        case Ease::InOutQuad:
            return inOut(t, inQuad);
        case Ease::InCubic:
            return inCubic(t);
        case Ease::OutCubic:
            return out(t, inCubic);
        case Ease::InOutCubic:
            return inOut(t, inCubic);
        case Ease::InBack:
            return inBack(t);
        case Ease::OutBack:
            return out(t, inBack);
        case Ease::InOutBack:
            return inOut(t, inBackInOut);
        case Ease::InElastic:
            return inElastic(t);
        case Ease::OutElastic:
            return out(t, inElastic);
        case Ease::InOutElastic:
            return inOut(t, inElasticInOut);
    }
    // Reached only by a value outside the enum, which is then treated as linear.
    return t;
}

// Returns views of string literals, so the result stays valid for the whole run.
std::string_view easeName(Ease ease) {
    switch (ease) {
        case Ease::Linear:
            return "Linear";
        case Ease::InSine:
            return "InSine";
        case Ease::OutSine:
            return "OutSine";
        case Ease::InOutSine:
            return "InOutSine";
        case Ease::InQuad:
            return "InQuad";
        case Ease::OutQuad:
            return "OutQuad";
        case Ease::InOutQuad:
            return "InOutQuad";
        case Ease::InCubic:
            return "InCubic";
        case Ease::OutCubic:
            return "OutCubic";
        case Ease::InOutCubic:
            return "InOutCubic";
        case Ease::InBack:
            return "InBack";
        case Ease::OutBack:
            return "OutBack";
        case Ease::InOutBack:
            return "InOutBack";
        case Ease::InElastic:
            return "InElastic";
        case Ease::OutElastic:
            return "OutElastic";
        case Ease::InOutElastic:
            return "InOutElastic";
    }
    return "?";
}

}  // namespace rg
