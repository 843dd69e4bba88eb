// The test advert provider: consent, rewarded-video loading and availability, and the on-screen
// adverts the player closes.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Screen.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "kits/ads/AdsService.h"

namespace rg {
namespace {

// Runs the advert provider inside a headless engine with the user interface installed, and judges
// it by its own counters and by the overlay object it puts on screen. A rewarded video goes
// through initialise, request, a wait in real time, show and close, while an interstitial skips
// the request and the wait. The provider belongs to an engine, so tests that need an untouched one
// create another HeadlessRunner, which becomes the current engine. Settings are shared beyond a
// single engine and are therefore reopened before and after each test.
class AdsServiceTest : public ::testing::Test {
  protected:
    AdsServiceTest() {
        Screen::setSize(1920, 1080);
        Settings::instance().reopen({});
        installUi(run.engine());
        run.registerScene("Game", 0, [](Scene&) {});
        run.loadScene("Game");
    }
    ~AdsServiceTest() override { Settings::instance().reopen({}); }

    // Looks up the current engine's provider on each call. Once a test creates a second runner
    // this would reach that runner's provider, which is why such tests keep their own reference to
    // the service.
    AdsService& ads() { return *AdsService::sharedInstance(); }
    void runReal(double seconds) { run.advanceSeconds(seconds, TimeBase::Real); }

    // Asks for the overlay afresh each time, so after an advert closes the result is nullptr and
    // not a stale pointer.
    GameObject* overlayPart(const std::string& path) {
        AdOverlay* overlay = ads().overlay();
        return overlay ? overlay->gameObject().find(path) : nullptr;
    }
    // A missing part reads as empty text, so a comparison fails with a message and does not crash.
    // A part that is found must carry a Text.
    std::string overlayText(const std::string& path) {
        GameObject* part = overlayPart(path);
        return part ? part->getComponent<Text>()->text() : "";
    }
    // A real touch on the overlay's close button, as the player taps it.
    void tapClose() {
        // The close button exists during the countdown too, only inactive, so finding it does not
        // prove it can be tapped. A failed ASSERT leaves this helper alone; the calling test
        // carries on.
        GameObject* close = overlayPart("Panel/Close");
        ASSERT_NE(close, nullptr);
        InputInjector::tap(rectTransformOf(*close)->windowCenter());
        run.step(3);
    }

