// The missions window on a small menu: the pages of nine buttons with their locks, thumbnails and
// selection, the regions, what the mission pays and costs, the region's progress, the region's
// mission types, and every way a start goes — locked, short of rifle, short of energy, without a
// scene, without a mission.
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

// Exercises the missions window from opening to the start of a mission. A test stores progress,
// opens the menu, then presses buttons or calls the window's methods, and reads labels, locks and
// the selected key back. The selected mission lives in the shared game controller, so the window,
// the pop-ups and the checks all look at the same one. Progress is saved, so tables whose cases
// need different progress begin each case with a new game. Tests of a start also watch the energy,
// which must drop once if the mission starts and not at all otherwise.
TEST_F(MissionsWindow, OpensOnTheCurrentMissionWithNineButtonsAndTheirLocks) {
    // Wins 1 and 2 are stored before the menu opens, which makes mission 3 the furthest one
    // reached and so the one selected.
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
        // Counting the visible pictures catches both a button with none and one with day and night
        // on top of each other.
        int thumbnails = 0;
        for (const LevelThumbnail& t : b.LevelImage) thumbnails += t.image->gameObject().activeSelf() ? 1 : 0;
        EXPECT_EQ(thumbnails, 1) << "one thumbnail at a time";
    }
    GlobalGameController& game = GlobalGameController::Instance();
    EXPECT_EQ(game.getSelectedLevel(), "1-standard-3");
    EXPECT_EQ(text(ui.levelName), game.selectedLevel->levelName);
    EXPECT_EQ(text(ui.missionText), game.selectedLevel->levelMessage);
    // Opening the missions window is also what marks the tutorial as completed.
    EXPECT_EQ(Settings::instance().getInt("TutorialCompleted"), 1);
}

TEST_F(MissionsWindow, ReopeningRebuildsTheRowAndClearingEmptiesTheList) {
    MissionsMenuUI& ui = openMissions();
    // Safe to keep across the reopening, because the window is only hidden and its content object
    // stays; just the buttons below it are replaced.
    GameObject& content = ui.levelScroll->content()->gameObject();
    nav().topBarBackButtonPressed();
    nav().missionsButtonPressed();
    // The old buttons leave the content during a frame. Counted before this step, the children
    // might still include them.
    runner->step();
    EXPECT_EQ(ui.allButtons.size(), 9u);
    EXPECT_EQ(content.childCount(), 9u) << "the first row is gone";

    ui.ClearScrollRect();
    EXPECT_TRUE(ui.allButtons.empty());
    ui.ClearScrollRect();  // nothing left to destroy
    // The window's list empties at once, but the child count is checked only after a frame, when
    // the destroyed objects have gone.
    runner->step();
    EXPECT_EQ(content.childCount(), 0u);
    ui.MakeLevelButtons();
    runner->step();
    EXPECT_EQ(content.childCount(), 9u);
}

TEST_F(MissionsWindow, ATappedButtonShowsItsMissionAndMarksItself) {
    MissionsMenuUI& ui = openMissions();
    // Presses the real button, so the listener from the prefab is part of what is tested.
    button(6).gameObject().getComponent<Button>()->press();
    const GlobalGameController& game = GlobalGameController::Instance();
    EXPECT_EQ(game.getSelectedLevel(), "1-standard-6");
    EXPECT_EQ(text(ui.levelName), button(6).model->levelName);
    for (int number = 1; number <= 9; ++number)
        EXPECT_EQ(button(number).selectedSprite->activeSelf(), number == 6) << number;
}

