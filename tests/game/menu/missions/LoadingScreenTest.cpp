// The loading screen: its eight tips, never hiding in the main menu, hiding at once in a mission
// scene or after the car's delay where a car path is laid, and how often each picture and tip
// comes up.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/menu/missions/LoadingScreenUIHandler.h"

namespace rg {
namespace {

// Builds a minimal loading screen, with or without the CarPathManager object, and loads it as
// three scenes to see how long it stays up. The scene and the presence of that object decide the
// outcome: the main menu keeps the screen, a mission hides it on loading, and a scene with a car
// path hides it after the delay. Each activation of the screen picks a picture and a tip, which
// the last test repeats thousands of times to measure how often each comes up.
void buildScreen(bool carPath) {
    GameObject& canvas = createCanvas("Canvas");
    GameObject& screen = createUiObject("Loading Screen", canvas);
    LoadingScreenUIHandler& handler = screen.addComponent<LoadingScreenUIHandler>();
    handler.dayImage = createUiObject("Day", screen);
    handler.nightImage = createUiObject("Night", screen);
    handler.recText = createUiObject("Tip", screen).addComponent<Text>();
    // Set in all three scenes, though only the one with a car path waits for it.
    handler.delayTimeForCarLoading = 2.0f;
    // A bare object with nothing attached: its being in the scene under this name is what matters.
    if (carPath) createGameObject("CarPathManager");
}

// The scenes are only registered here; each is built when a test loads it. The accessors search
// the runner at each call, so after a second load they return the new scene's screen. A scene must
// be loaded before they are used.
class LoadingScreen : public ::testing::Test {
  protected:
    LoadingScreen() {
        run.registerScene("MainMenu", 1, [](Scene&) { buildScreen(false); });
        run.registerScene("2-standard-4", 2, [](Scene&) { buildScreen(false); });
        run.registerScene("1-driving-2", 3, [](Scene&) { buildScreen(true); });
    }
    GameObject& screen() { return *run.find("Canvas/Loading Screen"); }
    LoadingScreenUIHandler& handler() { return *screen().getComponent<LoadingScreenUIHandler>(); }

    HeadlessRunner run;
};

TEST_F(LoadingScreen, HasEightTipsWithTheFirstQuotationTwice) {
    run.loadScene("MainMenu");
    const auto& tips = handler().recLines;
    // An assertion that stops the test, since the lines below index up to 7.
    ASSERT_EQ(tips.size(), 8u);
    EXPECT_EQ(tips[0], "Eliminating criminals with headshots gives bonuses");
    EXPECT_EQ(tips[1], "Remember to stretch every few hours");
    EXPECT_EQ(tips[2], "Don't take no for an answer");
    EXPECT_EQ(tips[6], "If a mission is too difficult, consider upgrading your weapon");
    EXPECT_EQ(tips[3], tips[7]);
    // The three quotations must differ from one another, so the only one that appears twice is the
    // one at 3 and 7.
    for (std::size_t quote : {3u, 4u, 5u}) {
        EXPECT_NE(tips[quote].find(" -"), std::string::npos) << "a quotation and its author: " << tips[quote];
        for (std::size_t other : {3u, 4u, 5u})
            if (other != quote) {
                EXPECT_NE(tips[quote], tips[other]);
            }
    }
}

TEST_F(LoadingScreen, StaysUpInTheMainMenu) {
    run.loadScene("MainMenu");
    EXPECT_TRUE(screen().activeSelf());
    // Well past the 2 s delay, so the main menu is seen to ignore it.
    run.advanceSeconds(5.0);
    EXPECT_TRUE(screen().activeSelf()) << "the mission's scene takes it away";
    EXPECT_NE(handler().recText->text(), "");
    // Two booleans that differ: exactly one of the two pictures is showing.
    EXPECT_NE(run.find("Canvas/Loading Screen/Day")->activeSelf(),
              run.find("Canvas/Loading Screen/Night")->activeSelf());
}

TEST_F(LoadingScreen, HidesAtOnceInAMissionAndAfterTheDelayWhereACarIsPlaced) {
    run.loadScene("2-standard-4");
    // No frame has run since the load, so the hiding has to happen while the scene opens.
    EXPECT_FALSE(screen().activeSelf()) << "hidden as the scene opens";

    run.loadScene("1-driving-2");
    EXPECT_TRUE(screen().activeSelf());
    // The two waits fall on either side of the 2 s delay: still up at 1.9 s, gone by 2.1 s.
    run.advanceSeconds(1.9);
    EXPECT_TRUE(screen().activeSelf());
    run.advanceSeconds(0.2);
    EXPECT_FALSE(screen().activeSelf()) << "the car has settled";
}

TEST_F(LoadingScreen, ShowsTheDayPictureAboutHalfTheTimeAndTheFirstQuotationAQuarter) {
    run.loadScene("MainMenu");
    // A fixed seed makes the draws the same on each run, so the measured shares cannot drift out
    // of tolerance by chance.
    Random::setSeed(2024);
    constexpr int kShowings = 4000;
    int days = 0, firstQuotation = 0;
    for (int i = 0; i < kShowings; ++i) {
        // Switching the screen off and on makes it choose again, with no frame or scene load
        // needed.
        screen().setActive(false);
        screen().setActive(true);
        days += run.find("Canvas/Loading Screen/Day")->activeSelf() ? 1 : 0;
        // Compared by text and not by index, so both copies count: 2 of the 8 lines, hence the
        // expected quarter.
        firstQuotation += handler().recText->text() == handler().recLines[3] ? 1 : 0;
    }
    // For 4000 draws the standard error of a share near one half is about 0.008, so 0.03 leaves
    // well over three of them on each side of 50/99, or about 0.505.
    EXPECT_NEAR(days / double(kShowings), 50.0 / 99.0, 0.03);
    EXPECT_NEAR(firstQuotation / double(kShowings), 0.25, 0.03);
}

}  // namespace
}  // namespace rg
