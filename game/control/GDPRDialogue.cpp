/*
 * Takes the consent answer, from the saved key or from a button, and leaves the scene once two
 * conditions hold: the delay has passed and the data is loaded. Both kinds of answer go through
 * answer(), which starts the routine that waits for them in turn.
 */
#include "game/control/GDPRDialogue.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "game/ads/AdsManager.h"
#include "game/data/GlobalDataHandler.h"

namespace rg {

void GDPRDialogue::awake() {
    GlobalDataHandler& data = GlobalDataHandler::Instance();
    // The announcement may have gone out before this panel existed; the bar's final value says so.
    m_dataLoaded = data.loadingBarValue >= 1.0f;
    data.myDelegate.add([this] { m_dataLoaded = true; }, this);  // dropped with this panel
}

void GDPRDialogue::start() {
    // Only the key's presence counts, so it must be written on agreement alone.
    if (Settings::instance().hasKey(kConsentKey)) answer(true);
}

void GDPRDialogue::ButtonPressed(bool consent) {
    if (consent) Settings::instance().setString(kConsentKey, "");
    answer(consent);
}

void GDPRDialogue::answer(bool consent) {
    AdsManager::Instance().InitiliaseAds(consent);
    if (GameObject* shown = panel.get()) shown->setActive(false);
    m_sceneChangeAt = Time::timeAsDouble() + kSceneChangeDelay;
    m_sceneChange = startRoutine(sceneChange());
}

float GDPRDialogue::secondsUntilSceneChange() const {
    if (!sceneChangeStarted()) return -1.0f;
    // Answered at 3 s, the change is due at 13 s; at 15 s, still waiting for data, this gives 0,
    // not -2.
    return static_cast<float>(std::max(m_sceneChangeAt - Time::timeAsDouble(), 0.0));
}

Routine GDPRDialogue::sceneChange() {
    co_await seconds(kSceneChangeDelay);
    if (!m_dataLoaded) log::info("start-up: waiting for the game data before leaving the start-up scene");
    // If the data came during the delay, the flag is already set and this wait adds nothing.
    co_await until([this] { return m_dataLoaded; });
    SceneManager::loadScene(kNextSceneBuildIndex);
}

std::string GDPRDialogue::describe() const {
    return std::string("sceneChange=") + (sceneChangeStarted() ? "started" : "waiting for an answer") +
           " dataLoaded=" + (m_dataLoaded ? "true" : "false");
}

}  // namespace rg
