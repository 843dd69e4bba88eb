/*
 * Fills a progress ring with one tween that is played on the player's entry and paused on exit,
 * then fires the completion event when the tween ends. The tween itself keeps the elapsed time, so
 * no timer is stored here, and complete_ shuts the point for good.
 */
#include "game/mission/ActionPoint.h"

#include "engine/core/Culture.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/mission/GameManager.h"
#include "game/mission/Level.h"

namespace rg {

void ActionPoint::start() {
    setActive(progressImage.gameObject(), false);
    setActive(attentionImage.get(), false);
}

void ActionPoint::ShowPointerAnimation() {
    if (!attentionImage) return;
    attentionImage->setActive(true);
    // A repeated call shows the pointer again but keeps the running pulse, so two tweens never
    // drive the same scale.
    if (pulse_.isActive()) return;
    pulse_ = tween::scale(attentionImage->transform(), kPulseScale, kPulseSeconds)
                 .setLoops(-1, LoopType::Yoyo)
                 .setEase(Ease::InOutSine);
}

bool ActionPoint::closedToPlayer() const {
    const GameManager* game = GameManager::instance(gameObject().engine());
    // The enemy rule applies only when the first completion target is this very GameManager;
    // without a manager or a current level the point is open.
    if (!game || ProgressComplete.target(0) != game) return false;
    return game->currentLevel && !game->currentLevel->AreAllEnemiesDead();
}

void ActionPoint::onTriggerEnter(Collider& other) {
    if (complete_ || closedToPlayer() || !other.compareTag("Player")) return;
    showProgress();
    progressTween_.play();
    TriggerEnter.invoke();
    setActive(attentionImage.get(), false);
}

void ActionPoint::onTriggerExit(Collider& other) {
    if (!other.compareTag("Player")) return;
    if (progressTween_.isActive()) progressTween_.pause();
    // Fires for every exit of the player, including after an entry that was refused.
    TriggerExit.invoke();
}

void ActionPoint::showProgress() {
    setActive(progressImage.gameObject(), true);
    // A paused tween still counts as active and is kept, so a player who leaves after 4 of 10
    // seconds has 6 left on returning.
    if (progressTween_.isActive()) return;
    const ProgressFill ring = progressImage;
    progressTween_ =
        tween::to([ring] { return ring.fillAmount(); }, [ring](float v) { ring.setFillAmount(v); }, 1.0f,
                  static_cast<float>(timeToComplete))
            .setTarget(*this)
            .onComplete([this] { completed(); });
}

void ActionPoint::completed() {
    // Set before the event fires, so an entry caused by one of its handlers is already refused.
    complete_ = true;
    setActive(progressImage.gameObject(), false);
    ProgressComplete.invoke();
}

std::string ActionPoint::describe() const {
    const char* state = complete_                    ? "complete"
                        : progressTween_.isPlaying() ? "filling"
                        : progressTween_.isActive()  ? "paused"
                        : pulse_.isActive()          ? "marked"
                                                     : "idle";
    return std::string("state=") + state + " fill=" + formatFixed(progressImage.fillAmount(), 2);
}

}  // namespace rg
