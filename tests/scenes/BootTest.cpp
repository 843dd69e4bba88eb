// The game's boot as the player sees it: the start-up screen, the consent question, the move to
// the main menu with the new player's balances, and what the screen says when the data is bad.
#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/core/AtomicFileWriter.h"
#include "engine/core/Culture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/control/GDPRDialogue.h"
#include "game/control/GlobalGameController.h"
#include "game/data/DataDocument.h"
#include "game/data/GlobalDataHandler.h"
#include "kits/ads/AdsService.h"
#include "tests/scenes/BootFixture.h"

namespace rg {
namespace {

constexpr const char* kPanel = "IntroScene/Canvas/Consent Panel";
constexpr double kSceneChange = GDPRDialogue::kSceneChangeDelay;

class BootTest : public BootFixture {
  protected:
    bool panelShown() { return object(kPanel).activeInHierarchy(); }
    AdsService& ads() { return *AdsService::sharedInstance(); }

    // The new player's balances as the template holds them, in the menu's number format.
    std::string templateNumber(const char* key) {
        const plist::TablePtr state = readDataDocument((dataDir_ / "GameStateData.plist").string());
        const int32_t* value = state->at(key).integer();
        return value ? format(*value, "N0") : "(no integer " + std::string(key) + ")";
    }

