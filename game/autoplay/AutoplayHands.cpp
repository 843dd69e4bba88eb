/*
 * Turns the autoplay player's choices into finger input, both quick taps and fingers held down. A
 * tap is meant to be asked for again each frame: a call checks the control, times how long its
 * rectangle has kept still, and touches the screen only once every check passes. Callers supply
 * the time, and it must come from one clock throughout, since stillness and the pause between taps
 * are both measured on it.
 */
#include "game/autoplay/AutoplayHands.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"

namespace rg {

namespace {

const RectTransform* rectOf(const GameObject& object) {
    return dynamic_cast<const RectTransform*>(&object.transform());
}

}  // namespace

const char* tapResultName(TapResult result) {
    switch (result) {
        case TapResult::Tapped:
            return "tapped";
        case TapResult::Waiting:
            return "waiting";
        case TapResult::Missing:
            return "missing";
        case TapResult::Disabled:
            return "disabled";
        case TapResult::Covered:
            return "covered";
    }
    return "?";
}

// ---------------------------------------------------------------------------------------------
// Held fingers

bool HeldFinger::down() const {
    // An id alone is not enough: the injector may no longer have that finger down.
    return id_ != 0 && InputInjector::fingerDown(id_);
}

void HeldFinger::press(glm::vec2 windowPoint) {
    release();
    id_ = InputInjector::pressFinger(windowPoint);
    position_ = windowPoint;
}

void HeldFinger::moveTo(glm::vec2 windowPoint) {
    if (!down()) return;
    InputInjector::moveFinger(id_, windowPoint, 0.0f);
    position_ = windowPoint;
}

void HeldFinger::release() {
    if (down()) InputInjector::releaseFinger(id_);
    id_ = 0;
}

// ---------------------------------------------------------------------------------------------
// Taps

GameObject* AutoplayHands::findActive(GameObject* root, std::string_view name) {
    // An inactive object ends the search of its whole branch, so nothing under a closed window is
    // found.
    if (!root || !root->activeInHierarchy()) return nullptr;
    if (root->name() == name) return root;
    for (std::size_t i = 0; i < root->childCount(); ++i) {
        if (GameObject* found = findActive(&root->child(i), name)) return found;
    }
    return nullptr;
}

bool AutoplayHands::reachable(const GameObject& object) {
    const RectTransform* rect = rectOf(object);
    if (!rect) return false;
    // The ray may hit a part of the control, such as a button's label, so the hit's ancestors are
    // climbed until `object` turns up.
    for (const GameObject* o = PointerRouter::raycast(object.engine(), rect->windowCenter()); o; o = o->parent()) {
        if (o == &object) return true;
    }
    return false;
}

bool AutoplayHands::steady(const GameObject& object, double now) {
    const UiRect rect = rectOf(object)->windowRect();
    // Only one control is watched, so asking about two by turns restarts the clock every time and
    // neither settles.
    if (watched_.get() != &object || !(rect == watchedRect_)) {
        watched_ = const_cast<GameObject*>(&object);
        watchedRect_ = rect;
        steadySince_ = now;
    }
    return now - steadySince_ >= kSteadyTime;
}

TapResult AutoplayHands::tap(GameObject* object, double now) {
    if (!object || !object->activeInHierarchy() || !rectOf(*object)) return TapResult::Missing;
    if (const Button* button = object->getComponent<Button>(); button && !button->interactable())
        return TapResult::Disabled;
    // steady() goes first so that stillness is timed during the pause too: after a tap at 10.0, a
    // control still since 10.1 can be tapped at 10.4, not 10.65.
    if (!steady(*object, now) || !resting(now)) return TapResult::Waiting;
    if (!reachable(*object)) return TapResult::Covered;
    InputInjector::tap(rectOf(*object)->windowCenter());
    nextTap_ = now + kTapPause;
    ++taps_;
    lastTapped_ = object->path();
    return TapResult::Tapped;
}

TapResult AutoplayHands::tapChild(GameObject* root, std::string_view name, double now) {
    return tap(findActive(root, name), now);
}

void AutoplayHands::pause(double now, double seconds) {
    // The later time wins, so a short pause never cuts a longer one.
    nextTap_ = std::max(nextTap_, now + seconds);
}

void AutoplayHands::releaseAll() {
    padFinger.release();
    stickFinger.release();
}

}  // namespace rg
