// The options pop-up's rows and advert consent, the camera hold and the panoramic glide.
#include <gtest/gtest.h>

#include <string>

#include "MenuFixture.h"
#include "engine/core/Settings.h"
#include "game/control/GDPRDialogue.h"
#include "kits/ads/AdsService.h"

namespace rg {
namespace {

using testing::MenuFixture;

// Checks that the option rows and the stored settings agree in both directions, then that the
// camera is held or glides as the open window demands. The option tests prepare the settings
// before the menu loads, open the pop-up and read the buttons' normal colours to learn what a row
// shows. The camera tests turn or time the camera themselves and compare its transform with the
// held angles or with the glide's constants from the fixture. Each test calls openMenu first,
// since the helpers look into the loaded menu.
class Options : public MenuFixture {
  protected:
    // Works while the pop-up is still hidden, which the toggle test depends on.
    OptionsMenuUI& options() { return *object("Canvas/Options").getComponent<OptionsMenuUI>(); }
    glm::vec4 normal(const std::string& path) {
        return object("Canvas/Options/" + path).getComponent<Button>()->colors().normalColor;
    }
    // The fields hold channels from 0 to 255, while button colours run from 0 to 1; 255 becomes
    // 1.0.
    glm::vec4 selected() { return glm::vec4(options().selectedColor) / 255.0f; }
    glm::vec4 deselected() { return glm::vec4(options().deselctedColor) / 255.0f; }
    // The row reads as yes: yes in the selected colour, no in the deselected one.
    void expectRow(const std::string& row, bool yes) {
        SCOPED_TRACE(row);
        EXPECT_EQ(normal(row + "/Yes"), yes ? selected() : deselected());
        EXPECT_EQ(normal(row + "/No"), yes ? deselected() : selected());
    }
};

// The values 2 and -1 are there to show that the test is "not zero" and neither "equal to one" nor
// "positive".
TEST_F(Options, EachRowShowsItsStoredValueAndAnythingButZeroIsYes) {
    struct Case {
        const char* row;
        const char* key;
        int stored;
        bool yes;
    };
    const Case cases[] = {
        {"Music", "music", 0, false}, {"Audio", "audio", 1, true},        {"Notifs", "notifs", 2, true},
        {"Blood", "blood", 0, false}, {"Graphics", "graphics", -1, true},
    };
    // Stored before the menu is built, so the rows have to pick the values up by themselves
    // without a press.
    openMenu([&] {
        for (const Case& c : cases) Settings::instance().setInt(c.key, c.stored);
    });
    nav().optionsButtonPressed();  // the rows are coloured when the pop-up first opens
    runner->step();
    for (const Case& c : cases) expectRow(c.row, c.yes);
}

TEST_F(Options, PressingAButtonStoresItsValueAndRecoloursTheRowAtOnce) {
    using Press = void (OptionsMenuUI::*)(std::int32_t);
    struct Case {
        const char* row;
        const char* key;
        Press press;
    };
    const Case cases[] = {
        {"Music", "music", &OptionsMenuUI::musicButtonPressed},
        {"Audio", "audio", &OptionsMenuUI::audioButtonPressed},
        {"Notifs", "notifs", &OptionsMenuUI::notifsButtonPressed},
        {"Blood", "blood", &OptionsMenuUI::bloodButtonPressed},
        {"Graphics", "graphics", &OptionsMenuUI::graphicsButtonPressed},
    };
    // Music starts at no, so its first press below stores the value it already has and the second
    // has to flip it.
    openMenu([] { Settings::instance().setInt("music", 0); });
    nav().optionsButtonPressed();
    runner->step();
    // No frame runs between a press and its checks, so both the stored value and the colours have
    // to change within the call. Pressing 0 and then 1 covers both directions for each row.
    for (const Case& c : cases) {
        (options().*c.press)(0);
        // The fallback of -1 is neither answer, so a key that was never written cannot pass for a
        // stored 0 or 1.
        EXPECT_EQ(Settings::instance().getInt(c.key, -1), 0) << c.key;
        expectRow(c.row, false);
        (options().*c.press)(1);
        EXPECT_EQ(Settings::instance().getInt(c.key, -1), 1) << c.key;
        expectRow(c.row, true);
    }
}

TEST_F(Options, TheAdvertRowStoresConsentAsTheStartUpScreenDoesAndTellsTheProviderAtOnce) {
    // Without the key there is no consent, so the row has to open as no.
    openMenu([] { Settings::instance().deleteKey(GDPRDialogue::kConsentKey); });
    nav().optionsButtonPressed();
    runner->step();
    expectRow("Ads", false);
    AdsService& ads = *AdsService::sharedInstance();

    // A yes is recorded by the key being there, and the advert service has to report personalised
    // adverts within the same call.
    options().adsConsentButtonPressed(1);
    EXPECT_TRUE(Settings::instance().hasKey(GDPRDialogue::kConsentKey));
    EXPECT_EQ(Settings::instance().getString(GDPRDialogue::kConsentKey, "x"), "");
    EXPECT_TRUE(ads.personalised());
    expectRow("Ads", true);

    options().adsConsentButtonPressed(0);
    // A no removes the key instead of storing a zero, so a refusal and a question not yet answered
    // look the same in the settings.
    EXPECT_FALSE(Settings::instance().hasKey(GDPRDialogue::kConsentKey)) << "the start-up screen asks again";
    // Withdrawing consent does not shut the service down: it stays initialised and only
    // personalisation goes off.
    EXPECT_TRUE(ads.initialised());
    EXPECT_FALSE(ads.personalised());
    expectRow("Ads", false);
}

// Both presses take effect without a frame in between, and the first finds the pop-up hidden, as
// the menu was built.
TEST_F(Options, TheOptionsButtonTogglesThePopUp) {
    openMenu();
    options().optionsButtonPressed();
    EXPECT_TRUE(shown("Canvas/Options"));
    options().optionsButtonPressed();
    EXPECT_FALSE(shown("Canvas/Options"));
}

using MenuCamera = MenuFixture;

// The camera is turned away by hand and given one frame: where it is held it snaps back to the
// held angles, elsewhere it keeps the 5 and 30 degrees.
TEST_F(MenuCamera, IsHeldFacingTheValleyOnlyInTheMainAndStatusWindows) {
    struct Case {
        const char* window;
        void (MainMenuUINavigator::*open)();
        bool held;
    };
    const Case cases[] = {
        {"Main Menu", nullptr, true},
        {"Status Menu", &MainMenuUINavigator::playButtonPressed, true},
        {"Missions Menu", &MainMenuUINavigator::missionsButtonPressed, false},
        {"Vehicles Menu - Garage", &MainMenuUINavigator::garageButtonPressed, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        openMenu();
        runner->advanceSeconds(0.6);  // past the one hold at the start, whatever the window
        // The main window is already open after loading, so its case has no method to call.
        if (c.open) (nav().*c.open)();
        Transform& t = object("Main Camera").transform();
        t.setEulerAngles({5.0f, 30.0f, 0.0f});
        runner->step();
        const glm::vec3 held = MenuCameraFix::kHeldAngles;
        const glm::vec3 expected = c.held ? held : glm::vec3(5.0f, 30.0f, 0.0f);
        EXPECT_NEAR(t.eulerAngles().x, expected.x, 1e-3f);
        EXPECT_NEAR(t.eulerAngles().y, expected.y, 1e-3f);
    }
}

// The missions window does not hold the camera by itself, so the turn can only come from the
// single hold at the start. At 0.3 s the yaw is still 10 degrees; at 0.6 s, past the half second,
// it is 90.
TEST_F(MenuCamera, IsHeldOnceHalfASecondInWhateverTheWindow) {
    openMenu();
    nav().missionsButtonPressed();
    Transform& t = object("Main Camera").transform();
    t.setEulerAngles({0.0f, 10.0f, 0.0f});
    runner->advanceSeconds(0.3);
    EXPECT_NEAR(t.eulerAngles().y, 10.0f, 1e-3f);
    runner->advanceSeconds(0.3);
    EXPECT_NEAR(t.eulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(MenuCamera, ThePanoramaGlidesSidewaysWithoutTurningAndHoldsWhileOff) {
    openMenu();
    Transform& t = object("Main Camera").transform();
    const glm::vec3 start = t.position();
    const glm::vec3 right = t.right();
    // A quarter of the 40 s loop is 10 s, when the glide is at its far right, 3 units from the
    // start.
    runner->advanceSeconds(kGlideSeconds / 4.0f);
    const glm::vec3 moved = t.position() - start;
    EXPECT_NEAR(glm::dot(moved, right), kGlideTravel, 0.05f);
    // Takes the sideways part out of the movement; what remains would be drift up, down, forwards
    // or backwards and has to be nil.
    EXPECT_NEAR(glm::length(moved - right * glm::dot(moved, right)), 0.0f, 1e-3f);
    EXPECT_NEAR(t.eulerAngles().y, 90.0f, 1e-3f) << "the glide never turns the camera";

    nav().playButtonPressed();  // the status window holds the camera still
    const glm::vec3 held = t.position();
    runner->advanceSeconds(3.0);
    // Exact equality is meant here: a glide still running would have moved the camera within three
    // seconds.
    EXPECT_EQ(t.position(), held);
    nav().topBarBackButtonPressed();
    runner->step();
    // One frame of gliding covers very little, while a clip started afresh would put the camera
    // back near the start, about 3 units away.
    EXPECT_LT(glm::distance(t.position(), held), 0.05f) << "it carries on from where it stopped";
}

}  // namespace
}  // namespace rg
