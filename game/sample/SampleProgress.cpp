/*
 * Drives a fill image and a percentage label from one looping timer.
 */
#include "game/sample/SampleProgress.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace rg {

SampleProgress::SampleProgress(Image& fill, Text& label) : fill_(&fill), label_(&label) {}

void SampleProgress::update() {
    elapsed_ += Time::deltaTime();
    const float amount = std::min(elapsed_ / kSeconds, 1.0f);
    // Holds 100% for a second, restarting after 5 s; amount is already computed, so this frame
    // still shows full.
    if (elapsed_ > kSeconds + 1.0f) elapsed_ = 0.0f;
    if (fill_) fill_->setFillAmount(amount);
    if (label_) label_->setText(fmt::format("{}%", static_cast<int>(amount * 100.0f)));
}

}  // namespace rg
