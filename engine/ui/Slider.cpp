/*
 * Value changes from code, a finger or a new range all end in store(), which clamps, re-anchors
 * the fill rect and then notifies if asked and the stored number differs. followFinger() turns a
 * window x into a fraction of the rect and goes through setValue(), so a drag notifies just as
 * code does.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace rg {

void Slider::setRange(float min, float max) {
    if (std::isnan(min) || std::isnan(max)) return;
    min_ = std::min(min, max);
    max_ = std::max(min, max);
    // The old value is clamped into the new range: 75 in 0..100 becomes 50 under 0..50, with a
    // notification. A value that stays put still needs its fill updated, since its fraction of the
    // range may differ.
    store(value_, true);
}

void Slider::setValue(float value) {
    store(value, true);
}
void Slider::setValueWithoutNotify(float value) {
    store(value, false);
}

float Slider::normalizedValue() const {
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f;
}

void Slider::store(float value, bool notify) {
    // NaN needs its own case because std::clamp would pass it through; clamp also requires min_ <=
    // max_, which setRange() keeps.
    const float clamped = std::isnan(value) ? min_ : std::clamp(value, min_, max_);
    const bool changed = clamped != value_;
    value_ = clamped;
    updateFill();
    if (changed && notify) onValueChanged_.invoke(value_);
}

void Slider::setFillRect(RectTransform* fill) {
    fill_ = fill;
    updateFill();
}

void Slider::updateFill() {
    if (RectTransform* fill = fill_.get()) fill->setAnchors({0.0f, 0.0f}, {normalizedValue(), 1.0f});
}

void Slider::followFinger(const PointerEvent& e) {
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    if (!interactable_ || !rt) return;
    const UiRect r = rt->windowRect();
    if (r.width <= 0.0f) return;
    // A finger at x 250 on a rect from 100, 200 wide, gives 0.75, so a 0..100 range yields 75;
    // beyond either edge the value stops at that end.
    const float t = std::clamp((e.position.x - r.x) / r.width, 0.0f, 1.0f);
    setValue(min_ + t * (max_ - min_));
}

std::string Slider::describe() const {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "value=%g range=%g..%g", value_, min_, max_);
    return buffer;
}

}  // namespace rg