    // Built before the fixture's constructor body and destroyed after its destructor body, so
    // settings are reopened while this engine still exists.
    HeadlessRunner run;
};

TEST_F(AdsServiceTest, SharedInstanceIsOnePersistentHiddenProviderPerEngine) {
    AdsService* first = AdsService::sharedInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(AdsService::sharedInstance(), first);
    EXPECT_TRUE(first->gameObject().hiddenFromDump());
    EXPECT_EQ(first->gameObject().scene(), &run.engine().persistentScene());
    EXPECT_FALSE(first->initialised());
    {
        // Creating this runner makes it current, so the same call without an argument now yields a
        // different provider, with its own uninitialised state.
        HeadlessRunner other;
        AdsService* second = AdsService::sharedInstance();
        EXPECT_NE(second, first);
        EXPECT_FALSE(second->initialised());
        // Named, each engine gives its own, whichever is current.
        EXPECT_EQ(&AdsService::sharedInstance(run.engine()), first);
        EXPECT_EQ(&AdsService::sharedInstance(other.engine()), second);
    }
}

TEST_F(AdsServiceTest, ConsentDecidesWhetherAdvertsArePersonalised) {
    struct Case {
        bool consent;
        const char* label;
    };
    // Each case gets a new engine, because consent and the open overlay are state the provider
    // would carry from one case into the next.
    for (const Case& c : {Case{true, "Test advert"}, Case{false, "Non-personalised test advert"}}) {
        HeadlessRunner fresh;
        installUi(fresh.engine());
        AdsService& service = *AdsService::sharedInstance();
        service.initialise(c.consent);
        EXPECT_TRUE(service.initialised());
        EXPECT_EQ(service.personalised(), c.consent);
        service.showInterstitial(0);
        ASSERT_NE(service.overlay(), nullptr);
        EXPECT_EQ(service.overlay()->personalised(), c.consent);
        EXPECT_EQ(service.overlay()->gameObject().find("Panel/Label")->getComponent<Text>()->text(), c.label);
    }
}

TEST_F(AdsServiceTest, NothingIsLoadedOrShownBeforeInitialise) {
    // A request made too early is dropped, not queued: even a full second beyond the load time
    // brings nothing.
    ads().requestRewardedVideo(0);
    runReal(AdsService::kLoadSeconds + 1.0);
    EXPECT_FALSE(ads().isRewardedVideoAvailable(0));
    ads().showInterstitial(0);
    ads().showRewardedVideo(0);
    EXPECT_EQ(ads().overlay(), nullptr);
    // The counter follows adverts that really opened, so a refused call leaves it at zero.
    EXPECT_EQ(ads().interstitialsShown(), 0);
    EXPECT_FALSE(ads().personalised());
}

TEST_F(AdsServiceTest, RequestedVideoBecomesAvailableAfterItsLoadPerPlacement) {
    ads().initialise(true);
    ads().requestRewardedVideo(0);
    EXPECT_FALSE(ads().isRewardedVideoAvailable(0));
    runReal(AdsService::kLoadSeconds * 0.5);
    EXPECT_FALSE(ads().isRewardedVideoAvailable(0));
    // The two halves add up to the load time, and the extra 0.05 s keeps frame rounding from
    // leaving the total just short.
    runReal(AdsService::kLoadSeconds * 0.5 + 0.05);
    EXPECT_TRUE(ads().isRewardedVideoAvailable(0));
    // Placement 1 was never requested; loading placement 0 must not make it available.
    EXPECT_FALSE(ads().isRewardedVideoAvailable(1));
}

TEST_F(AdsServiceTest, LoadingCountsRealTimeWhileTheGameIsPaused) {
    ads().initialise(true);
    // At this scale the whole wait amounts to about a thousandth of kLoadSeconds in game time, so
    // a loader that counted game time would still be busy.
    Time::setTimeScale(0.001f);
    ads().requestRewardedVideo(0);
    runReal(AdsService::kLoadSeconds + 0.05);
    EXPECT_TRUE(ads().isRewardedVideoAvailable(0));
}

TEST_F(AdsServiceTest, SwitchedOffRewardedVideosAreNeverAvailable) {
    struct Case {
        const char* name;
        bool useSettingsKey;
    };
    for (const Case& c : {Case{"switch", false}, Case{"settings key", true}}) {
        SCOPED_TRACE(c.name);
        HeadlessRunner fresh;
        installUi(fresh.engine());
        Settings::instance().reopen({});
        AdsService& service = *AdsService::sharedInstance();
        // The key is written after the provider exists but before initialise, so a value cached
        // when the provider was created would miss it.
        if (c.useSettingsKey)
            Settings::instance().setInt(AdsService::kRewardedAvailableKey, 0);
        else
            service.setRewardedVideosEnabled(false);
        service.initialise(true);
        service.requestRewardedVideo(0);
        fresh.advanceSeconds(AdsService::kLoadSeconds + 0.5, TimeBase::Real);
        EXPECT_FALSE(service.rewardedVideosEnabled());
        EXPECT_FALSE(service.isRewardedVideoAvailable(0));
        // Showing without an available video must neither open an overlay nor raise the count.
        service.showRewardedVideo(0);
        EXPECT_EQ(service.overlay(), nullptr);
        EXPECT_EQ(service.rewardedVideosShown(), 0);
    }
}

TEST_F(AdsServiceTest, RewardedVideoCountsDownThenClosesAndIsUsedUp) {
    ads().initialise(false);
    ads().requestRewardedVideo(0);
    runReal(AdsService::kLoadSeconds + 0.05);
    ads().showRewardedVideo(0);
    AdOverlay* overlay = ads().overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->kind(), AdKind::RewardedVideo);
    EXPECT_EQ(ads().rewardedVideosShown(), 1);
    EXPECT_FALSE(ads().isRewardedVideoAvailable(0)) << "a shown video is used up";
    EXPECT_EQ(overlayText("Panel/Label"), "Non-personalised test advert");
    EXPECT_EQ(overlayText("Panel/Countdown"), "You can close this in 5 s");
    EXPECT_FALSE(overlayPart("Panel/Close")->activeSelf());

