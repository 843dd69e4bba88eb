// The loading screen: its tips about playing, never hiding in the main menu, hiding at once in a
// mission scene or after the car's delay where a car path is laid, the picture of the mission's
// time of day, and each tip coming up.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/control/GlobalGameController.h"
#include "game/data/LevelModel.h"
#include "game/menu/missions/LoadingScreenUIHandler.h"

namespace rg {
namespace {

// Puts a loading screen into three small scenes and watches when it shows, what picture it has and
// which tip it gives. This function makes the screen and wires its handler; an object named
// "CarPathManager" is what tells the handler that a car has to settle first. The fixture registers
// the scenes, and a test picks its situation by the scene it loads. Switching the screen off and
// on counts as a new showing, which is how the picture and tip tests repeat it within one scene.
void buildScreen(bool carPath) {
    GameObject& canvas = createCanvas("Canvas");
    GameObject& screen = createUiObject("Loading Screen", canvas);
    LoadingScreenUIHandler& handler = screen.addComponent<LoadingScreenUIHandler>();
    handler.dayImage = createUiObject("Day", screen);
    handler.nightImage = createUiObject("Night", screen);
    handler.recText = createUiObject("Tip", screen).addComponent<Text>();
    // Set in all three scenes, though only the one with a car path waits for it. The others show
    // that the delay alone does not decide.
    handler.delayTimeForCarLoading = 2.0f;
    if (carPath) createGameObject("CarPathManager");
}

// Looks the screen up again on each call, because loading a scene replaces the objects of the one
// before. The lookup also has to find a hidden screen, since tests ask for its state after it has
// gone.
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

TEST_F(LoadingScreen, TipsTellHowToPlayThisGame) {
    run.loadScene("MainMenu");
    const auto& tips = handler().recLines;
    // Each subject a new player needs, in the words a tip about it uses.
    for (const char* subject :
         {"head-shot", "kneels", "sways", "poachers", "pad", "UPGRADES", "energy", "gold"}) {
        // The search minds upper and lower case, so "UPGRADES" must stand in capitals in some tip.
        const bool told = std::any_of(tips.begin(), tips.end(), [subject](const std::string& tip) {
            return tip.find(subject) != std::string::npos;
        });
        EXPECT_TRUE(told) << subject;
    }
    // Compares each pair once. Repeated tips would also upset the count in EveryTipComesUp, where
    // a search stops at the first match and the second copy would stay at zero.
    for (std::size_t i = 0; i < tips.size(); ++i)
        for (std::size_t j = i + 1; j < tips.size(); ++j) EXPECT_NE(tips[i], tips[j]);
}

TEST_F(LoadingScreen, StaysUpInTheMainMenu) {
    run.loadScene("MainMenu");
    EXPECT_TRUE(screen().activeSelf());
    // Well past the two seconds of the car delay, so a screen that merely waited would be gone by
    // now.
    run.advanceSeconds(5.0);
    EXPECT_TRUE(screen().activeSelf()) << "the mission's scene takes it away";
    EXPECT_NE(handler().recText->text(), "");
    // The two states must differ, which means exactly one picture is up, whichever it is.
    EXPECT_NE(run.find("Canvas/Loading Screen/Day")->activeSelf(),
              run.find("Canvas/Loading Screen/Night")->activeSelf());
}

TEST_F(LoadingScreen, HidesAtOnceInAMissionAndAfterTheDelayWhereACarIsPlaced) {
    run.loadScene("2-standard-4");
    // Checked straight after loading, with no time advanced in between.
    EXPECT_FALSE(screen().activeSelf()) << "hidden as the scene opens";

    run.loadScene("1-driving-2");
    EXPECT_TRUE(screen().activeSelf());
    // Just short of the two-second delay; the 0.2 below brings the total to 2.1, just past it.
    run.advanceSeconds(1.9);
    EXPECT_TRUE(screen().activeSelf());
    run.advanceSeconds(0.2);
    EXPECT_FALSE(screen().activeSelf()) << "the car has settled";
}

TEST_F(LoadingScreen, ThePictureIsTheMissionsTimeOfDay) {
    run.loadScene("MainMenu");
    struct Case {
        const char* name;
        bool hasMission, night;
        bool dayShown;
    };
    const Case cases[] = {
        {"a night mission", true, true, false},
        {"a day mission", true, false, true},
        {"no mission selected", false, false, true},
    };
    GlobalGameController& game = GlobalGameController::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto mission = std::make_shared<LevelModel>();
        mission->isNightMission = c.night;
        // The controller is shared and outlives the scene, so each case sets the mission anew, to
        // null where there is none. Without a mission the day picture is expected.
        game.selectedLevel = c.hasMission ? mission : nullptr;
        // The same every time it is shown: nothing is left to chance.
        for (int showing = 0; showing < 20; ++showing) {
            // Off and on again is one showing: the handler chooses its picture as the screen
            // becomes active.
            screen().setActive(false);
            screen().setActive(true);
            ASSERT_EQ(run.find("Canvas/Loading Screen/Day")->activeSelf(), c.dayShown);
            ASSERT_EQ(run.find("Canvas/Loading Screen/Night")->activeSelf(), !c.dayShown);
        }
    }
}

TEST_F(LoadingScreen, EveryTipComesUp) {
    run.loadScene("MainMenu");
    // A fixed seed gives the same draws on each run, so the shares below cannot fail by chance.
    Random::setSeed(2024);
    const auto& tips = handler().recLines;
    std::vector<int> seen(tips.size(), 0);
    constexpr int kShowings = 3000;
    for (int i = 0; i < kShowings; ++i) {
        screen().setActive(false);
        screen().setActive(true);
        // Turns the shown text back into its position in the list. The check for the end must come
        // before the count, which would otherwise write past the vector.
        const auto at = std::find(tips.begin(), tips.end(), handler().recText->text());
        ASSERT_NE(at, tips.end());
        ++seen[static_cast<std::size_t>(at - tips.begin())];
    }
    // Each share may be 0.03 off an even split. With ten tips, for example, that is 300 showings
    // of 3000, and anything between 210 and 390 passes.
    for (std::size_t i = 0; i < tips.size(); ++i)
        EXPECT_NEAR(seen[i] / double(kShowings), 1.0 / double(tips.size()), 0.03) << tips[i];
}

}  // namespace
}  // namespace rg
