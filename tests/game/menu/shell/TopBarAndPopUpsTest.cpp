// The top bar's readouts and the small pop-ups: the message pop-up's follow-ups and the level-up gift.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/ui/Image.h"
#include "game/menu/shell/NewLevelWindow.h"
#include "game/menu/shell/TopBarUiManager.h"

namespace rg {
namespace {

// Checks the top bar by changing the game controller's values, stepping a frame and reading back
// what the bar drew, and the pop-ups by showing them and pressing their buttons. The bar's scene
// is bare and holds just the images and labels the bar writes to, next to a controller that SetUp
// has loaded beforehand. The pop-up tests open the menu first, because the pop-up is reached
// through it. Their follow-up actions record into locals, which shows what ran, how often and in
// what order.
class TopBar : public testing::StartedGame {
  protected:
    void SetUp() override {
        StartedGame::SetUp();
        // The scene has to be registered before loadScene asks for it by name.
        runner->registerScene("MainMenu", 1, [](Scene&) {
            GameObject& canvas = createCanvas("Canvas");
            TopBarUiManager& bar = canvas.addComponent<TopBarUiManager>();
            // Icon i stands for point i + 1 of energy, so the order of pushing matters.
            for (int i = 0; i < GlobalGameController::kMaxEnergy; ++i)
                bar.energyBars.push_back(
                    createUiObject("Energy " + std::to_string(i), canvas).addComponent<Image>());
            bar.levelProgressBar = createUiObject("Progress", canvas).addComponent<Image>();
            bar.levelNumber = createUiObject("Level", canvas).addComponent<Text>();
            bar.goldLabel = createUiObject("Gold", canvas).addComponent<Text>();
            bar.moneyLabel = createUiObject("Money", canvas).addComponent<Text>();
        });
        game = &loaded();
        runner->loadScene("MainMenu");
        // One frame runs here, so each test starts with the bar already in place and changes
        // values afterwards.
        runner->step();
    }
    TopBarUiManager& bar() { return *runner->find("Canvas")->getComponent<TopBarUiManager>(); }
    std::string text(const char* path) { return runner->find(path)->getComponent<Text>()->text(); }

