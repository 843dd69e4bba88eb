// The game's advertising hooks: starting the provider with the consent, and adverts on activation.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Settings.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdsManager.h"
#include "game/ads/ShowAdOnActivate.h"
#include "kits/ads/AdsService.h"

namespace rg {
namespace {

class AdvertisingHooksTest : public ::testing::Test {
  protected:
    // Settings are reopened first so that nothing stored by an earlier test is read here.
    AdvertisingHooksTest() {
        Settings::instance().reopen({});
        installUi(run.engine());
    }

    AdsService& ads() { return *AdsService::sharedInstance(); }
    // The step after close() lets the overlay go, so overlay() is null again afterwards. A failed
    // ASSERT here leaves only this helper, not the calling test.
    void closeAdvert() {
        ASSERT_NE(ads().overlay(), nullptr);
        ads().overlay()->close();
        run.step();
    }

    HeadlessRunner run;
};

TEST_F(AdvertisingHooksTest, InitiliaseAdsStartsTheProviderAndLoadsTheFirstRewardedVideo) {
    for (bool consent : {true, false}) {
        SCOPED_TRACE(consent);
        // A new runner for each consent value: the second pass must again find no video loaded,
        // although the first pass ended with one ready.
        HeadlessRunner fresh;
        AdsManager::Instance().InitiliaseAds(consent);
        AdsService& service = *AdsService::sharedInstance();
        EXPECT_TRUE(service.initialised());
        EXPECT_EQ(service.personalised(), consent);
        EXPECT_FALSE(service.isRewardedVideoAvailable(0));
        fresh.advanceSeconds(AdsService::kLoadSeconds + 0.05, TimeBase::Real);
        EXPECT_TRUE(service.isRewardedVideoAvailable(0));
    }
}

TEST_F(AdvertisingHooksTest, ShowAdOnActivateShowsItsPlacementOnEveryActivation) {
    // The provider must be running before the scene loads, because loading already shows an
    // advert.
    ads().initialise(true);
    run.registerScene("Mission", 0, [](Scene&) {
        GameObject& holder = createGameObject("Advert");
        // The index is assigned after the component is added, so the hook must not read it before
        // the scene's builder has finished.
        holder.addComponent<ShowAdOnActivate>().adIndexToShow = 2;
    });
    run.loadScene("Mission");
    ASSERT_NE(ads().overlay(), nullptr) << "an object active in the loaded scene shows at once";
    EXPECT_EQ(ads().overlay()->placement(), 2);
    closeAdvert();

    GameObject* found = run.find("Advert");
    ASSERT_NE(found, nullptr);
    GameObject& holder = *found;
    // Starts at 2 because the load was the first activation; interstitialsShown() counts on from
    // there.
    for (int activation = 2; activation <= 3; ++activation) {
        holder.setActive(false);
        EXPECT_EQ(ads().overlay(), nullptr);
        holder.setActive(true);
        EXPECT_EQ(ads().interstitialsShown(), activation);
        closeAdvert();
    }
}

}  // namespace
}  // namespace rg
