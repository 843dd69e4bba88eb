/*
 * Taps the consent panel's Agree button, then waits for the scene to change. progress() reads the
 * panel afresh through asked(), so the patience goes from 20 to 45 seconds once the panel closes.
 * retry() clears answered_, which lets step() tap again.
 */
#include "game/autoplay/StartUpPlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/autoplay/AutoplayHands.h"
#include "game/control/GDPRDialogue.h"

namespace rg {

bool StartUpPlay::plays(const Scene& active) const {
    return active.name() == kSceneName;
}

GDPRDialogue* StartUpPlay::dialogue() const {
    // The search repeats on each call until a dialogue is found, which is then kept.
    if (!dialogue_) dialogue_ = SceneManager::findObjectOfType<GDPRDialogue>();
    return dialogue_.get();
}

bool StartUpPlay::asked() const {
    const GDPRDialogue* consent = dialogue();
    return consent && consent->panel && consent->panel->activeInHierarchy();
}

ScreenProgress StartUpPlay::progress() const {
    return {asked() ? "consent" : "starting", 0};
}

double StartUpPlay::patience(std::string_view where) const {
    return where == "consent" ? kConsentPatience : kStartingPatience;
}

void StartUpPlay::step(AutoplayTurn& turn) {
    if (!asked() || answered_) return;
    // A tap that did not land leaves answered_ false, so the next step tries again.
    if (turn.hands.tapChild(dialogue()->panel.get(), "Agree", turn.now) != TapResult::Tapped) return;
    answered_ = true;
    turn.decide("agree to the consent question");
}

void StartUpPlay::leave(AutoplayTurn& turn) {
    // There is no other way out of the start-up screen: the menu follows the data.
    turn.decide("still on the start-up screen; waiting on");
}

std::string StartUpPlay::describe() const {
    return std::string("consent=") + (asked() ? "asked" : "not asked") + " answered=" + (answered_ ? "true" : "false");
}

}  // namespace rg