    GlobalGameController* game = nullptr;
};

TEST_F(TopBar, DrawsOneIconPerPointOfEnergy) {
    // With 3 points icons 0 to 2 are drawn and the rest are not; 0 and 10 are the empty and the
    // full bar.
    for (int energy : {0, 3, 10}) {
        SCOPED_TRACE(energy);
        game->forceSetEnergy(energy);
        runner->step();
        for (int i = 0; i < GlobalGameController::kMaxEnergy; ++i)
            EXPECT_EQ(bar().energyBars[i]->drawn(), i < energy) << "icon " << i;
    }
}

TEST_F(TopBar, ShowsTheLevelAndGroupedBalances) {
    struct Case {
        int level, gold, money;
        const char* levelText;
        const char* goldText;
        const char* moneyText;
    };
    // Balances are grouped in threes: 999 has no comma and 1000 gets one. The minus sign stays in
    // front and is not counted as a digit, so -1500 reads "-1,500".
    const Case cases[] = {
        {7, 1234567, 0, "LV.7", "1,234,567", "0"},
        {12, 999, 1000, "LV.12", "999", "1,000"},
        {1, -1500, 25, "LV.1", "-1,500", "25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelText);
        // Plain fields are set, with no call that could notify the bar, so it has to notice the
        // change by itself in the next frame.
        game->currentLevel = c.level;
        // The part of the level already gained goes to the progress bar unchanged, as a fill from
        // 0 to 1.
        game->currentLevelLeftOver = 0.25f;
        game->currentGold = c.gold;
        game->currentMoney = c.money;
        runner->step();
        EXPECT_EQ(text("Canvas/Level"), c.levelText);
        EXPECT_EQ(text("Canvas/Gold"), c.goldText);
        EXPECT_EQ(text("Canvas/Money"), c.moneyText);
        EXPECT_FLOAT_EQ(bar().levelProgressBar->fillAmount(), 0.25f);
    }
}

TEST_F(TopBar, LeavesALabelAloneWhileItsValueStays) {
    game->currentGold = 5;
    runner->step();
    // The foreign text acts as a marker: it survives the next frame only if the bar does not
    // rewrite an unchanged value.
    runner->find("Canvas/Gold")->getComponent<Text>()->setText("written elsewhere");
    runner->step();
    EXPECT_EQ(text("Canvas/Gold"), "written elsewhere");
    // setGold adds to the balance: 5 + 1 = 6. The changed value is what makes the bar write the
    // label again.
    game->setGold(1);
    runner->step();
    EXPECT_EQ(text("Canvas/Gold"), "6");
}

class PopUps : public testing::MenuFixture {
  protected:
    InfoPopUp& info() { return *nav().infoPop; }
};

TEST_F(PopUps, TheMessageOkRunsItsFollowUpOnceAndHides) {
    openMenu();
    int runs = 0;
    info().initWithMessage("BUY GOLD", "Not enough gold", [&runs] { ++runs; });
    EXPECT_TRUE(shown("Canvas/Info"));
    info().OkPressed();
    // The first press used up the action, so a second one has nothing left to run.
    info().OkPressed();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(shown("Canvas/Info"));

    info().initWithMessage("SORRY", "No Ads Available", {});
    info().OkPressed();
    EXPECT_FALSE(shown("Canvas/Info")) << "OK without an action only hides";
}

TEST_F(PopUps, AFollowUpThatShowsTheMessageAgainKeepsItOnScreenWithItsOwnAction) {
    openMenu();
    std::vector<std::string> ran;
    // The action shows the pop-up again from inside OkPressed. If OkPressed hid the window or
    // cleared its action after running this, the second message would vanish or lose its own
    // action.
    info().initWithMessage("FIRST", "one", [&] {
        ran.push_back("first");
        info().initWithMessage("SECOND", "two", [&] { ran.push_back("second"); });
    });
    info().OkPressed();
    EXPECT_TRUE(shown("Canvas/Info"));
    EXPECT_EQ(object("Canvas/Info/Heading").getComponent<Text>()->text(), "SECOND");
    EXPECT_TRUE(info().hasOkAction());
    info().OkPressed();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(shown("Canvas/Info"));
}

TEST_F(PopUps, TheTwoButtonFormShowsCancelAndTheOneButtonFormHidesIt) {
    openMenu();
    GameObject& cancel = createUiObject("Cancel", object("Canvas/Info"));
    // The pop-up gets its cancel button here, so both forms have something to show and hide.
    info().noButton = cancel.addComponent<Button>();
    std::vector<std::string> ran;
    info().initWithMessage(
        "Q", "sure?", [&] { ran.push_back("ok"); }, [&] { ran.push_back("cancel"); });
    EXPECT_TRUE(cancel.activeSelf());
    info().CancelPressed();
    // The ok action was given too, so this also shows that cancelling does not run it.
    EXPECT_EQ(ran, std::vector<std::string>{"cancel"});
    EXPECT_FALSE(shown("Canvas/Info"));

    // The pop-up is reused: this form has to hide the button the previous one showed, and the
    // earlier cancel action must not run again.
    info().initWithMessage("Q", "only ok", [&] { ran.push_back("ok"); });
    EXPECT_FALSE(cancel.activeSelf());
    info().OkPressed();
    EXPECT_EQ(ran, (std::vector<std::string>{"cancel", "ok"}));
}

TEST_F(PopUps, TheLevelUpGiftIsOneGoldAndFullEnergy) {
    openMenu();
    NewLevelWindow& window = object("Canvas/Level Up").addComponent<NewLevelWindow>();
    GlobalGameController& game = GlobalGameController::Instance();
    // From 2 the gift fills the energy up; from 10 it adds nothing beyond the maximum, while the
    // gold still rises.
    for (int energy : {2, 10}) {
        SCOPED_TRACE(energy);
        // OK hides the window, so the second round has to show it again.
        object("Canvas/Level Up").setActive(true);
        game.forceSetEnergy(energy);
        const int gold = game.getGold();
        window.okButtonPressed();
        EXPECT_EQ(game.getGold(), gold + 1);
        EXPECT_EQ(game.getCurrentEnergy(), 10);
        // The saved values are read as well, since the gift has to be stored by the press itself.
        EXPECT_EQ(*savedInteger("gold"), gold + 1);
        EXPECT_EQ(*savedInteger("energy"), 10);
        EXPECT_FALSE(shown("Canvas/Level Up"));
    }
}

}  // namespace
}  // namespace rg
