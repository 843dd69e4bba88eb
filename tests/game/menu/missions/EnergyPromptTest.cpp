// The energy prompt: the countdown to the next point while energy is below full, the refill for
// 15 gold (paid and saved, refused at full energy) and the rewarded video.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/control/GlobalEnergyHandler.h"
#include "kits/ads/AdsService.h"
#include "tests/game/menu/missions/MissionsFixture.h"

namespace rg {
namespace {

using EnergyPrompt = testing::MissionsFixture;

// Drives the energy prompt by setting the game's energy, gold and gathered seconds directly and
// then asking the prompt what it shows or does. The countdown test calls the prompt's update by
// hand, while the purchase and video tests call its button handlers. Results are read from the
// live game controller and, where something was paid for or earned, from the save as well. All of
// them start from the opened missions window, because the prompt takes its cost from the mission
// selected there.
TEST_F(EnergyPrompt, TheCountdownShowsWhileEnergyIsBelowFull) {
    openMissions();
    GlobalGameController& game = GlobalGameController::Instance();
    GlobalEnergyHandler& refill = GlobalEnergyHandler::Instance();
    struct Case {
        int energy;
        float gathered;  // seconds towards the next point, of 60
        bool shown;
        const char* text;
    };
    // The text is 60 minus the gathered seconds, cut down to whole seconds: 60 - 45.3 = 14.7 reads
    // "00:14", and 59.9 leaves 0.1, which reads "00:00" while still shown. At full energy it reads
    // "00:00" whatever has been gathered, as the 12 seconds show.
    const std::vector<Case> cases = {
        {10, 0.0f, false, "00:00"},
        {4, 45.3f, true, "00:14"},
        {9, 0.0f, true, "01:00"},
        {0, 59.9f, true, "00:00"},
        // Back at full: hidden again; and the next drop shows it once more.
        {10, 12.0f, false, "00:00"},
        {7, 30.0f, true, "00:30"},
    };
    nav().energyPop->setActive(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.energy) + " energy, " + std::to_string(c.gathered) + " s gathered");
        game.forceSetEnergy(c.energy);
        refill.currentEnergyTimerValue = c.gathered;
        // Called directly instead of running a frame, so the text comes from exactly the seconds
        // set above.
        prompt().update();
        EXPECT_EQ(prompt().timer->gameObject().activeSelf(), c.shown);
        EXPECT_EQ(prompt().timer->text(), c.text);
    }
}

TEST_F(EnergyPrompt, ShowsWhatTheSelectedMissionCosts) {
    openMissions();
    nav().energyPop->setActive(true);
    // The expected cost is read from the selected mission, so the test holds whatever that
    // mission's data says.
    EXPECT_EQ(prompt().energyRequired->text(),
              std::to_string(GlobalGameController::Instance().selectedLevel->energyRequired));
}

TEST_F(EnergyPrompt, ARefillCostsFifteenGoldAndIsRefusedAtFullEnergy) {
    struct Case {
        const char* name;
        int gold, energy;
        int goldAfter, energyAfter;
        bool message;
    };
    // The price is the same however much is missing: 15 gold takes energy from 3 to 10, and also
    // from 9 to 10, leaving 40 - 15 = 25. One gold short changes nothing and brings up a message,
    // while full energy is refused without one.
    const std::vector<Case> cases = {
        {"exactly enough gold", 15, 3, 0, 10, false},
        {"one gold short", 14, 3, 14, 3, true},
        {"plenty of gold", 40, 9, 25, 10, false},
        {"already full", 40, 10, 40, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openMissions();
        GlobalGameController& game = GlobalGameController::Instance();
        // setGold takes a change and not a total: with 100 gold and a case of 15 it is passed -85.
        game.setGold(c.gold - game.getGold());
        game.forceSetEnergy(c.energy);
        nav().energyPop->setActive(true);
        // The button's state is refreshed by a frame, so one has to run after the energy is
        // forced.
        runner->step();
        EXPECT_EQ(prompt().refillButton->interactable(), c.energy < 10);
        // Made after the set-up, so it counts just the writes of the purchase itself.
        testing::RewriteCounter rewrites(livePath());
        // Calls the handler and not the button, so the full-energy case shows that the handler
        // refuses too and does not lean on the disabled button.
        prompt().buyEnergyPressed();
        EXPECT_EQ(rewrites.count(), c.goldAfter != c.gold ? 1 : 0) << "the gold and the energy are one save";
        EXPECT_EQ(game.getGold(), c.goldAfter);
        EXPECT_EQ(game.getCurrentEnergy(), c.energyAfter);
        // Read from the save, so a refused purchase must also leave the stored amounts as they
        // were.
        EXPECT_EQ(*savedInteger("gold"), c.goldAfter);
        EXPECT_EQ(*savedInteger("energy"), c.energyAfter);
        EXPECT_EQ(shown("Canvas/Info"), c.message);
        if (c.message) {
            EXPECT_EQ(object("Canvas/Info/Heading").getComponent<Text>()->text(), "BUY GOLD");
            EXPECT_EQ(object("Canvas/Info/Message").getComponent<Text>()->text(),
                      "You do not have enough gold for this transaction");
        }
        EXPECT_TRUE(shown("Canvas/Energy")) << "the prompt stays open";
        runner->step();
        EXPECT_EQ(prompt().refillButton->interactable(), c.energyAfter < 10) << "refused once full";
        object("Canvas/Info").setActive(false);
    }
}

TEST_F(EnergyPrompt, AVideoPaysTheMissionsCostInEnergy) {
    openMissions();
    GlobalGameController& game = GlobalGameController::Instance();
    AdsService& ads = *AdsService::sharedInstance();
    // From zero, the energy afterwards is exactly what the video paid.
    game.forceSetEnergy(0);
    nav().energyPop->setActive(true);

    // First the path without videos: a message, and no energy given.
    ads.setRewardedVideosEnabled(false);
    prompt().watchVideoButtonPressed();
    EXPECT_EQ(object("Canvas/Info/Message").getComponent<Text>()->text(), "No Ads Available");
    EXPECT_EQ(game.getCurrentEnergy(), 0);

    ads.setRewardedVideosEnabled(true);
    ads.initialise(true);
    ads.requestRewardedVideo(0);
    // Waits a tenth of a second past the loading time, in real time, so that the requested video
    // is ready when the button is pressed.
    runner->advanceSeconds(AdsService::kLoadSeconds + 0.1, TimeBase::Real);
    prompt().watchVideoButtonPressed();
    EXPECT_EQ(ads.rewardedVideosShown(), 1);
    EXPECT_EQ(game.getCurrentEnergy(), game.selectedLevel->energyRequired);
    // The reward has to be in the save as well as in the running game.
    EXPECT_EQ(*savedInteger("energy"), game.getCurrentEnergy());
}

}  // namespace
}  // namespace rg
