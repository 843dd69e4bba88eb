/*
 * Polls GlobalDataHandler on every update and turns its progress, load fault and save recovery
 * into the bar, status line and notice. The announcement arrives separately, through loadScene,
 * and is shown a frame later by a routine. A fault outranks the announcement: once shown, it is
 * never replaced by "Ready".
 */
#include "game/control/IntroSceneUIController.h"

#include "engine/core/Culture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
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
    // The fault flag is read after this wait, so a fault shown in the meantime keeps its text.
    co_await nextFrame();
    m_announced = true;
    if (Text* status = statusText.get(); status && !m_showsError) status->setText("Ready");
}

void IntroSceneUIController::update() {
    const GlobalDataHandler& data = GlobalDataHandler::Instance();
    trackProgress(data.loadingBarValue);
    showLoadState(data);
}

void IntroSceneUIController::trackProgress(float progress) {
    if (progress == previousProgressValue) return;
    // The tween outlives this call, so it holds its own reference and checks it at each step in
    // case the image is gone.
    Ref<Image> bar = myFillImage;
    // Each tween starts at the previous target, not at the fill on screen: a change from 0.2 to
    // 0.5 runs between those two values.
    tween::to(previousProgressValue, progress, kBarTweenSeconds, [bar](float fill) {
        if (Image* image = bar.get()) image->setFillAmount(fill);
    }).setTarget(*this);
    previousProgressValue = progress;
}

void IntroSceneUIController::showLoadState(const GlobalDataHandler& data) {
    if (!m_showsError) {
        if (const DataLoadError* fault = data.loadError()) {
            // The flag is set whether or not the widgets exist, so the fault is handled once and
            // not on every update.
            m_showsError = true;
            if (Text* status = statusText.get()) {
                status->setText(std::string("The game data could not be read: ") + fault->what());
                status->setColor(faultColor);
            }
            if (Image* bar = myFillImage.get()) bar->setColor(faultColor);
        }
    }
    // Independent of the fault above: both messages can appear.
    if (!m_showsNotice && data.recoveredSave()) {
        m_showsNotice = true;
        if (Text* notice = noticeText.get()) {
            notice->setText(recoveryNotice(data.saveWasMissing(), data.restoredFromBackup()));
            notice->gameObject().setActive(true);
        }
    }
}

std::string IntroSceneUIController::describe() const {
    return "progress=" + formatReal(previousProgressValue) +
           " announced=" + (m_announced ? "true" : "false") +
           " loadError=" + (m_showsError ? "true" : "false");
}

}  // namespace rg