TEST_F(MissionsWindow, RewardsReadWithGroupedThousandsAndTheCostInPlainDigits) {
    MissionsMenuUI& ui = openMissions();
    struct Case {
        int xp, money, energy;
        const char *xpText, *moneyText, *energyText;
    };
    // Commas go in at each group of three digits, so 550 has none and 1234567 has two. A reward of
    // nothing still reads "0".
    const std::vector<Case> cases = {
        {12500, 3000, 2, "12,500XP", "3,000", "2"},
        {5, 550, 1, "5XP", "550", "1"},
        {1234567, 0, 10, "1,234,567XP", "0", "10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xpText);
        // A hand-made record given straight to the window, so the figures do not depend on the
        // game's mission data.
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

TEST_F(MissionsWindow, TheProgressIsTheRegionsFurthestMissionWhicheverIsLookedAt) {
    struct Case {
        int reached;
        const char* label;
        float fill;
    };
    // The count is the furthest mission open, not the number won: six wins reach mission 7 and
    // read 7/22, and 22/22 appears while mission 22 is still to be won.
    const std::vector<Case> cases = {
        {1, "1/22", 1.0f / 22.0f}, {7, "7/22", 7.0f / 22.0f}, {22, "22/22", 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        MissionsMenuUI& ui = openMissions([this, &c] { unlockStandardUpTo(c.reached); });
        EXPECT_EQ(text(ui.missionCompletionLabel), c.label);
        EXPECT_FLOAT_EQ(ui.progressBar->fillAmount(), c.fill);
        // An earlier mission, and a locked one, leave the region's progress as it is.
        button(1).gameObject().getComponent<Button>()->press();
        EXPECT_EQ(text(ui.missionCompletionLabel), c.label);
        // Only with fewer than nine reached is button 9 on show and locked. At 22 the window is on
        // its last page, Levels 19 to 22, where a ninth button does not exist and asking for it
        // would throw.
        if (c.reached < 9) {
            button(9).gameObject().getComponent<Button>()->press();
            EXPECT_EQ(GlobalGameController::Instance().getSelectedLevel(), "1-standard-9");
            EXPECT_EQ(text(ui.missionCompletionLabel), c.label);
            EXPECT_FLOAT_EQ(ui.progressBar->fillAmount(), c.fill);
        }
        // Wins are saved, so without a new game the next case would start with this one's
        // progress.
        newGame();
    }
}

TEST_F(MissionsWindow, AKeyOfATypeWithoutMissionsShowsNoProgress) {
    MissionsMenuUI& ui = openMissions();
    // The key is well formed, but its type has no missions, so the total is zero.
    GlobalGameController::Instance().setThisLevel("1-tutorial-1");
    ui.setCompletionText();
    EXPECT_EQ(text(ui.missionCompletionLabel), "0/0");
    EXPECT_FLOAT_EQ(ui.progressBar->fillAmount(), 0.0f) << "no division by zero";
}

// The furthest mission reached, its page, and what that page holds.
TEST_F(MissionsWindow, OpensOnThePageOfTheFurthestMissionWithItSelected) {
    struct Case {
        int reached;
        int page;         // 1-based, as the label reads
        int first, last;  // the page's missions
    };
    // The 22 missions fall into pages of nine: 1 to 9, 10 to 18 and 19 to 22. Mission 9 is the
    // last on its page and 10 the first on the next: (10 - 1) / 9 = 1 counted from zero, which the
    // label shows as 2.
    const std::vector<Case> cases = {{1, 1, 1, 9}, {9, 1, 1, 9}, {10, 2, 10, 18}, {22, 3, 19, 22}};
    for (const Case& c : cases) {
        SCOPED_TRACE("reached " + std::to_string(c.reached));
        MissionsMenuUI& ui = openMissions([this, &c] { unlockStandardUpTo(c.reached); });
        EXPECT_EQ(GlobalGameController::Instance().getSelectedLevel(),
                  "1-standard-" + std::to_string(c.reached));
        EXPECT_EQ(text(ui.pageLabel), std::to_string(c.page) + "/3");
        // Must hold before the loop: the last page has 22 - 19 + 1 = 4 buttons and not nine.
        ASSERT_EQ(ui.allButtons.size(), static_cast<std::size_t>(c.last - c.first + 1));
        for (std::size_t i = 0; i < ui.allButtons.size(); ++i) {
            const LvlButton& b = *ui.allButtons[i];
            // A button's number goes on across pages: the first button of page 2 is Level 10.
            const int number = c.first + static_cast<int>(i);
            EXPECT_EQ(b.gameObject().name(), "Level " + std::to_string(number));
            EXPECT_EQ(text(b.levelName), "Level " + std::to_string(number));
            EXPECT_EQ(b.missionKey, "1-standard-" + std::to_string(number));
            EXPECT_EQ(b.unlocked(), number <= c.reached) << number;
            EXPECT_EQ(b.selectedSprite->activeSelf(), number == c.reached) << number;
        }
        // Each control is disabled at its own end of the pages, so the middle page is the one
        // where both work.
        EXPECT_EQ(ui.previousPageButton->interactable(), c.page > 1);
        EXPECT_EQ(ui.nextPageButton->interactable(), c.page < 3);
        EXPECT_EQ(text(ui.missionCompletionLabel), std::to_string(c.reached) + "/22");
        newGame();
    }
}

TEST_F(MissionsWindow, ThePageControlsTurnPagesAndKeepTheSelectedMission) {
    MissionsMenuUI& ui = openMissions([this] { unlockStandardUpTo(12); });
    // The page field counts from zero while the label counts from one: mission 12 is on page 1,
    // which reads "2/3".
    ASSERT_EQ(ui.page, 1);
    ui.previousPageButton->press();
    EXPECT_EQ(text(ui.pageLabel), "1/3");
    EXPECT_EQ(button(1).missionKey, "1-standard-1");
    EXPECT_FALSE(ui.previousPageButton->interactable());
    // Called directly, because the disabled button would not show whether the method itself stops
    // at the first page.
    ui.previousPage();  // nothing before the first page
    EXPECT_EQ(ui.page, 0);
    // Turning pages changes only what is on show; the selection in the game controller stays at
    // mission 12.
    EXPECT_EQ(GlobalGameController::Instance().getSelectedLevel(), "1-standard-12") << "still selected";
    for (int n = 1; n <= 9; ++n)
        EXPECT_FALSE(button(n).selectedSprite->activeSelf()) << "it is not on this page";

    // Two presses, from page 0 to the last page, 2.
    ui.nextPageButton->press();
    ui.nextPageButton->press();
    EXPECT_EQ(text(ui.pageLabel), "3/3");
    EXPECT_EQ(ui.allButtons.size(), 4u);
    ui.nextPage();  // nothing after the last
    EXPECT_EQ(ui.page, 2);
    button(1).gameObject().getComponent<Button>()->press();  // Level 19, locked
    EXPECT_EQ(GlobalGameController::Instance().getSelectedLevel(), "1-standard-19");
    EXPECT_TRUE(button(1).selectedSprite->activeSelf());
    // Looking at locked Level 19 does not move the progress, which stays at the furthest mission
    // reached.
    EXPECT_EQ(text(ui.missionCompletionLabel), "12/22");
}

TEST_F(MissionsWindow, EachThumbnailShowsTheMissionsTimeOfDay) {
    MissionsMenuUI& ui = openMissions([this] { unlockStandardUpTo(22); });
    const GlobalDataHandler& data = GlobalDataHandler::Instance();
    // Counts night missions, so the test cannot pass just because the region had none to compare.
    int nights = 0;
    for (int page = 0; page < ui.pageCount(); ++page) {
        ui.showPage(page);
        for (const Ref<LvlButton>& ref : ui.allButtons) {
            const LvlButton& b = *ref;
            SCOPED_TRACE(b.missionKey);
            // The expected time of day comes from the mission's data, not from the button that is
            // being checked.
            const bool night = data.getLevelForKey(b.missionKey)->isNightMission;
            nights += night ? 1 : 0;
            int shown = 0;
            for (const LevelThumbnail& t : b.LevelImage) {
                if (!t.image->gameObject().activeSelf()) continue;
                ++shown;
                EXPECT_EQ(t.night, night);
            }
            EXPECT_EQ(shown, 1);
        }
    }
    EXPECT_GT(nights, 0) << "region 1 has night missions to show";
    // Showing a page again shows the same pictures: nothing is shuffled.
    auto pictures = [&ui] {
        std::string shown;
        for (const Ref<LvlButton>& b : ui.allButtons)
            for (std::size_t i = 0; i < b->LevelImage.size(); ++i)
                if (b->LevelImage[i].image->gameObject().activeSelf()) shown += std::to_string(i);
        return shown;
    };
    ui.showPage(0);
    const std::string before = pictures();
    // Going to another page and back makes the window build page 0 a second time.
    ui.showPage(1);
    ui.showPage(0);
    EXPECT_EQ(pictures(), before);
}

TEST_F(MissionsWindow, ALockedMissionOffersTheCurrentOne) {
    MissionsMenuUI& ui = openMissions([this] { unlockStandardUpTo(3); });
    GlobalGameController& game = GlobalGameController::Instance();
    // Taken before anything is pressed, to show at the end that the whole detour cost one
    // mission's energy.
    const int energy = game.getCurrentEnergy();
    button(6).gameObject().getComponent<Button>()->press();
    ui.StartButtonPressed();
    EXPECT_TRUE(shown("Canvas/Confirm"));
    // The name is looked up by key, so the expected text names mission 3, the one YES would play,
    // and not the locked mission 6 that is selected.
    const std::string name = GlobalDataHandler::Instance().getLevelForKey("1-standard-3")->levelName;
    EXPECT_EQ(object("Canvas/Confirm/Text").getComponent<Text>()->text(),
              "Level Locked\nYES plays Level 3, \"" + name + "\".")
        << "the pop-up names what YES plays";

    object("Canvas/Confirm/No").getComponent<Button>()->press();
    EXPECT_FALSE(shown("Canvas/Confirm"));
    EXPECT_EQ(game.getSelectedLevel(), "1-standard-6") << "no leaves the locked mission selected";
    EXPECT_EQ(current(), "Missions Menu");

    // The "No" above closed the question, so it has to be raised again before "Yes" can be
    // pressed.
    ui.StartButtonPressed();
    object("Canvas/Confirm/Yes").getComponent<Button>()->press();
    EXPECT_FALSE(shown("Canvas/Confirm"));
    EXPECT_EQ(game.getSelectedLevel(), "1-standard-3");
    EXPECT_TRUE(loading());
    // The scene changes after the loading screen's time, counted in real time; the small extra
    // carries the run past that moment.
    runner->advanceSeconds(MainMenuUINavigator::kLoadingScreenSeconds + 0.05, TimeBase::Real);
    EXPECT_EQ(runner->activeScene().name(), "DinoIsland");
    // By now the selected mission is 3, so the cost is that of the mission played and not of the
    // locked one.
    EXPECT_EQ(game.getCurrentEnergy(), energy - game.selectedLevel->energyRequired);
}

TEST_F(MissionsWindow, AMissionTheRifleMeetsStartsAtOnceAndSpendsItsEnergyOnce) {
    MissionsMenuUI& ui = openMissions();
    GlobalGameController& game = GlobalGameController::Instance();
    // The test depends on this: a rifle that fell short would open the requirements pop-up instead
    // of starting.
    ASSERT_TRUE(ui.rec->areRequirementsMet);
    const int energy = game.getCurrentEnergy();
    ui.startButton->press();
    ui.startButton->press();  // a second tap before the scene changes starts nothing more
    EXPECT_EQ(game.getCurrentEnergy(), energy - game.selectedLevel->energyRequired);
    EXPECT_FALSE(shown("Canvas/Top Bar"));
    EXPECT_TRUE(loading());
    EXPECT_EQ(*savedInteger("energy"), game.getCurrentEnergy()) << "saved at once";
    runner->advanceSeconds(MainMenuUINavigator::kLoadingScreenSeconds + 0.05, TimeBase::Real);
    EXPECT_EQ(runner->activeScene().name(), "DinoIsland");
    // Checked again in the new scene, so a second charge while the scene loads would show.
    EXPECT_EQ(game.getCurrentEnergy(), energy - game.selectedLevel->energyRequired);
}

TEST_F(MissionsWindow, ARifleThatFallsShortOpensTheRequirementsPopUpWhereTheMissionStillStarts) {
    MissionsMenuUI& ui = openMissions([this] { unlockStandardUpTo(6); });
    GlobalGameController& game = GlobalGameController::Instance();
    ASSERT_EQ(game.getSelectedLevel(), "1-standard-6");
    // The other half of the set-up: with a rifle good enough for mission 6 the pop-up would never
    // open.
    ASSERT_FALSE(ui.rec->areRequirementsMet) << "the M24 hits too softly for mission 6";
    const int energy = game.getCurrentEnergy();

    ui.StartButtonPressed();
    EXPECT_TRUE(shown("Canvas/Requirements"));
    EXPECT_EQ(game.getCurrentEnergy(), energy) << "nothing spent on the way";
    // One reference serves the whole test, because the pop-up is hidden and shown again, not
    // destroyed.
    auto& pop = *object("Canvas/Requirements").getComponent<MissionRequirementsPop>();
    EXPECT_TRUE(pop.requirementsCells[0]->warningSign->gameObject().activeSelf()) << "damage";

    pop.cancelButtonPressed();
    EXPECT_FALSE(shown("Canvas/Requirements"));
    // Cancelling closed the pop-up, so it is opened again to try its way to the arsenal.
    ui.StartButtonPressed();
    pop.arsenalButtonPressed();
    EXPECT_FALSE(shown("Canvas/Requirements"));
    EXPECT_EQ(current(), "Status Menu - Arsenal");
    EXPECT_EQ(game.getCurrentEnergy(), energy);

    nav().topBarBackButtonPressed();
    ASSERT_EQ(current(), "Missions Menu");
    // The pop-up loads a scene named after the mission's key, while the window's own start goes to
    // "DinoIsland", so this start needs a scene of its own.
    runner->registerScene("1-standard-6", 41, [](Scene&) {});
    ui.StartButtonPressed();
    pop.startButtonPressed();
    EXPECT_FALSE(shown("Canvas/Requirements"));
    // After a cancel, a visit to the arsenal and a start, just the start has been paid for.
    EXPECT_EQ(game.getCurrentEnergy(), energy - game.selectedLevel->energyRequired);
    runner->advanceSeconds(MainMenuUINavigator::kLoadingScreenSeconds + 0.05, TimeBase::Real);
    EXPECT_EQ(runner->activeScene().name(), "1-standard-6") << "the pop-up starts the mission's own scene";
}

TEST_F(MissionsWindow, TooLittleEnergyOpensTheEnergyPromptOnEveryStartPath) {
    struct Case {
        const char* name;
        void (*start)(MissionsMenuUI&);
    };
    const std::vector<Case> cases = {
        {"the window's start control", [](MissionsMenuUI& ui) { ui.StartButtonPressed(); }},
        {"the requirements pop-up",
         [](MissionsMenuUI&) {
             // Goes to the pop-up's handler without opening the pop-up first, which shows that
             // this path checks the energy itself.
             MainMenuUINavigator::Instance()
                 ->missionRecPop->getComponent<MissionRequirementsPop>()
                 ->startButtonPressed();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MissionsMenuUI& ui = openMissions();
        GlobalGameController& game = GlobalGameController::Instance();
        // One point under the cost is the closest miss there is.
        game.forceSetEnergy(game.selectedLevel->energyRequired - 1);
        c.start(ui);
        EXPECT_TRUE(shown("Canvas/Energy"));
        EXPECT_EQ(game.getCurrentEnergy(), game.selectedLevel->energyRequired - 1);
        EXPECT_EQ(current(), "Missions Menu");
        // A frame has to pass before the scene name means much, since a scene change could still
        // be waiting for one.
        runner->step();
        EXPECT_EQ(runner->activeScene().name(), "MainMenu");
        // The controller is shared by both cases, so full energy is put back before the next one
        // opens the menu.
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
        // Replaces the runner, so it must come before the menu is opened on it.
        if (!c.withDinoIsland) withoutDinoIsland();
        // Mission 2 becomes the selected one, which gives the second case the key "1-standard-2"
        // to fail on.
        MissionsMenuUI& ui = openMissions([this] { unlockStandardUpTo(2); });
        GlobalGameController& game = GlobalGameController::Instance();
        const int energy = game.getCurrentEnergy();
        // Started after the menu has opened, so the message searched for comes from the attempt to
        // start.
        log::LogCapture log;
        c.start(ui);
        EXPECT_EQ(game.getCurrentEnergy(), energy);
        EXPECT_TRUE(shown("Canvas/Info"));
        EXPECT_EQ(object("Canvas/Info/Heading").getComponent<Text>()->text(), "NOT AVAILABLE");
        EXPECT_EQ(current(), "Missions Menu");
        EXPECT_TRUE(shown("Canvas/Top Bar"));
        EXPECT_TRUE(log.contains(std::string("no scene \"") + c.scene + "\""));
        // Two more frames give a scene change that was queued by mistake the time to happen.
        runner->step(2);
        EXPECT_EQ(runner->activeScene().name(), "MainMenu");
    }
}

TEST_F(MissionsWindow, WithoutAMissionRecordTheStartControlIsDisabled) {
    MissionsMenuUI& ui = openMissions();
    GlobalGameController& game = GlobalGameController::Instance();
    const int energy = game.getCurrentEnergy();
    // Mission numbers begin at 1, so this key has no record behind it.
    game.setThisLevel("1-standard-0");
    ui.InitMissionInfo(nullptr);
    EXPECT_EQ(ui.currentModel, nullptr);
    EXPECT_FALSE(ui.startButton->interactable());
    // Called past the disabled button: the method must also do nothing by itself when there is no
    // mission.
    ui.StartButtonPressed();
    EXPECT_FALSE(shown("Canvas/Confirm"));
    EXPECT_FALSE(shown("Canvas/Energy"));
    EXPECT_FALSE(loading());
    EXPECT_EQ(game.getCurrentEnergy(), energy);

    // Mission 1 has a record, so choosing it has to undo the disabling.
    button(1).gameObject().getComponent<Button>()->press();
    EXPECT_TRUE(ui.startButton->interactable()) << "a mission with a record enables it again";
}

TEST_F(MissionsWindow, TheSoundManagerHearsWhetherTheRifleMeetsTheMission) {
    MissionsMenuUI& ui = openMissions([this] { unlockStandardUpTo(6); });
    const SoundManager& sound = SoundManager::Instance();
    // In the sound manager this is something to call, and it may be unset, so it is checked before
    // the first call. The member of the same name on the window's rec is a plain value.
    ASSERT_TRUE(sound.areRequirementsMet);
    EXPECT_FALSE(sound.areRequirementsMet()) << "mission 6";
    button(1).gameObject().getComponent<Button>()->press();
    EXPECT_TRUE(sound.areRequirementsMet()) << "mission 1";
    EXPECT_TRUE(ui.rec->areRequirementsMet);
    runner->loadScene("SampleScene");
    // The window went with the menu's scene, so the answer must be false and must not come from
    // the destroyed window.
    EXPECT_FALSE(sound.areRequirementsMet()) << "the window is gone with its scene";
}

// The region's row of mission types on its own object, as the window's builder makes it.
TEST_F(MissionsWindow, TheRegionShowsItsUnlockedTypesOrOnlyItsLock) {
    openMenu();
    // A separate row under the canvas, so the types are tested without the missions window setting
    // them.
    GameObject& row = createUiObject("Types", object("Canvas"));
    missionMenuRegionUI& region = row.addComponent<missionMenuRegionUI>();
    for (std::size_t i = 0; i < region.buttons.size(); ++i)
        region.buttons[i] = createUiObject(std::string(missionMenuRegionUI::kTypes[i]), row);
    region.lockedImage = createUiObject("Locked", row);
    // Lists the visible types in the order of kTypes, each followed by a space, so one string
    // checks which are shown and which are hidden.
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
    // One recorded boss mission in region 1 is enough for the boss type to appear beside the
    // standard one.
    data.setMissionTypeLockStatus("1-boss-1");
    region.initRegionalButtons(1);
    EXPECT_EQ(shownTypes(), "boss standard ");

    // Region 2's standard missions are locked: its cover alone changes.
    region.initRegionalButtons(2);
    EXPECT_TRUE(region.lockedImage->activeSelf());
    // The types still read as region 1 left them, since a locked region returns with just its
    // cover put up.
    EXPECT_EQ(shownTypes(), "boss standard ");
}

TEST_F(MissionsWindow, RegionTwoCanBeLookedAtButStaysLockedUntilRegionOneIsWon) {
    // Reaching mission 22 means 21 wins. The last mission of region 1 is still to be won, which
    // keeps region 2 closed.
    MissionsMenuUI& ui = openMissions([this] { unlockStandardUpTo(22); });
    ASSERT_EQ(ui.regionButtons.size(), 2u);
    EXPECT_EQ(ui.regionNumber, 1) << "region 1 is the furthest open";
    EXPECT_TRUE(regionButton(1).find("Selected")->activeSelf());
    EXPECT_FALSE(regionButton(1).find("Lock")->activeSelf());
    EXPECT_TRUE(regionButton(2).find("Lock")->activeSelf());
    EXPECT_EQ(regionButton(2).find("Caption")->getComponent<Text>()->text(), "REGION 2");

    regionButton(2).getComponent<Button>()->press();
    GlobalGameController& game = GlobalGameController::Instance();
    EXPECT_EQ(game.getSelectedLevel(), "2-standard-1");
    // Twenty missions in nines make three pages, 9 + 9 + 2.
    EXPECT_EQ(text(ui.pageLabel), "1/3") << "region 2's twenty missions";
    for (int number = 1; number <= 9; ++number) EXPECT_FALSE(button(number).unlocked()) << number;
    EXPECT_TRUE(ui.regionTypes->lockedImage->activeSelf()) << "its mission types are covered";
    // With no mission of the region open, the count starts at 0, unlike an open region, which
    // starts at 1.
    EXPECT_EQ(text(ui.missionCompletionLabel), "0/20");

    // Its first mission is locked too: YES plays the furthest mission reached, in region 1.
    const int energy = game.getCurrentEnergy();
    ui.StartButtonPressed();
    const std::string name = GlobalDataHandler::Instance().getLevelForKey("1-standard-22")->levelName;
    // The text names the region as well, because the mission offered lies outside the region being
    // looked at.
    EXPECT_EQ(object("Canvas/Confirm/Text").getComponent<Text>()->text(),
              "Level Locked\nYES plays Region 1, Level 22, \"" + name + "\".");
    EXPECT_EQ(game.getCurrentEnergy(), energy);
    object("Canvas/Confirm/Yes").getComponent<Button>()->press();
    // "Yes" also brings the window back to region 1, so what it shows agrees with the mission
    // being started.
    EXPECT_EQ(ui.regionNumber, 1);
    EXPECT_EQ(game.getSelectedLevel(), "1-standard-22");
    EXPECT_FALSE(shown("Canvas/Confirm"));
    // Whether the rifle is good enough for mission 22 is not the point here: the loading screen or
    // the requirements pop-up both show that the start went ahead.
    EXPECT_TRUE(ui.rec->areRequirementsMet ? loading() : shown("Canvas/Requirements")) << "it starts";
}

TEST_F(MissionsWindow, WinningRegionOneOpensRegionTwoWithItsOwnProgress) {
    // All 22 wins, one more than reaching mission 22 takes, and that last one opens region 2.
    MissionsMenuUI& ui = openMissions([this] { winRegionOne(); });
    GlobalGameController& game = GlobalGameController::Instance();
    EXPECT_EQ(ui.regionNumber, 2) << "the window opens on the furthest open region";
    EXPECT_EQ(game.getSelectedLevel(), "2-standard-1");
    EXPECT_TRUE(button(1).unlocked());
    EXPECT_FALSE(button(2).unlocked());
    EXPECT_FALSE(ui.regionTypes->lockedImage->activeSelf());
    // Index 1 of the row is the standard type.
    EXPECT_TRUE(ui.regionTypes->buttons[1]->activeSelf()) << "its standard missions";
    EXPECT_FALSE(regionButton(2).find("Lock")->activeSelf());
    EXPECT_EQ(text(ui.missionCompletionLabel), "1/20");

    // A win stored while the window is open. The window chooses the region's furthest mission when
    // the region is pressed, so coming back to region 2 selects mission 2.
    GlobalDataHandler::Instance().setMissionTypeLockStatus("2-standard-1");
    regionButton(1).getComponent<Button>()->press();
    EXPECT_EQ(game.getSelectedLevel(), "1-standard-22");
    EXPECT_EQ(text(ui.missionCompletionLabel), "22/22");
    regionButton(2).getComponent<Button>()->press();
    EXPECT_EQ(game.getSelectedLevel(), "2-standard-2");
    EXPECT_EQ(text(ui.missionCompletionLabel), "2/20");

    ui.StartButtonPressed();
    EXPECT_FALSE(shown("Canvas/Confirm")) << "an open mission of region 2 starts";
    // As with region 1's last mission, either outcome counts as a start; what matters is that no
    // question about a locked level came first.
    EXPECT_TRUE(ui.rec->areRequirementsMet ? loading() : shown("Canvas/Requirements"));
}

}  // namespace
}  // namespace rg
