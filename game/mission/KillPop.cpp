/*
 * Watches the game's kill total and answers a rise with a label and a chime. lateUpdate compares
 * the total with the last one it saw, asks the rifle's feedback whether a recent head hit explains
 * the rise, and calls pop. That restarts the age, which then drives the label's rise and fade
 * until it is set below zero again.
 */
#include "game/mission/KillPop.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/mission/GameManager.h"
#include "game/sounds/SoundPaths.h"
#include "kits/character/SniperRifle.h"

namespace rg {

void KillPop::awake() {
    chime_ = AudioClip::load(soundpaths::kKillConfirm);
    if (label) {
        if (RectTransform* rect = rectTransformOf(label->gameObject())) baseY_ = rect->anchoredPosition().y;
        label->gameObject().setActive(false);
    }
}

void KillPop::pop(bool head) {
    age_ = 0.0f;
    if (label) {
        label->setText(head ? "HEADSHOT" : "+kill");
        label->setColor(head ? headColour : killColour);
        label->gameObject().setActive(true);
    }
    if (source && chime_) source->playOneShot(chime_, head ? 1.0f : 0.8f);
}

void KillPop::lateUpdate() {
    if (game) {
        const int kills = game->totalKills;
        // Several kills since the last look give one pop; a total that has dropped gives none and
        // is simply taken over.
        if (kills > kills_) {
            const RifleFeedback* f = rifle ? &rifle->feedback() : nullptr;
            const bool head = f && f->lastResult == ShotResult::Head &&
                              Time::timeAsDouble() - f->lastHitTime <= kHeadWindow;
            pop(head);
        }
        kills_ = kills;
    }
    if (age_ < 0.0f || !label) return;
    age_ += Time::unscaledDeltaTime();
    const float t = age_ / kSeconds;
    if (t >= 1.0f) {
        age_ = -1.0f;
        label->gameObject().setActive(false);
        return;
    }
    // Height is worked out from baseY_, not from the last position, so a pop that cuts another
    // short starts low again. At 0.675 s t is 0.75: 30 up, alpha 0.5.
    if (RectTransform* rect = rectTransformOf(label->gameObject()))
        rect->setAnchoredPosition({rect->anchoredPosition().x, baseY_ + kRise * t});
    // Full for the first half, then fading out.
    label->setAlpha(t < 0.5f ? 1.0f : 2.0f * (1.0f - t));
}

std::string KillPop::describe() const {
    const bool shown = age_ >= 0.0f && label;
    return "shown=" + (shown ? "\"" + label->text() + "\"" : std::string("none")) +
           " kills=" + std::to_string(kills_);
}

}  // namespace rg