    Time::setTimeScale(0.001f);  // a paused game does not hold the countdown
    // Stops half a second before the end. The label then says 1 s, which shows that the remaining
    // time is rounded up.
    runReal(AdsService::kRewardedSeconds - 0.5);
    overlay->close();
    EXPECT_TRUE(overlay->isOpen()) << "no closing during the countdown";
    EXPECT_EQ(overlayText("Panel/Countdown"), "You can close this in 1 s");

    // Covers the remaining 0.5 s with 0.1 s to spare.
    runReal(0.6);
    EXPECT_EQ(overlayText("Panel/Countdown"), "You can close this now");
    EXPECT_TRUE(overlayPart("Panel/Close")->activeSelf());
    tapClose();
    EXPECT_EQ(ads().overlay(), nullptr);
    // The overlay's object has to leave the scene as well, not just the provider's pointer to it.
    EXPECT_EQ(run.find("AdOverlay"), nullptr);

    ads().requestRewardedVideo(0);
    runReal(AdsService::kLoadSeconds + 0.05);
    EXPECT_TRUE(ads().isRewardedVideoAvailable(0)) << "the next request loads a new one";
}

TEST_F(AdsServiceTest, InterstitialClosesOnItsButtonAndShieldsTheGameBelow) {
    int gameClicks = 0;
    GameObject& canvas = createCanvas("Canvas");
    GameObject& below = createUiObject("Below", canvas);
    // The button fills the whole screen, so any touch the overlay lets through would be counted
    // wherever it lands.
    rectTransformOf(below)->setSizeDelta(glm::vec2(1920.0f, 1080.0f));
    below.addComponent<Image>();
    below.addComponent<Button>().onClick().add([&gameClicks] { ++gameClicks; });

    ads().initialise(true);
    ads().showInterstitial(3);
    ASSERT_NE(ads().overlay(), nullptr);
    EXPECT_EQ(ads().overlay()->placement(), 3);
    EXPECT_TRUE(ads().overlay()->canClose());
    EXPECT_EQ(overlayText("Panel/Kind"), "Interstitial \xC2\xB7 placement 3");

    InputInjector::tap(glm::vec2(200.0f, 200.0f));  // on the shade, away from the panel
    run.step(3);
    EXPECT_EQ(gameClicks, 0);
    // A touch on the shade is swallowed without closing the advert; only the close button does
    // that.
    ASSERT_NE(ads().overlay(), nullptr);

    tapClose();
    EXPECT_EQ(ads().overlay(), nullptr);
    // The touch that closes the advert must not also click the button underneath.
    EXPECT_EQ(gameClicks, 0);
    // The same point as before now reaches the button, which proves that the earlier zero came
    // from the overlay and not from a tap that missed.
    InputInjector::tap(glm::vec2(200.0f, 200.0f));
    run.step(3);
    EXPECT_EQ(gameClicks, 1) << "the game takes touches again once the advert is gone";
}

TEST_F(AdsServiceTest, OneAdvertAtATimeAndItOutlivesASceneChange) {
    ads().initialise(true);
    ads().showInterstitial(0);
    AdOverlay* first = ads().overlay();
    // The second call is ignored while an advert is open: the overlay stays the same object and
    // the count stays at 1.
    ads().showInterstitial(1);
    EXPECT_EQ(ads().overlay(), first);
    EXPECT_EQ(ads().interstitialsShown(), 1);

    run.registerScene("Next", 1, [](Scene&) {});
    // The load is only requested here and happens while frames run, hence the steps before the
    // active scene is checked.
    run.engine().requestLoad("Next");
    run.step(2);
    EXPECT_EQ(run.activeScene().name(), "Next");
    EXPECT_EQ(ads().overlay(), first);
}

}  // namespace
}  // namespace rg
