/*
 * Drives the start-up screen by polling the data handler every frame and turning its progress,
 * readiness, fault and recovery state into the bar, the status line and the notice. The
 * announcement comes from outside through loadScene() and opens the way for the countdown. A load
 * fault, once shown, holds the status line: neither "Ready" nor the countdown replaces it.
 */
#include "game/control/IntroSceneUIController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Culture.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/control/GDPRDialogue.h"
#include "game/data/GlobalDataHandler.h"

namespace rg {

namespace {

std::string recoveryNotice(bool missing, bool restored) {
    const std::string what = missing ? "Your saved game was missing" : "Your saved game was damaged";
    return restored ? what + ", so your last good save was restored."
                    : what + " and could not be restored: a new game begins.";
}

}  // namespace

void IntroSceneUIController::loadScene() {
    startRoutine(announceAfterAFrame());
}

Routine IntroSceneUIController::announceAfterAFrame() {
    co_await nextFrame();
    // Set after the wait, so the countdown cannot begin in the frame that called loadScene(). The
    // flag is set even when a fault is shown; only the text is held back.
    m_announced = true;
    if (Text* status = statusText.get(); status && !m_showsError) status->setText("Ready");
}

void IntroSceneUIController::update() {
    const GlobalDataHandler& data = GlobalDataHandler::Instance();
    trackProgress(data);
    showLoadState(data);
    // Runs last, so a fault found by showLoadState() in this frame already stops the countdown.
    countDown();
}

void IntroSceneUIController::trackProgress(const GlobalDataHandler& data) {
    const float progress = data.loadingBarValue;
    const double now = Time::of(gameObject().engine()).timeAsDouble();
    // Recorded only in the first frame that sees the data ready; later frames measure the wait
    // from it.
    if (data.isReady && m_readySince < 0) m_readySince = now;
    if (progress != previousProgressValue) {
        // Starts from the fill shown now and not from the previous target, so a change arriving in
        // the middle of a tween does not make the bar jump.
        tween::to(m_shownFill, progress, kBarTweenSeconds, [this](float fill) {
            showFill(fill);
        }).setTarget(*this);
        // Stored at once, or the next frame would start the same tween again.
        previousProgressValue = progress;
        return;
    }
    // The announcement wait: the bar goes on from where loading left it, short of full until the
    // announcement itself fills it, once the tween to that value has played.
    if (m_readySince < 0 || m_announced || progress >= 1.0f || m_showsError) return;
    const double waited = now - m_readySince;
    // Leaves the bar to the last tween for its 0.2 seconds; otherwise both would write the fill in
    // the same frames.
    if (waited < kBarTweenSeconds) return;
    const float share = std::min(static_cast<float>(waited) / GlobalDataHandler::kAnnounceDelay, 1.0f);
    // From a progress of 0.8, half the wait gives 0.8 + 0.2 * 0.5 * 0.9 = 0.89 and the whole wait
    // 0.98, so the bar stays short of full.
    showFill(progress + (1.0f - progress) * share * kWaitFillShare);
}

void IntroSceneUIController::showFill(float fill) {
    // Kept even when there is no image, because the next tween starts from this value.
    m_shownFill = fill;
    if (Image* image = myFillImage.get()) image->setFillAmount(fill);
}

void IntroSceneUIController::countDown() {
    const GDPRDialogue* dialogue = sceneChange.get();
    if (!m_announced || m_showsError || !dialogue) return;
    const float left = dialogue->secondsUntilSceneChange();
    // A negative time means there is nothing to count down, so the status keeps its text.
    if (left < 0.0f) return;
    // Rounded up, so 2.1 seconds left reads as 3 and 0 appears only when no time is left.
    const int seconds = static_cast<int>(std::ceil(left));
    // The text is rewritten only when the whole second changes, not every frame.
    if (seconds == m_shownCountdown) return;
    m_shownCountdown = seconds;
    if (Text* status = statusText.get())
        status->setText(seconds > 0 ? "Ready: the menu opens in " + formatNumber(seconds, 0) + " s"
                                    : "Ready");
}

void IntroSceneUIController::showLoadState(const GlobalDataHandler& data) {
    if (!m_showsError) {
        if (const DataLoadError* fault = data.loadError()) {
            // Latched before the widgets are tested, so the fault counts as shown even on a screen
            // without a status line or bar.
            m_showsError = true;
            if (Text* status = statusText.get()) {
                status->setText(std::string("The game data could not be read: ") + fault->what());
                status->setColor(faultColor);
            }
            if (Image* bar = myFillImage.get()) bar->setColor(faultColor);
        }
    }
    // Independent of the fault above, so both messages can appear; the flag makes this happen
    // once.
    if (!m_showsNotice && data.recoveredSave()) {
        m_showsNotice = true;
        if (Text* notice = noticeText.get()) {
            notice->setText(recoveryNotice(data.saveWasMissing(), data.restoredFromBackup()));
            notice->gameObject().setActive(true);
        }
    }
}

std::string IntroSceneUIController::describe() const {
    return "progress=" + formatReal(previousProgressValue) + " bar=" + formatReal(m_shownFill) +
           " announced=" + (m_announced ? "true" : "false") +
           " loadError=" + (m_showsError ? "true" : "false");
}

}  // namespace rg
