/*
 * Plays colour and scale together in one sequence on the Image that start() finds; until then, or
 * without an Image, a request does nothing.
 */
#include "game/mission/PowerupUILerper.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"

namespace rg {

void PowerupUILerper::start() {
    image_.reset(getComponent<Image>());
}

void PowerupUILerper::glimmerForSeconds(float seconds) {
    if (!image_) return;
    const float half = seconds * 0.5f;
    glimmer_ = tween::sequence();
    // The colours run one after the other, while the punch is inserted at 0 beside them, so the
    // whole lasts `seconds`, not twice that.
    glimmer_.append(tween::color(*image_, colorToTweenTo, half))
        .append(tween::color(*image_, glm::vec4(1.0f), half))
        .insert(0.0f, tween::punchScale(transform(), transform().localScale() * 1.002f, seconds, 1, 0.01f));
    glimmer_.play();
}

std::string PowerupUILerper::describe() const {
    return std::string("glimmering=") + (glimmer_.isPlaying() ? "true" : "false");
}

}  // namespace rg
