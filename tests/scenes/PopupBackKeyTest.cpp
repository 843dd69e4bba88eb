// The back key (Escape, the phone's back key) in the main menu: with a pop-up open it closes the
// topmost one as that pop-up's own close or no control would, and leaves the window behind it
// where it is; only with every pop-up closed does it step back a window.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SystemActions.h"
#include "game/control/GlobalGameController.h"
#include "game/menu/shell/InfoPopUp.h"
#include "game/menu/shell/MainMenuUINavigator.h"
#include "tests/scenes/BootFixture.h"

namespace rg {
namespace {

class PopupBackKey : public BootFixture {
  protected:
    MainMenuUINavigator& nav() { return *MainMenuUINavigator::Instance(); }
    bool shown(const std::string& popup) { return object("MainMenu/Canvas/" + popup).activeInHierarchy(); }
    void press() {
        backAction().invoke();
        advance(0.5);
    }
};

TEST_F(PopupBackKey, ClosesTheTopmostPopUpBeforeSteppingBackAWindow) {
    struct Case {
        const char* name;
        std::function<void(MainMenuUINavigator&)> window;  // where the player is
        std::vector<const char*> popups;                   // opened in this order, the last on top
        const char* windowAfter;                           // after the pop-ups, one more press
    };
    auto missions = [](MainMenuUINavigator& n) {
        n.playButtonPressed();
        n.missionsButtonPressed();
    };
    auto arsenal = [](MainMenuUINavigator& n) {
        n.playButtonPressed();
        n.arsenalButtonPressed();
    };
    auto home = [](MainMenuUINavigator&) {};
    const std::vector<Case> cases = {
        {"options at home", home, {"Options Pop-up"}, "Main Menu"},
        {"rewards at home", home, {"Rewards Pop-up"}, "Main Menu"},
        {"the requirements in the missions window", missions, {"Requirements Pop-up"}, "Status Menu"},
        {"the energy prompt in the missions window", missions, {"Energy Pop-up"}, "Status Menu"},
        {"the energy prompt over the requirements",
         missions,
         {"Requirements Pop-up", "Energy Pop-up"},
         "Status Menu"},
        {"a confirmation in the arsenal", arsenal, {"Confirm Pop-up"}, "Status Menu"},
        {"a message over a confirmation", arsenal, {"Confirm Pop-up", "Info Pop-up"}, "Status Menu"},
    };
    reachTheMainMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nav().updateWindows(nav().mainMenu.get());
        c.window(nav());
        advance(0.5);
        const std::string window = nav().currentWindowName();
        for (const char* popup : c.popups) object("MainMenu/Canvas/" + std::string(popup)).setActive(true);
        advance(0.5);
        for (auto top = c.popups.rbegin(); top != c.popups.rend(); ++top) {
            press();
            EXPECT_FALSE(shown(*top)) << *top << " closed";
            for (auto below = top + 1; below != c.popups.rend(); ++below)
                EXPECT_TRUE(shown(*below)) << *below << " stays under it";
            EXPECT_EQ(nav().currentWindowName(), window) << "the window behind stays";
        }
        press();
        EXPECT_EQ(nav().currentWindowName(), c.windowAfter);
    }
}

// The back key gives the answer that leaves each question undone: no, cancel; a message with one
// answer takes its OK, and the level-up window its gift.
TEST_F(PopupBackKey, AnswersAsTheWayOutOfEachPopUp) {
    reachTheMainMenu();
    nav().playButtonPressed();
    nav().arsenalButtonPressed();
    std::vector<std::string> answers;
    nav().showConfirmPopup(
        "Buy?", [&] { answers.push_back("yes"); },
        [&] {
            answers.push_back("no");
            nav().hideConfirmWindow();
        });
    press();
    nav().infoPop->initWithMessage(
        "Two", "answers", [&] { answers.push_back("ok"); }, [&] { answers.push_back("cancel"); });
    press();
    nav().infoPop->initWithMessage("One", "answer", [&] { answers.push_back("ok"); });
    press();
    EXPECT_EQ(answers, (std::vector<std::string>{"no", "cancel", "ok"}));
    EXPECT_FALSE(shown("Confirm Pop-up"));
    EXPECT_FALSE(shown("Info Pop-up"));
    EXPECT_EQ(nav().currentWindowName(), MainMenuUINavigator::kArsenalMenu);

    GlobalGameController& game = GlobalGameController::Instance();
    const int gold = game.getGold();
    game.forceSetEnergy(2);
    object("MainMenu/Canvas/Level Up Pop-up").setActive(true);
    press();
    EXPECT_FALSE(shown("Level Up Pop-up"));
    EXPECT_EQ(game.getGold(), gold + 1);
    EXPECT_EQ(game.getCurrentEnergy(), 10);
}

}  // namespace
}  // namespace rg
