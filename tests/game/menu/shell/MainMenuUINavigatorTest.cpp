// The main menu's window state machine on a small menu scene: where back leads, the camera of
// each window, the level-up announcement, the rewarded video, the confirmation pop-up and the
// mission hand-over. (The stand behind the windows is tested with the arsenal.)
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "MenuFixture.h"
#include "engine/core/Settings.h"
#include "engine/core/SystemActions.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/audio/SoundManager.h"
#include "kits/ads/AdsService.h"

namespace rg {
namespace {

using Navigator = testing::MenuFixture;
using Op = void (MainMenuUINavigator::*)();

// The window operations by the name a step list uses.
Op opNamed(const std::string& name) {
    // Any name not listed falls through to the back button, so a new step name needs its own line
    // above the last return.
    if (name == "play") return &MainMenuUINavigator::playButtonPressed;
    if (name == "missions") return &MainMenuUINavigator::missionsButtonPressed;
    if (name == "arsenal") return &MainMenuUINavigator::arsenalButtonPressed;
    // The cast picks the overload without parameters; there is also one taking a bool, which the
    // announcement test uses.
    if (name == "upgrades") return static_cast<Op>(&MainMenuUINavigator::weaponUpgradesButtonPressed);
    if (name == "vehicles") return &MainMenuUINavigator::vehiclesButtonPressed;
    if (name == "garage") return &MainMenuUINavigator::garageButtonPressed;
    if (name == "repair") return &MainMenuUINavigator::repairButtonPressed;
    return &MainMenuUINavigator::topBarBackButtonPressed;  // "back"
}

TEST_F(Navigator, BackWalksTheHistoryAndTheFixedParents) {
    struct Case {
        const char* name;
        std::vector<std::string> forward;
        std::vector<std::string> backs;  // the window after each back press
    };
    // Arsenal and upgrades return through the windows visited, but missions has a fixed parent:
    // after play, upgrades, missions, back leads to the status window and not to upgrades. Opening
    // arsenal twice adds no second entry to the history. The extra press in the first case shows
    // that back at home stays at home.
    const std::vector<Case> cases = {
        {"status, arsenal, upgrades",
         {"play", "arsenal", "upgrades"},
         {"Status Menu - Arsenal", "Status Menu", "Main Menu", "Main Menu"}},
        {"missions opened from the menu", {"missions"}, {"Status Menu", "Main Menu"}},
        {"missions after upgrades", {"play", "upgrades", "missions"}, {"Status Menu", "Main Menu"}},
        {"the same window twice",
         {"play", "arsenal", "arsenal"},
         {"Status Menu - Arsenal", "Status Menu", "Main Menu"}},
        // Vehicles is the top of its branch: repair, garage, vehicles and then home.
        {"status, vehicles, garage, repair",
         {"play", "vehicles", "garage", "repair"},
         {"Vehicles Menu - Garage", "Vehicles Menu", "Main Menu"}},
        {"vehicles straight from home", {"vehicles"}, {"Main Menu"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case opens the menu anew, so no history is carried over from the case before.
        openMenu();
        for (const std::string& step : c.forward) (nav().*opNamed(step))();
        for (const std::string& expected : c.backs) {
            nav().topBarBackButtonPressed();
            EXPECT_EQ(current(), expected);
            for (std::string_view window : MainMenuUINavigator::kWindowNames) {
                // Checks all the window names and not just the expected one, so a window left open
                // underneath is caught too.
                EXPECT_EQ(shown("Canvas/" + std::string(window)), window == expected) << window << " shown";
            }
        }
    }
}

// What the windows' followers (the stand, the showcases, the upgrades window) are told.
TEST_F(Navigator, EachWindowShownIsAnnouncedWithHowItWasReached) {
    // The operation is a std::function rather than an Op because one step passes an argument. The
    // left field is filled for back steps alone; a forward step announces an empty one.
    struct Step {
        std::function<void(MainMenuUINavigator&)> op;
        std::string window, left;
        WindowStep step;
    };
    const std::vector<Step> steps = {
        {[](MainMenuUINavigator& n) { n.playButtonPressed(); }, "Status Menu", "", WindowStep::Control},
        {[](MainMenuUINavigator& n) { n.weaponUpgradesButtonPressed(true); }, "Status Menu - Upgrades", "",
         WindowStep::Requirements},
        {[](MainMenuUINavigator& n) { n.topBarBackButtonPressed(); }, "Status Menu", "Status Menu - Upgrades",
         WindowStep::Back},
        {[](MainMenuUINavigator& n) { n.missionsButtonPressed(); }, "Missions Menu", "", WindowStep::Control},
        {[](MainMenuUINavigator& n) { n.topBarBackButtonPressed(); }, "Status Menu", "Missions Menu",
         WindowStep::Back},
        {[](MainMenuUINavigator& n) { n.topBarBackButtonPressed(); }, "Main Menu", "Status Menu", WindowStep::Back},
        {[](MainMenuUINavigator& n) { n.vehiclesButtonPressed(); }, "Vehicles Menu", "", WindowStep::Control},
        {[](MainMenuUINavigator& n) { n.garageButtonPressed(); }, "Vehicles Menu - Garage", "", WindowStep::Control},
        {[](MainMenuUINavigator& n) { n.repairButtonPressed(); }, "Vehicles Menu - Repair", "", WindowStep::Control},
    };
    openMenu();
    std::vector<std::string> heard;
    // The listener writes into the local list by reference. The step is turned into an int so that
    // it can be formatted into one comparable string.
    nav().windowShown.add([&heard](const WindowShown& shown) {
        heard.push_back(fmt::format("{} {} {}", shown.window, int(shown.step), shown.left));
    });
    for (const Step& step : steps) {
        // Cleared before each step, so the comparison below also demands exactly one announcement
        // per operation: a second one would make the list too long.
        heard.clear();
        step.op(nav());
        EXPECT_EQ(heard, std::vector<std::string>{fmt::format("{} {} {}", step.window, int(step.step), step.left)});
    }
    // The steps end in the repair window, so three presses walk through garage and vehicles to the
    // main menu.
    nav().topBarBackButtonPressed();
    nav().topBarBackButtonPressed();
    nav().topBarBackButtonPressed();
    ASSERT_EQ(current(), "Main Menu");
    // Drops what the three presses announced, so the list shows the last press alone.
    heard.clear();
    nav().topBarBackButtonPressed();
    EXPECT_TRUE(heard.empty()) << "back in the main menu goes nowhere";
}

TEST_F(Navigator, MissionsOpenedByTheEndMenuGoBackToTheStatusWindow) {
    // The flag is raised in the callback handed to openMenu, because the menu has to find it set
    // when it starts; raising it afterwards would come too late for the first window.
    openMenu([] { GlobalGameController::Instance().openToMainMenu = true; });
    EXPECT_EQ(current(), "Missions Menu");
    // The menu uses the flag up, so the next time it opens it does not jump to missions again.
    EXPECT_FALSE(GlobalGameController::Instance().openToMainMenu);
    nav().topBarBackButtonPressed();
    // The status window was not visited in this session, so this step comes from the fixed parent
    // of missions and not from the history.
    EXPECT_EQ(current(), "Status Menu");
    nav().topBarBackButtonPressed();
    EXPECT_EQ(current(), "Main Menu");
}

TEST_F(Navigator, EachWindowSetsTheCameraAndTheBackControl) {
    struct Case {
        const char* op;
        const char* window;
        bool zoomed;    // 30 degrees instead of the default
        bool panorama;  // the glide runs
    };
    // The rows form one walk through a single menu: each operation starts from the window the row
    // above left open, and the final back is pressed in the missions window.
    const Case cases[] = {
        {"play", "Status Menu", true, false},
        {"arsenal", "Status Menu - Arsenal", true, false},
        {"upgrades", "Status Menu - Upgrades", true, false},
        {"vehicles", "Vehicles Menu", true, false},
        {"repair", "Vehicles Menu - Repair", true, false},
        {"garage", "Vehicles Menu - Garage", false, true},
        {"missions", "Missions Menu", false, false},
        {"back", "Status Menu", true, false},  // missions always go back to the status window
    };
    openMenu();
    EXPECT_FALSE(shown("Canvas/Top Bar/Back")) << "no back control at home";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        (nav().*opNamed(c.op))();
        // Stops the test on a wrong window, since the rows after it would start from the wrong
        // place.
        ASSERT_EQ(current(), c.window);
        EXPECT_FLOAT_EQ(camera().fieldOfView(), c.zoomed ? 30.0f : kDefaultFov);
        EXPECT_EQ(panorama().enabled(), c.panorama);
        for (const char* part : {"Back", "Divider 1", "Divider 2"})
            EXPECT_TRUE(shown(std::string("Canvas/Top Bar/") + part)) << part;
    }
    // The walk ended in the status window, yet back from vehicles goes straight home, because
    // vehicles is the top of its own branch.
    nav().vehiclesButtonPressed();
    nav().topBarBackButtonPressed();
    ASSERT_EQ(current(), "Main Menu");
    EXPECT_FLOAT_EQ(camera().fieldOfView(), kDefaultFov);
    // Home and garage run the glide at the default field of view, while missions has the default
    // view without the glide.
    EXPECT_TRUE(panorama().enabled());
    for (const char* part : {"Back", "Divider 1", "Divider 2"})
        EXPECT_FALSE(shown(std::string("Canvas/Top Bar/") + part)) << part;
}

TEST_F(Navigator, TheBackKeyPressesTheBackControlOnlyWhileItIsShown) {
    openMenu();
    nav().playButtonPressed();
    backAction().invoke();
    EXPECT_EQ(current(), "Main Menu");
    // Home shows no back control, so this second press has nothing to act on and the window stays.
    backAction().invoke();
    EXPECT_EQ(current(), "Main Menu");
    nav().playButtonPressed();
    // Hides the whole bar and not the back control itself, so the key has to take the control's
    // parent into account.
    object("Canvas/Top Bar").setActive(false);
    backAction().invoke();
    EXPECT_EQ(current(), "Status Menu") << "a hidden bar has no back control to press";
}

TEST_F(Navigator, AnnouncesANewLevelOnceAndRemembersIt) {
    struct Case {
        const char* name;
        int stored;  // -1: no "lvl" yet
        int level;
        bool shows;
        int storedAfter;
    };
    // The announcement needs a stored level below the current one: 3 against 4 shows it and stores
    // 4. With nothing stored, the level is recorded silently, and a stored 5 is not lowered to 4.
    const Case cases[] = {
        {"first run", -1, 4, false, 4},
        {"risen", 3, 4, true, 4},
        {"same", 4, 4, false, 4},
        {"stored above", 5, 4, false, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stored value and the level are both set in the callback, since the menu compares
        // them while it opens.
        openMenu([&c] {
            if (c.stored < 0) {
                // Removes the key instead of writing a low number, because a missing entry and a
                // low level lead to different results.
                Settings::instance().deleteKey("lvl");
            } else {
                Settings::instance().setInt("lvl", c.stored);
            }
            GlobalGameController::Instance().currentLevel = c.level;
        });
        EXPECT_EQ(shown("Canvas/Level Up"), c.shows);
        EXPECT_EQ(Settings::instance().getInt("lvl"), c.storedAfter);
    }
}

TEST_F(Navigator, ARewardedVideoPaysAHundredMoneyAndNoGold) {
    openMenu();
    AdsService& ads = *AdsService::sharedInstance();
    GlobalGameController& game = GlobalGameController::Instance();
    const int money = game.getMoney();
    const int gold = game.getGold();

    // First the refusal: with videos disabled the press opens the info pop-up and pays nothing.
    ads.setRewardedVideosEnabled(false);
    nav().freeGoldButtonPressed();
    EXPECT_TRUE(shown("Canvas/Info"));
    EXPECT_EQ(object("Canvas/Info/Heading").getComponent<Text>()->text(), "SORRY");
    EXPECT_EQ(object("Canvas/Info/Message").getComponent<Text>()->text(), "No Ads Available");
    EXPECT_EQ(game.getMoney(), money);

    ads.setRewardedVideosEnabled(true);
    ads.initialise(true);
    ads.requestRewardedVideo(0);
    // A requested video takes kLoadSeconds of real time to become ready; the extra tenth of a
    // second carries the clock past that limit before the button is pressed.
    runner->advanceSeconds(AdsService::kLoadSeconds + 0.1, TimeBase::Real);
    // Goes through the other button handler, which pays in money and leaves gold alone despite its
    // name.
    nav().earnGoldButtonPressed();
    EXPECT_EQ(game.getMoney(), money + 100);
    EXPECT_EQ(game.getGold(), gold);
    EXPECT_EQ(*savedInteger("money"), money + 100) << "saved at once";
    // The count is one after two presses, so the refused press did not show a video.
    EXPECT_EQ(ads.rewardedVideosShown(), 1);
}

TEST_F(Navigator, TheConfirmationRunsOnlyTheLatestActions) {
    openMenu();
    std::vector<std::string> ran;
    nav().showConfirmPopup(
        "First?", [&] { ran.push_back("yes 1"); }, [&] { ran.push_back("no 1"); });
    // Passes no action for "no", which must also clear the one left by the first call; otherwise
    // "no 1" would run when No is pressed below.
    nav().showConfirmPopup("Second?", [&] { ran.push_back("yes 2"); });
    EXPECT_TRUE(shown("Canvas/Confirm"));
    EXPECT_EQ(object("Canvas/Confirm/Text").getComponent<Text>()->text(), "Second?");
    object("Canvas/Confirm/Yes").getComponent<Button>()->press();
    EXPECT_EQ(ran, std::vector<std::string>{"yes 2"});
    EXPECT_TRUE(shown("Canvas/Confirm")) << "the yes action closes it itself";
    object("Canvas/Confirm/No").getComponent<Button>()->press();
    EXPECT_EQ(ran, std::vector<std::string>{"yes 2"});
    EXPECT_FALSE(shown("Canvas/Confirm")) << "without a no action, no closes it";
}

TEST_F(Navigator, StartingAMissionSpendsItsEnergyAndHandsOverToTheLoadingScreen) {
    // Asks for the sound manager during set-up, because the checks on the start jingle read its
    // source and clip.
    openMenu([] { SoundManager::Instance(); });
    runner->advanceSeconds(1.0);
    GlobalGameController& game = GlobalGameController::Instance();
    // The level is dereferenced below for its energy cost, so the test stops here if none was
    // selected.
    ASSERT_NE(game.selectedLevel, nullptr);
    const int energy = game.getCurrentEnergy();
    nav().missionsButtonPressed();
    nav().startButtonPressedFromRecPop();
    // Energy stops at zero: with 3 left and a cost of 5 the result is 0, not -2.
    EXPECT_EQ(game.getCurrentEnergy(), std::max(0, energy - game.selectedLevel->energyRequired));
    EXPECT_FALSE(shown("Canvas/Top Bar"));
    // Compares addresses, so it has to be the very object in the scene and not just one with the
    // same name.
    EXPECT_EQ(nav().currentActiveWindow.get(), &object("Canvas/Loading Screen"));
    EXPECT_TRUE(shown("Canvas/Loading Screen"));
    EXPECT_FALSE(runner->engine().hasPendingLoad()) << "the loading screen is drawn before the build";
    const SoundManager& sound = SoundManager::Instance();
    ASSERT_NE(sound.afterStartMenu, nullptr);
    EXPECT_EQ(sound.efxSource->clip(), sound.afterStartMenu) << "the start jingle";
    EXPECT_TRUE(sound.efxSource->isPlaying());
    // Half a second of real time, also while game time is held at a crawl.
    Time::hold("test", 0.001f);
    // Stops 0.05 seconds short of the limit and then steps 0.1 seconds, so the scene change is
    // pinned to a narrow span around kLoadingScreenSeconds.
    runner->advanceSeconds(MainMenuUINavigator::kLoadingScreenSeconds - 0.05, TimeBase::Real);
    EXPECT_EQ(runner->activeScene().name(), "MainMenu") << "the loading screen is read first";
    EXPECT_TRUE(shown("Canvas/Loading Screen"));
    runner->advanceSeconds(0.1, TimeBase::Real);
    EXPECT_EQ(runner->activeScene().name(), "1-standard-1") << "the mission's own scene";
    // The hold is kept by Time under this name, outside the test object, so it is released by hand
    // to keep it from slowing later tests.
    Time::release("test");
}

TEST_F(Navigator, PopUpButtonsToggleTheirPopUps) {
    openMenu();
    nav().optionsButtonPressed();
    EXPECT_TRUE(shown("Canvas/Options"));
    nav().optionsButtonPressed();
    EXPECT_FALSE(shown("Canvas/Options"));
    nav().dailyRewardButtonPressed();
    EXPECT_TRUE(shown("Canvas/Rewards"));
    nav().showMiniRewardPop(1);
    EXPECT_TRUE(shown("Canvas/Reward 1"));
    EXPECT_FALSE(shown("Canvas/Reward 0"));
    // The valid numbers here are 0 and 1, so 2 is the first past the end and -1 the first before
    // the start.
    nav().showMiniRewardPop(2);  // no such pop-up: nothing changes
    nav().showMiniRewardPop(-1);
    // The call toggles, so closing the pop-up now shows that the two calls above left it open.
    nav().showMiniRewardPop(1);
    EXPECT_FALSE(shown("Canvas/Reward 1"));
}

TEST_F(Navigator, TheStoreButtonOpensTheGamesPageAndTheStartButtonTheTestBed) {
    openMenu();
    std::vector<std::string> opened;
    // Takes the place of the real opener, so no browser starts. It holds a reference to the local
    // list and is therefore replaced before the test ends; returning true reports that the page
    // opened.
    setOpenUrlHandler([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    nav().trophiesButtonPressed();
    EXPECT_EQ(opened,
              std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.railguard"});
    // On the desktop the page opens in the browser beside the game, which says so.
    EXPECT_TRUE(shown("Canvas/Info"));
    EXPECT_EQ(nav().infoPop->messageLbl->text(),
              "The game's page in the Google Play store is open in your browser.");

    // Returning false reports a failed opening, which changes the message in the same info pop-up.
    setOpenUrlHandler([](const std::string&) { return false; });
    nav().trophiesButtonPressed();
    EXPECT_EQ(nav().infoPop->messageLbl->text(), "The game's store page could not be opened on this device.");
    // An empty handler takes the test's own one out again, so later tests do not inherit the
    // failing answer.
    setOpenUrlHandler({});

    nav().startButtonPressed();
    // The scene is checked after one frame has run, which gives the requested change its chance to
    // take effect.
    runner->step();
    EXPECT_EQ(runner->activeScene().name(), "SampleScene");
}

}  // namespace
}  // namespace rg
