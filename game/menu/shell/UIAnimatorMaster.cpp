/*
 * Moves, scales or fades an element between a rest pose, recorded once in awake, and a hidden pose
 * chosen by its transition type. The engine's enable and disable callbacks start the matching
 * transition, and the tweens go through play, so transition_ holds at most one running tween.
 * Hidden slide poses are computed from the current screen size, whereas the rest pose comes from
 * what awake stored.
 */
#include "game/menu/shell/UIAnimatorMaster.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace rg {

namespace {

const char* transitionName(TransitionType type) {
    switch (type) {
        case TransitionType::pop:
            return "pop";
        case TransitionType::slideLeftIn:
            return "slideLeftIn";
        case TransitionType::slideRightIn:
            return "slideRightIn";
        case TransitionType::slideUpIn:
            return "slideUpIn";
        case TransitionType::slideDownIn:
            return "slideDownIn";
        case TransitionType::fadeIn:
            return "fadeIn";
    }
    return "?";
}

}  // namespace

void UIAnimatorMaster::awake() {
    // The rest pose has to be read before disable() below moves the element, or the slides would
    // later return it to its hidden place.
    initialPosition = transform().position();
    if (auto* rect = dynamic_cast<RectTransform*>(&transform())) {
        initialAnchored = rect->anchoredPosition();
        anchored_ = true;
    }
    log::debug("1988 {}", scaleFactor);
    // Straight into the hidden pose, so the showing that follows is seen from its start.
    disable();
    // Killing with completion jumps the hide tween just started to its end, so the element does
    // not visibly travel there.
    transition_.kill(true);
}

void UIAnimatorMaster::onEnable() {
    enable();
}

void UIAnimatorMaster::onDisable() {
    disable();
}

glm::vec3 UIAnimatorMaster::restPosition() const {
    if (!anchored_) return initialPosition;
    const auto& rect = static_cast<const RectTransform&>(transform());
    // Shifts the present local position by how far the element is from its resting anchor: local x
    // 50, anchored x -200 now and 100 at rest give 350. The parent then turns that into world
    // space, so the answer holds in the middle of a slide too.
    const glm::vec3 local = rect.localPosition() + glm::vec3(initialAnchored - rect.anchoredPosition(), 0.0f);
    const Transform* parent = rect.parent();
    return parent ? parent->transformPoint(local) : local;
}

void UIAnimatorMaster::play(Tween tween) {
    // Killed without completing, the old tween leaves the element where it is, and the new one
    // carries on from there instead of jumping.
    transition_.kill();
    transition_ = std::move(tween);
}

void UIAnimatorMaster::disable() {
    const EngineScreen display = Screen::of(gameObject().engine());
    const float width = static_cast<float>(display.width());
    const float height = static_cast<float>(display.height());
    Transform& t = transform();
    switch (myTransitionType) {
        case TransitionType::pop:
            play(tween::scale(t, kHiddenScale, timeDuration));
            break;
        case TransitionType::slideLeftIn:
            // The slide targets are world coordinates, not offsets from the rest place: on a
            // screen 1000 wide this type hides at x 300 and slideRightIn at x -300.
            play(tween::moveX(t, kSlideShare * width, kHideSlideSeconds));
            break;
        case TransitionType::slideRightIn:
            play(tween::moveX(t, -kSlideShare * width, kHideSlideSeconds));
            break;
        case TransitionType::slideUpIn:
            play(tween::moveY(t, kSlideShare * height, kHideSlideSeconds));
            break;
        case TransitionType::slideDownIn:
            play(tween::moveY(t, -kSlideShare * height, kHideSlideSeconds));
            break;
        case TransitionType::fadeIn:
            // Hiding a fade takes no time, so there is no tween to hand to play; a fade-in still
            // running must be stopped here or it would raise the alpha again.
            transition_.kill();
            if (Image* image = getComponent<Image>()) image->setAlpha(0.0f);
            break;
    }
}

void UIAnimatorMaster::enable() {
    Transform& t = transform();
    switch (myTransitionType) {
        case TransitionType::pop:
            play(tween::scale(t, 1.0f, timeDuration));
            break;
        case TransitionType::slideLeftIn:
        case TransitionType::slideRightIn:
        case TransitionType::slideUpIn:
        case TransitionType::slideDownIn:
            // One branch serves all four slides because the way back depends only on the rest
            // place, not on the side the element came from.
            if (anchored_) {
                auto* rect = static_cast<RectTransform*>(&t);
                play(tween::to([rect] { return rect->anchoredPosition(); },
                               [rect](glm::vec2 p) { rect->setAnchoredPosition(p); }, initialAnchored,
                               timeDuration)
                         .setTarget(t));
            } else {
                play(tween::move(t, initialPosition, timeDuration));
            }
            break;
        case TransitionType::fadeIn:
            if (Image* image = getComponent<Image>()) {
                play(tween::fade(*image, 1.0f, timeDuration));
            } else {
                transition_.kill();
            }
            break;
    }
}

std::string UIAnimatorMaster::describe() const {
    return fmt::format("transition={} running={}", transitionName(myTransitionType), transition_.isActive());
}

}  // namespace rg
