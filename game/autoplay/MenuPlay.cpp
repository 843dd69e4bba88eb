/*
 * Plays the main menu one step at a time, working out from the navigator what is on top and making
 * the tap that fits. step() goes by priority: it waits while loading, then deals with a pop-up, a
 * purchase under way, a window being backed out of, and last the missions window or the walk
 * towards it. Nothing is planned ahead, so a tap that fails is simply tried again on a later step.
 * progress() and patience() tell the caller where the player stands and how long that may last.
 * Starting missions and shopping are left to missions_ and shop_, which keep their own state.
 */
#include "game/autoplay/MenuPlay.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/autoplay/AutoplayHands.h"
#include "game/menu/shell/InfoPopUp.h"
#include "game/menu/shell/MainMenuUINavigator.h"

namespace rg {

namespace {

constexpr const char* kLevelLocked = "Level Locked";  // the missions window's question

}  // namespace

bool MenuPlay::plays(const Scene& active) const {
    return active.name() == kSceneName;
}

bool MenuPlay::loading(const MainMenuUINavigator& nav) const {
    // Without the first test, a missing loading screen and no active window would compare equal as
    // two nulls and pass for loading.
    return nav.missionLoadingScreen && nav.currentActiveWindow.get() == nav.missionLoadingScreen.get();
}

// Top first: the message pop-up lies over everything, then the question, then the rest.
GameObject* MenuPlay::popupOnTop(const MainMenuUINavigator& nav, const char*& name) const {
    const std::pair<GameObject*, const char*> popups[] = {
        {nav.infoPop ? &nav.infoPop->gameObject() : nullptr, "message"},
        {nav.confirmWindow.get(), "question"},
        {nav.lvlupPop.get(), "level-up"},
        {nav.missionRecPop.get(), MissionsWindowPlay::kRequirements},
        {nav.energyPop.get(), MissionsWindowPlay::kEnergyPrompt},
        {nav.optionsPop.get(), "options"},
        {nav.dailyRewardPop.get(), "rewards"},
    };
    // `name` is written only when a pop-up is found, so callers set their own starting value.
    for (const auto& [popup, called] : popups) {
        if (popup && popup->activeInHierarchy()) {
            name = called;
            return popup;
        }
    }
    return nullptr;
}

ScreenProgress MenuPlay::progress() const {
    const MainMenuUINavigator* nav = MainMenuUINavigator::Instance();
    if (!nav) return {"no navigator", 0};
    if (loading(*nav)) return {"loading", 0};
    const char* popup = nullptr;
    if (popupOnTop(*nav, popup)) return {popup, 0};
    // The missions window reports its own progress; the other states are told apart by name alone,
    // with a count of 0.
    if (nav->currentWindowName() == MainMenuUINavigator::kMissionsMenu) return missions_.progress();
    return {nav->currentWindowName(), 0};
}

double MenuPlay::patience(std::string_view where) const {
    // `where` is a name as progress() gives it, so the "loading" here must match the one there.
    if (where == "loading") return kLoadingPatience;
    return MissionsWindowPlay::waits(where) ? missions_.patience(where) : kWindowPatience;
}

void MenuPlay::step(AutoplayTurn& turn) {
    MainMenuUINavigator* nav = MainMenuUINavigator::Instance();
    if (!nav || loading(*nav)) return;
    const char* name = nullptr;
    if (GameObject* popup = popupOnTop(*nav, name)) {
        const std::string_view called = name;
        if (called == MissionsWindowPlay::kRequirements) {
            missions_.onRequirements(turn, *popup);
        } else if (called == MissionsWindowPlay::kEnergyPrompt) {
            missions_.onEnergyPrompt(turn, *popup);
        } else {
            closePopup(turn, *popup, name);
        }
        return;
    }
    // A purchase under way comes before the window logic, since it may lead through other windows
    // that walkToTheMissions would back out of.
    if (shop_.busy()) {
        shop_.step(turn, *nav);
        return;
    }
    const std::string& window = nav->currentWindowName();
    if (!leavingFrom_.empty() && window == leavingFrom_) {
        const TapResult back = turn.hands.tapChild(nav->topBar.get(), "Back", turn.now);
        if (back == TapResult::Tapped) turn.decide("tap Back to get out of \"{}\"", window);
        // The main menu has no way back: there the player simply starts over.
        if (back != TapResult::Missing) return;
    }
    leavingFrom_.clear();
    if (window == MainMenuUINavigator::kMissionsMenu) {
        // The shop gets its chance only while the missions play is idle, so shopping does not cut
        // into a start under way. When plan() returns true, this step is spent on it.
        if (missions_.idle() && shop_.plan(turn)) return;
        missions_.step(turn, *nav->missionsMenu);
        return;
    }
    walkToTheMissions(turn, *nav);
}

void MenuPlay::closePopup(AutoplayTurn& turn, GameObject& popup, const char* name) {
    const std::string_view called = name;
    const char* button = "Close";
    if (called == "message") button = "OK";
    if (called == "level-up") button = "Collect";
    // A question the shop expects is answered Yes before the general rule below can say No to it.
    // confirmed() follows only a tap that went through; otherwise the question is met again on the
    // next step.
    if (called == "question" && shop_.answersQuestion()) {
        if (turn.hands.tapChild(&popup, "Yes", turn.now) != TapResult::Tapped) return;
        shop_.confirmed();
        const MainMenuUINavigator* nav = MainMenuUINavigator::Instance();
        turn.decide("answer Yes to \"{}\"",
                    nav && nav->confirmWindowText ? nav->confirmWindowText->text() : std::string());
        return;
    }
    if (called == "question") {
        // The missions window asks before it offers the furthest mission unlocked instead.
        const MainMenuUINavigator* nav = MainMenuUINavigator::Instance();
        const bool locked = nav && nav->confirmWindowText && nav->confirmWindowText->text() == kLevelLocked;
        // The locked-level question gets Yes and other questions get No, so the player agrees to
        // nothing it did not ask for.
        button = locked ? "Yes" : "No";
    }
    if (turn.hands.tapChild(&popup, button, turn.now) == TapResult::Tapped)
        turn.decide("close the {} pop-up with {}", name, button);
}

void MenuPlay::tapWindowButton(AutoplayTurn& turn, GameObject* window, const char* button, const char* why) {
    // The decision is noted only when the tap went through.
    if (turn.hands.tapChild(window, button, turn.now) == TapResult::Tapped) turn.decide("tap {} {}", button, why);
}

// Makes at most one tap a step and reads the window's name afresh the next time. From the main
// menu that means Play, then Missions in the status window; other windows are left by Back, and an
// empty name means no tap.
void MenuPlay::walkToTheMissions(AutoplayTurn& turn, MainMenuUINavigator& nav) {
    const std::string& window = nav.currentWindowName();
    if (window == MainMenuUINavigator::kMainMenu) {
        tapWindowButton(turn, nav.mainMenu.get(), "Play", "for the rifle's status and the missions");
    } else if (window == MainMenuUINavigator::kStatusMenu) {
        tapWindowButton(turn, nav.statusMenu.get(), "Missions", "for the missions window");
    } else if (!window.empty()) {
        tapWindowButton(turn, nav.topBar.get(), "Back", "towards the missions");
    }
}

// Drops any backing out as well, so the next step carries on from whatever window is open.
void MenuPlay::retry() {
    missions_.retry();
    leavingFrom_.clear();
}

void MenuPlay::leave(AutoplayTurn& turn) {
    const MainMenuUINavigator* nav = MainMenuUINavigator::Instance();
    // Reset before the early return, so the missions play starts over even when a pop-up keeps the
    // window from being left.
    missions_.retry();
    // A pop-up is closed by the next step anyway; a window is backed out of until it changes.
    const char* popup = nullptr;
    if (!nav || popupOnTop(*nav, popup)) return;
    // Only the name is stored here; step() does the tapping, and clears it once another window is
    // open or there is no Back button.
    leavingFrom_ = nav->currentWindowName();
    turn.decide("back out of \"{}\"", leavingFrom_);
}

std::string MenuPlay::describe() const {
    const MainMenuUINavigator* nav = MainMenuUINavigator::Instance();
    // Stays empty when no pop-up shows, as popupOnTop then leaves it alone.
    const char* popup = "";
    if (nav) popupOnTop(*nav, popup);
    return fmt::format("window=\"{}\" popup=\"{}\" | {} | {}", nav ? nav->currentWindowName() : std::string(), popup,
                       missions_.describe(), shop_.describe());
}

}  // namespace rg