    // Answers the consent question and checks the menu opens exactly kSceneChange seconds later.
    void answerAndReachTheMenu(const char* button) {
        tap(std::string(kPanel) + "/" + button);
        EXPECT_FALSE(panelShown());
        advance(kSceneChange - 0.1);
        EXPECT_EQ(activeSceneName(), "IntroScene");
        advance(0.2);
        EXPECT_EQ(activeSceneName(), "MainMenu");
    }
};

TEST_F(BootTest, AgreeingIsRememberedStartsPersonalisedAdvertsAndOpensTheMenuWithTheBalances) {
    startGame();
    EXPECT_TRUE(panelShown());
    EXPECT_FALSE(ads().initialised());
    advance(0.5);
    EXPECT_TRUE(panelShown()) << "the question waits for an answer";

    answerAndReachTheMenu("Agree");
    EXPECT_TRUE(Settings::instance().hasKey("GDPRShown"));
    EXPECT_EQ(Settings::instance().getString("GDPRShown", "absent"), "");
    EXPECT_TRUE(ads().personalised());

    const std::string bar = "MainMenu/Canvas/Top Bar/";
    EXPECT_EQ(textAt(bar + "Money/Value"), templateNumber("money"));
    EXPECT_EQ(textAt(bar + "Gold/Value"), templateNumber("gold"));
    const int energy = std::stoi(templateNumber("energy"));
    for (int point = 0; point < 10; ++point) {
        const Image* bolt = object(bar + "Energy/Point " + std::to_string(point)).getComponent<Image>();
        EXPECT_EQ(bolt->drawn(), point < energy) << "energy point " << point;
    }
    EXPECT_EQ(textAt(bar + "Level/Number"), "LV.1");
    EXPECT_EQ(textAt("MainMenu/Canvas/Main Menu/Body/Rifle/Value"),
              GlobalDataHandler::Instance().getWeaponModelForKey("M24")->nameOfGun);

    // The next run remembers the answer: no question, and the menu follows 10 s after the start.
    startGame();
    EXPECT_FALSE(panelShown());
    EXPECT_TRUE(ads().personalised());
    advance(kSceneChange - 0.1);
    EXPECT_EQ(activeSceneName(), "IntroScene");
    advance(0.2);
    EXPECT_EQ(activeSceneName(), "MainMenu");
}

TEST_F(BootTest, DecliningStartsNonPersonalisedAdvertsAndAsksAgainNextRun) {
    startGame();
    answerAndReachTheMenu("Decline");
    EXPECT_FALSE(Settings::instance().hasKey("GDPRShown"));
    EXPECT_TRUE(ads().initialised());
    EXPECT_FALSE(ads().personalised());

    startGame();
    EXPECT_TRUE(panelShown());
    EXPECT_FALSE(ads().initialised());
    advance(kSceneChange + 5.0);
    EXPECT_EQ(activeSceneName(), "IntroScene") << "no answer, no scene change";
}

TEST_F(BootTest, BrokenStaticDataIsShownOnTheStartUpScreenAndTheMenuNeverOpens) {
    useBrokenStaticData();

    startGame();
    tap(std::string(kPanel) + "/Agree");
    advance(kSceneChange * 3);
    EXPECT_EQ(activeSceneName(), "IntroScene");

    const DataLoadError* fault = GlobalDataHandler::Instance().loadError();
    ASSERT_NE(fault, nullptr);
    const std::string status = textAt("IntroScene/Canvas/Status");
    EXPECT_NE(status.find("StaticData.plist"), std::string::npos) << status;
    EXPECT_NE(status.find(fault->record()), std::string::npos) << status;
    EXPECT_NE(status.find("\"reloadTime\""), std::string::npos) << status;
    EXPECT_TRUE(run().engine().runFailed()) << "the process will exit with 1";
}

TEST_F(BootTest, ADamagedSaveIsToldToThePlayer) {
    startGame();
    advance(1.0);
    EXPECT_FALSE(object("IntroScene/Canvas/Save Notice").activeSelf());

    std::ofstream(saveDir_ / "GameStateData.plist", std::ios::trunc) << "<plist version=\"1.0\"><dict><key>";
    startGame();
    advance(1.0);
    EXPECT_TRUE(object("IntroScene/Canvas/Save Notice").activeSelf());
    // The first run stopped before its first save, so no last good copy exists: a new game begins.
    EXPECT_EQ(textAt("IntroScene/Canvas/Save Notice"),
              "Your saved game was damaged and could not be restored: a new game begins.");
    EXPECT_FALSE(GlobalDataHandler::Instance().recoveryNote().empty());
}

// A full or read-only disk: every save fails, the game plays on from memory, and the player is
// told on every screen until a save goes through again.
TEST_F(BootTest, WhileSavesFailANoticeSaysSoOnTheStartUpScreenAndTheMenuAndPlayGoesOn) {
    struct DiskFull {
        DiskFull() {
            setAtomicWriteFaultForTesting(
                [](AtomicWriteStep step) { return step == AtomicWriteStep::Write ? ENOSPC : 0; });
        }
        ~DiskFull() { setAtomicWriteFaultForTesting({}); }
    };
    const std::string introNotice = "IntroScene/Canvas/Save Status/Notice";
    const std::string menuNotice = "MainMenu/Canvas/Save Status/Notice";
    startGame();
    advance(1.0);  // the first run's copy of the template is written
    EXPECT_FALSE(object(introNotice).activeSelf());
    std::optional<DiskFull> diskFull(std::in_place);

    tap(std::string(kPanel) + "/Agree");
    advance(6.0);  // the data is announced and the controller's first saves fail
    EXPECT_TRUE(object(introNotice).activeSelf());
    EXPECT_EQ(textAt(introNotice + "/Text"), "Progress is not being saved");
    std::ostringstream dump;
    run().dump(dump);
    EXPECT_NE(dump.str().find("SaveStatusNotice saving=failing"), std::string::npos) << dump.str();

    advance(kSceneChange);
    ASSERT_EQ(activeSceneName(), "MainMenu");
    EXPECT_TRUE(object(menuNotice).activeSelf());
    EXPECT_EQ(textAt("MainMenu/Canvas/Top Bar/Money/Value"), templateNumber("money"));

    diskFull.reset();
    // The next change saves again; the save is written off the frame, and the frame after it ends
    // hears that it went through.
    GlobalGameController::Instance().setMoney(10);
    run().step(2);
    EXPECT_FALSE(object(menuNotice).activeSelf());
    const plist::TablePtr saved = readDataDocument((saveDir_ / "GameStateData.plist").string());
    EXPECT_EQ(format(*saved->at("money").integer(), "N0"), textAt("MainMenu/Canvas/Top Bar/Money/Value"));
}

TEST_F(BootTest, TheBarAndTheStatusKeepMovingThroughTheWaitForTheMenu) {
    startGame();
    tap(std::string(kPanel) + "/Agree");
    const Image& fill = *object("IntroScene/Canvas/Loading Bar/Fill").getComponent<Image>();
    GlobalDataHandler& data = GlobalDataHandler::Instance();
    ASSERT_TRUE([&] {
        for (int frame = 0; frame < 600 && !data.isReady; ++frame) run().step();
        return data.isReady;
    }());
    // The data's announcement wait: the bar is never still for a second, and short of full.
    advance(0.5);
    float before = fill.fillAmount();
    for (int second = 1; second < static_cast<int>(GlobalDataHandler::kAnnounceDelay); ++second) {
        advance(1.0);
        EXPECT_GT(fill.fillAmount(), before + 0.01f) << "second " << second;
        EXPECT_LT(fill.fillAmount(), 1.0f);
        before = fill.fillAmount();
    }
    ASSERT_TRUE([&] {
        for (int frame = 0; frame < 120 && data.loadingBarValue < 1.0f; ++frame) run().step();
        return data.loadingBarValue >= 1.0f;
    }());
    advance(0.3);
    EXPECT_FLOAT_EQ(fill.fillAmount(), 1.0f);
    // Then the status counts the seconds down to the menu, which opens when they run out.
    const std::string status = "IntroScene/Canvas/Status";
    const std::string first = textAt(status);
    EXPECT_EQ(first.rfind("Ready: the menu opens in ", 0), 0u) << first;
    advance(1.0);
    EXPECT_NE(textAt(status), first) << "a second later it says one less";
    EXPECT_EQ(textAt(status).rfind("Ready: the menu opens in ", 0), 0u);
    advance(kSceneChange);
    EXPECT_EQ(activeSceneName(), "MainMenu");
}

TEST_F(BootTest, TheProgressBarTweensOnlyWhenTheProgressChanges) {
    startGame();
    advance(7.0);  // loading has announced the data and the bar has settled at 1
    const Image& fill = *object("IntroScene/Canvas/Loading Bar/Fill").getComponent<Image>();
    EXPECT_FLOAT_EQ(fill.fillAmount(), 1.0f);
    run().step(5);
    EXPECT_EQ(tween::activeCount(), 0) << "an unchanged value starts nothing";

    GlobalDataHandler::Instance().loadingBarValue = 0.5f;
    run().step();
    EXPECT_EQ(tween::activeCount(), 1);
    advance(0.25);
    EXPECT_EQ(tween::activeCount(), 0);
    EXPECT_FLOAT_EQ(fill.fillAmount(), 0.5f);
}

}  // namespace
}  // namespace rg
