/*
 * Turns the rifle's feedback and the train bar's value into screen effects, once per lateUpdate().
 * It first moves the crosshair and both markers to the aim point, then spreads the arms by the
 * recoil. showMarkers() and showFlash() each detect an event by comparing a value with the one
 * remembered from an earlier frame: the last hit time, and the bar's value.
 */
#include "game/mission/ShotFeedback.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTraversal.h"
#include "kits/character/SniperRifle.h"

namespace rg {

namespace {

constexpr float kArmGap = 18.0f;      // reference pixels from the centre to each arm, at rest
constexpr float kKickSpread = 26.0f;  // more at the top of a kick

}  // namespace

ShotFeedback::ShotFeedback(SniperRifle& rifle, Parts parts) : rifle_(&rifle), parts_(std::move(parts)) {}

void ShotFeedback::awake() {
    if (!parts_.crosshair) return;
    const char* names[] = {"Top", "Bottom", "Left", "Right"};
    for (std::size_t i = 0; i < arms_.size(); ++i) {
        if (GameObject* arm = parts_.crosshair->find(names[i])) arms_[i] = rectTransformOf(*arm);
    }
}

void ShotFeedback::lateUpdate() {
    if (!rifle_) return;
    const RifleFeedback& f = rifle_->feedback();
    const glm::vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    const glm::vec2 fromCentre = f.aimPoint - screen * 0.5f;
    for (const Ref<GameObject>* follower : {&parts_.crosshair, &parts_.hitMarker, &parts_.headMarker}) {
        // Hidden markers are moved too, so one that showMarkers() turns on later in this call
        // already stands at the aim point.
        if (*follower)
            rectTransformOf(**follower)->setAnchoredPosition(windowToLocalOffset(**follower, fromCentre));
    }
    setActive(parts_.crosshair, !f.scoped);
    // At recoil 0.5 the gap is 18 + 26 * 0.5 = 31.
    const float gap = kArmGap + kKickSpread * f.recoil;
    // Same order as the names in awake(): top, bottom, left, right, with y pointing up.
    const glm::vec2 offsets[] = {{0.0f, gap}, {0.0f, -gap}, {-gap, 0.0f}, {gap, 0.0f}};
    for (std::size_t i = 0; i < arms_.size(); ++i) {
        if (arms_[i]) arms_[i]->setAnchoredPosition(offsets[i]);
    }
    showMarkers();
    showFlash();
}

void ShotFeedback::showMarkers() {
    const RifleFeedback& f = rifle_->feedback();
    const double now = Time::timeAsDouble();
    // A changed time means a new hit. The marker's end counts from the hit itself, so a hit at
    // 10.0 shows until 10.35.
    if (f.lastHitTime != seenHit_) {
        seenHit_ = f.lastHitTime;
        markerUntil_ = f.lastHitTime + kMarkerSeconds;
        headShown_ = f.lastResult == ShotResult::Head;
    }
    const bool marking = now < markerUntil_;
    setActive(parts_.hitMarker, marking && !headShown_);
    setActive(parts_.headMarker, marking && headShown_);
}

void ShotFeedback::showFlash() {
    if (parts_.trainBar) {
        const float train = parts_.trainBar->value();
        // lastTrain_ starts at -1, so the first reading only sets the baseline. A rising bar
        // causes no flash.
        if (lastTrain_ >= 0.0f && train < lastTrain_) flash_ = kFlashAlpha;
        lastTrain_ = train;
    }
    // Tested before the fade, so the frame that reaches 0 still writes that 0 to the edges.
    if (flash_ <= 0.0f) return;
    flash_ = std::max(0.0f, flash_ - Time::deltaTime() * kFlashAlpha / kFlashSeconds);
    for (const Ref<Image>& edge : parts_.flash) {
        if (edge) edge->setAlpha(flash_);
    }
}

std::string ShotFeedback::describe() const {
    const bool marking = Time::timeAsDouble() < markerUntil_;
    return fmt::format("marker={} flash={:.2f}", !marking ? "none" : headShown_ ? "head" : "hit", flash_);
}

}  // namespace rg
