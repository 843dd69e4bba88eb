// The missions window on a small menu: the nine buttons with their locks and selection, what the
// mission pays and costs, the region's progress, the region's mission types, and every way a
// start goes — locked, short of rifle, short of energy, without a scene, without a mission.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "game/audio/SoundManager.h"
#include "game/data/LevelModel.h"
#include "game/menu/missions/missionMenuRegionUI.h"
#include "tests/game/menu/missions/MissionsFixture.h"

namespace rg {
namespace {

using MissionsWindow = testing::MissionsFixture;

// Two saved wins make mission 3 the current one. The loop then checks that the locks, the
// selection mark and the keys of all nine buttons agree with that, and the end checks that the
// controller and the window's texts follow the same mission.
TEST_F(MissionsWindow, OpensOnTheCurrentMissionWithNineButtonsAndTheirLocks) {
    // The progress is saved before the menu exists. Saved afterwards, it would come too late for
    // the selection made on opening.
    MissionsMenuUI& ui = openMissions([this] { unlockStandardUpTo(3); });
    ASSERT_EQ(ui.allButtons.size(), 9u);
    for (int number = 1; number <= 9; ++number) {
        SCOPED_TRACE("button " + std::to_string(number));
        LvlButton& b = button(number);
        EXPECT_EQ(text(b.levelName), "Level " + std::to_string(number));
        EXPECT_EQ(b.missionKey, "1-standard-" + std::to_string(number));
        EXPECT_EQ(b.unlocked(), number <= 3);
        EXPECT_EQ(b.lockSprite->activeSelf(), number > 3);
        EXPECT_EQ(b.selectedSprite->activeSelf(), number == 3);
        int thumbnails = 0;
        // Counts the pictures that are on instead of naming one, so the check holds whichever
        // thumbnail a mission uses.
        for (const Ref<Image>& image : b.LevelImage) thumbnails += image->gameObject().activeSelf() ? 1 : 0;
        EXPECT_EQ(thumbnails, 1) << "one thumbnail at a time";
    }
    GlobalGameController& game = GlobalGameController::Instance();
    EXPECT_EQ(game.getSelectedLevel(), "1-standard-3");
    EXPECT_EQ(text(ui.levelName), game.selectedLevel->levelName);
    EXPECT_EQ(text(ui.missionText), game.selectedLevel->levelMessage);
    EXPECT_EQ(Settings::instance().getInt("TutorialCompleted"), 1);
}

TEST_F(MissionsWindow, ReopeningRebuildsTheRowAndClearingEmptiesTheList) {
    MissionsMenuUI& ui = openMissions();
    // Taken before the window is left and used again after it returns. This works because going
    // back and forth stays within one menu scene, so the content object survives while its
    // children are replaced.
    GameObject& content = ui.levelScroll->content()->gameObject();
    nav().topBarBackButtonPressed();
    nav().missionsButtonPressed();
    // A frame passes before the children are counted. Had the old row stayed, the count would be
    // 18 while the window's own list could still say 9.
    runner->step();
    EXPECT_EQ(ui.allButtons.size(), 9u);
    EXPECT_EQ(content.childCount(), 9u) << "the first row is gone";

    // The list empties at once, but the objects are counted only after the next step.
    ui.ClearScrollRect();
    EXPECT_TRUE(ui.allButtons.empty());
    ui.ClearScrollRect();  // nothing left to destroy
    runner->step();
    EXPECT_EQ(content.childCount(), 0u);
    // Building again from an empty row must give the same nine buttons, which shows that clearing
    // leaves nothing behind that the builder trips over.
    ui.MakeLevelButtons();
    runner->step();
    EXPECT_EQ(content.childCount(), 9u);
}

TEST_F(MissionsWindow, ATappedButtonShowsItsMissionAndMarksItself) {
    MissionsMenuUI& ui = openMissions();
    // Presses the real Button component, so the click handler wired in the prefab is exercised
    // along with the selection.
    button(6).gameObject().getComponent<Button>()->press();
    const GlobalGameController& game = GlobalGameController::Instance();
    EXPECT_EQ(game.getSelectedLevel(), "1-standard-6");
    EXPECT_EQ(text(ui.levelName), button(6).model->levelName);
    // Walks the whole row, since selecting mission 6 must also take the mark away from the button
    // that had it before.
    for (int number = 1; number <= 9; ++number)
        EXPECT_EQ(button(number).selectedSprite->activeSelf(), number == 6) << number;
}

TEST_F(MissionsWindow, RewardsReadWithGroupedThousandsAndTheCostInPlainDigits) {
    MissionsMenuUI& ui = openMissions();
    struct Case {
        int xp, money, energy;
        const char *xpText, *moneyText, *energyText;
    };
    // The rows cover one separator (12,500), two (1,234,567), none (550), and a reward of zero,
    // which reads "0" and not an empty label.
    const std::vector<Case> cases = {
        {12500, 3000, 2, "12,500XP", "3,000", "2"},
        {5, 550, 1, "5XP", "550", "1"},
        {1234567, 0, 10, "1,234,567XP", "0", "10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xpText);
        // The mission is made by hand and handed over directly, so the expected texts don't depend
        // on the game's level data.
        auto mission = std::make_shared<LevelModel>();
        mission->levelName = "Test Run";
        mission->levelXpReward = c.xp;
        mission->levelMoneyReward = c.money;
        mission->energyRequired = c.energy;
        ui.InitMissionInfo(mission);
        EXPECT_EQ(text(ui.xpRewardText), c.xpText);
        EXPECT_EQ(text(ui.moneyRewardText), c.moneyText);
        EXPECT_EQ(text(ui.energyRequirement), c.energyText);
        EXPECT_EQ(text(ui.levelName), "Test Run");
    }
}

TEST_F(MissionsWindow, TheProgressBarAgreesWithItsLabel) {
    MissionsMenuUI& ui = openMissions();
    // The total is pinned first because the labels below spell it out. If the level data changes,
    // this line fails and explains the rest.
    const int standard = GlobalDataHandler::Instance().getTotalNumberOfPlistLevels("standard", 1);
    ASSERT_EQ(standard, 22);
    struct Case {
        const char* key;
        const char* label;
        float fill;
    };
    // The number at the end of the key is divided by the total for its type: "1-standard-3" gives
    // 3 / 22, about 0.14. For mission 30 the quotient would be about 1.36, so the bar stops at 1
    // while the label still says 30/22.
    const std::vector<Case> cases = {
        {"1-standard-3", "3/22", 3.0f / 22.0f},
        {"1-standard-22", "22/22", 1.0f},
        {"1-standard-30", "30/22", 1.0f},  // past the last mission: full, not beyond
        {"1-tutorial-1", "1/0", 0.0f},     // a type without missions: empty, no division by zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The selection has to change first, because setCompletionText takes no argument and works
        // from the selected level.
        GlobalGameController::Instance().setThisLevel(c.key);
        ui.setCompletionText();
        EXPECT_EQ(text(ui.missionCompletionLabel), c.label);
        EXPECT_FLOAT_EQ(ui.progressBar->fillAmount(), c.fill);
    }
}

TEST_F(MissionsWindow, ALockedMissionOffersTheCurrentOne) {
    MissionsMenuUI& ui = openMissions([this] { unlockStandardUpTo(3); });
    GlobalGameController& game = GlobalGameController::Instance();
    // Remembered before anything is pressed, so the check at the end covers the refused start as
    // well as the accepted one.
    const int energy = game.getCurrentEnergy();
    // Mission 6 is locked here, yet a tap still selects it; the lock matters only once a start is
    // tried.
    button(6).gameObject().getComponent<Button>()->press();
    ui.StartButtonPressed();
    EXPECT_TRUE(shown("Canvas/Confirm"));
    EXPECT_EQ(object("Canvas/Confirm/Text").getComponent<Text>()->text(), "Level Locked");

    object("Canvas/Confirm/No").getComponent<Button>()->press();
    EXPECT_FALSE(shown("Canvas/Confirm"));
    EXPECT_EQ(game.getSelectedLevel(), "1-standard-6") << "no leaves the locked mission selected";
    EXPECT_EQ(current(), "Missions Menu");

    // The first answer closed the question, so a second start must ask again before Yes can be
    // pressed.
    ui.StartButtonPressed();
    object("Canvas/Confirm/Yes").getComponent<Button>()->press();
    EXPECT_FALSE(shown("Canvas/Confirm"));
    // Yes does two things in order: it moves the selection from the locked mission 6 to the
    // current mission 3, then starts that one.
    EXPECT_EQ(game.getSelectedLevel(), "1-standard-3");
    EXPECT_TRUE(loading());
    runner->step();
    EXPECT_EQ(runner->activeScene().name(), "DinoIsland");
    // The selected level is mission 3 by now, so this expects the cost of the mission that really
    // started, not of the locked one.
    EXPECT_EQ(game.getCurrentEnergy(), energy - game.selectedLevel->energyRequired);
}

TEST_F(MissionsWindow, AMissionTheRifleMeetsStartsAtOnceAndSpendsItsEnergyOnce) {
    MissionsMenuUI& ui = openMissions();
    GlobalGameController& game = GlobalGameController::Instance();
    // A precondition for the whole test: with a rifle that falls short, the same press would open
    // the requirements pop-up instead.
    ASSERT_TRUE(ui.rec->areRequirementsMet);
    const int energy = game.getCurrentEnergy();
    ui.startButton->press();
    // No frame has passed since the first press, so the scene is still the menu and the control
    // can still be pressed. A second charge would show as twice the cost on the next line.
    ui.startButton->press();  // a second tap before the scene changes starts nothing more
    EXPECT_EQ(game.getCurrentEnergy(), energy - game.selectedLevel->energyRequired);
    EXPECT_FALSE(shown("Canvas/Top Bar"));
    EXPECT_TRUE(loading());
    // Read before the step, so the new amount must have been saved by the start itself and not by
    // the change of scene.
    EXPECT_EQ(*savedInteger("energy"), game.getCurrentEnergy()) << "saved at once";
    runner->step();
    EXPECT_EQ(runner->activeScene().name(), "DinoIsland");
    // Checked again after the load, since the arrival in the new scene must not charge a second
    // time.
    EXPECT_EQ(game.getCurrentEnergy(), energy - game.selectedLevel->energyRequired);
}

TEST_F(MissionsWindow, ARifleThatFallsShortOpensTheRequirementsPopUpWhereTheMissionStillStarts) {
    // Five saved wins put the selection on mission 6. Because that mission is unlocked, the lock
    // question stays out of the way and the rifle check is what decides.
    MissionsMenuUI& ui = openMissions([this] { unlockStandardUpTo(6); });
    GlobalGameController& game = GlobalGameController::Instance();
    ASSERT_EQ(game.getSelectedLevel(), "1-standard-6");
    ASSERT_FALSE(ui.rec->areRequirementsMet) << "the M24 hits too softly for mission 6";
    const int energy = game.getCurrentEnergy();

    ui.StartButtonPressed();
    EXPECT_TRUE(shown("Canvas/Requirements"));
    EXPECT_EQ(game.getCurrentEnergy(), energy) << "nothing spent on the way";
    auto& pop = *object("Canvas/Requirements").getComponent<MissionRequirementsPop>();
    EXPECT_TRUE(pop.requirementsCells[0]->warningSign->gameObject().activeSelf()) << "damage";

    pop.cancelButtonPressed();
    EXPECT_FALSE(shown("Canvas/Requirements"));
    // Cancelling closed the pop-up, so it is opened once more before its arsenal button is tried.
    ui.StartButtonPressed();
    pop.arsenalButtonPressed();
    EXPECT_FALSE(shown("Canvas/Requirements"));
    EXPECT_EQ(current(), "Status Menu - Arsenal");
    EXPECT_EQ(game.getCurrentEnergy(), energy);

    nav().topBarBackButtonPressed();
    ASSERT_EQ(current(), "Missions Menu");
    // The pop-up loads a scene named after the mission's key, unlike the window's own start, which
    // goes to "DinoIsland". Without this registration its start would have no scene to go to.
    runner->registerScene("1-standard-6", 41, [](Scene&) {});
    ui.StartButtonPressed();
    pop.startButtonPressed();
    EXPECT_FALSE(shown("Canvas/Requirements"));
    // The window's start has been pressed three times by now, twice ending in cancel and arsenal.
    // The energy is down by a single cost, so only the pop-up's start has paid.
    EXPECT_EQ(game.getCurrentEnergy(), energy - game.selectedLevel->energyRequired);
    runner->step();
    EXPECT_EQ(runner->activeScene().name(), "1-standard-6") << "the pop-up starts the mission's own scene";
}

TEST_F(MissionsWindow, TooLittleEnergyOpensTheEnergyPromptOnEveryStartPath) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table can capture nothing. They get the
        // window as an argument or reach the navigator through its Instance.
        void (*start)(MissionsMenuUI&);
    };
    const std::vector<Case> cases = {
        {"the window's start control", [](MissionsMenuUI& ui) { ui.StartButtonPressed(); }},
        {"the requirements pop-up",
         [](MissionsMenuUI&) {
             // Calls the pop-up's start without opening the pop-up first, so this path has to
             // check the energy itself and can't rely on the window having done so.
             MainMenuUINavigator::Instance()
                 ->missionRecPop->getComponent<MissionRequirementsPop>()
                 ->startButtonPressed();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MissionsMenuUI& ui = openMissions();
        GlobalGameController& game = GlobalGameController::Instance();
        // One below the cost is the largest amount that must still be refused, so a comparison
        // that is off by one would fail here.
        game.forceSetEnergy(game.selectedLevel->energyRequired - 1);
        c.start(ui);
        EXPECT_TRUE(shown("Canvas/Energy"));
        EXPECT_EQ(game.getCurrentEnergy(), game.selectedLevel->energyRequired - 1);
        EXPECT_EQ(current(), "Missions Menu");
        // A step is given so that a load requested by mistake would have the chance to happen.
        runner->step();
        EXPECT_EQ(runner->activeScene().name(), "MainMenu");
        // Refilled so that the shortage doesn't carry over when the next case opens the menu.
        game.forceSetEnergy(GlobalGameController::kMaxEnergy);
    }
}

TEST_F(MissionsWindow, AStartWithNoSceneSpendsNothingAndSaysSo) {
    struct Case {
        const char* name;
        bool withDinoIsland;
        const char* scene;
        void (*start)(MissionsMenuUI&);
    };
    const std::vector<Case> cases = {
        {"the window's start without DinoIsland", false, "DinoIsland",
         [](MissionsMenuUI& ui) { ui.StartButtonPressed(); }},
        // StartedGame registers stand-ins for some level keys, not for 1-standard-2.
        {"the pop-up's start for a level key naming no scene", true, "1-standard-2",
         [](MissionsMenuUI&) { MainMenuUINavigator::Instance()->startButtonPressedFromRecPop(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to come before the menu is opened, because it begins a new run and the window must
        // belong to that run.
        if (!c.withDinoIsland) withoutDinoIsland();
        MissionsMenuUI& ui = openMissions([this] { unlockStandardUpTo(2); });
        GlobalGameController& game = GlobalGameController::Instance();
        const int energy = game.getCurrentEnergy();
        // Created after the menu is up and just before the start, so that the message looked for
        // comes from the start under test.
        log::LogCapture log;
        c.start(ui);
        // The missing scene must be noticed before the energy is taken, since nothing gives it
        // back afterwards.
        EXPECT_EQ(game.getCurrentEnergy(), energy);
        EXPECT_TRUE(shown("Canvas/Info"));
        EXPECT_EQ(object("Canvas/Info/Heading").getComponent<Text>()->text(), "NOT AVAILABLE");
        EXPECT_EQ(current(), "Missions Menu");
        EXPECT_TRUE(shown("Canvas/Top Bar"));
        EXPECT_TRUE(log.contains(std::string("no scene \"") + c.scene + "\""));
        // Two frames are one more than a successful start needs, so a load that was merely late
        // would show.
        runner->step(2);
        EXPECT_EQ(runner->activeScene().name(), "MainMenu");
    }
}

TEST_F(MissionsWindow, WithoutAMissionRecordTheStartControlIsDisabled) {
    MissionsMenuUI& ui = openMissions();
    GlobalGameController& game = GlobalGameController::Instance();
    const int energy = game.getCurrentEnergy();
    // Missions are numbered from 1, so this key names none. The null mission on the next line
    // stands for the record that isn't there.
    game.setThisLevel("1-standard-0");
    ui.InitMissionInfo(nullptr);
    EXPECT_EQ(ui.currentModel, nullptr);
    EXPECT_FALSE(ui.startButton->interactable());
    // Calls the method directly, past the disabled control, so the method has to refuse a missing
    // mission by itself.
    ui.StartButtonPressed();
    EXPECT_FALSE(shown("Canvas/Confirm"));
    EXPECT_FALSE(shown("Canvas/Energy"));
    EXPECT_FALSE(loading());
    EXPECT_EQ(game.getCurrentEnergy(), energy);

    button(1).gameObject().getComponent<Button>()->press();
    EXPECT_TRUE(ui.startButton->interactable()) << "a mission with a record enables it again";
}

TEST_F(MissionsWindow, TheSoundManagerHearsWhetherTheRifleMeetsTheMission) {
    MissionsMenuUI& ui = openMissions([this] { unlockStandardUpTo(6); });
    const SoundManager& sound = SoundManager::Instance();
    // In SoundManager this member is a callable, not a flag as in the recommendations, so it is
    // checked for being set before it is called.
    ASSERT_TRUE(sound.areRequirementsMet);
    EXPECT_FALSE(sound.areRequirementsMet()) << "mission 6";
    button(1).gameObject().getComponent<Button>()->press();
    EXPECT_TRUE(sound.areRequirementsMet()) << "mission 1";
    EXPECT_TRUE(ui.rec->areRequirementsMet);
    // The sound manager outlives the menu scene, so its callable may be asked after the window it
    // reported on is destroyed. It must then answer false instead of reading that window.
    runner->loadScene("SampleScene");
    EXPECT_FALSE(sound.areRequirementsMet()) << "the window is gone with its scene";
}

// The region's row of mission types on its own object, as the window's builder makes it.
TEST_F(MissionsWindow, TheRegionShowsItsUnlockedTypesOrOnlyItsLock) {
    openMenu();
    GameObject& row = createUiObject("Types", object("Canvas"));
    missionMenuRegionUI& region = row.addComponent<missionMenuRegionUI>();
    for (std::size_t i = 0; i < region.buttons.size(); ++i)
        region.buttons[i] = createUiObject(std::string(missionMenuRegionUI::kTypes[i]), row);
    region.lockedImage = createUiObject("Locked", row);
    // Joins the names of the visible buttons in the order of kTypes, with a space after each. That
    // is why the expected strings end in a space and put "boss" before "standard".
    auto shownTypes = [&region] {
        std::string types;
        for (std::size_t i = 0; i < region.buttons.size(); ++i)
            if (region.buttons[i]->activeSelf()) types += std::string(missionMenuRegionUI::kTypes[i]) + " ";
        return types;
    };

    region.initRegionalButtons(1);
    EXPECT_FALSE(region.lockedImage->activeSelf());
    EXPECT_EQ(shownTypes(), "standard ") << "a new player has only the standard missions";

    GlobalDataHandler& data = GlobalDataHandler::Instance();
    data.setMissionTypeLockStatus("1-boss-1");
    // Saving the unlock doesn't change the row by itself; the buttons are set again by this call.
    region.initRegionalButtons(1);
    EXPECT_EQ(shownTypes(), "boss standard ");

    // Region 2's standard missions are locked: its cover alone changes.
    region.initRegionalButtons(2);
    // The row still shows region 1's types, because a locked region raises the cover and leaves
    // the buttons beneath it as they were.
    EXPECT_TRUE(region.lockedImage->activeSelf());
    EXPECT_EQ(shownTypes(), "boss standard ");
}

}  // namespace
}  // namespace rg
