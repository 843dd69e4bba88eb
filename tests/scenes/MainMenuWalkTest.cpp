// A walk through every window of the main menu and back, played as an input script of taps on
// object paths, as a tester would script it; it ends where it began, in "Main Menu".
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/ui/InputScriptPlayer.h"
#include "game/menu/shell/MainMenuUINavigator.h"
#include "tests/scenes/BootFixture.h"

namespace rg {
namespace {

// Used twice, for the spacing of the taps in the script and for the time each pass of the checking
// loop lets go by. The two must be equal, or the checks would drift away from the taps.
constexpr double kStepSeconds = 1.0;  // a tap, and the window's slide into place

// One tap and the state it must lead to. All three are compared after the tap has had its second.
struct Step {
    const char* tap;     // below "MainMenu/Canvas/"
    const char* window;  // current afterwards
    const char* stand;   // what stands on the stand: "rifle", "vehicle" or "" for nothing
};

// The rows form a chain: each tap is on a control of the window that the row before it opened, so
// a row cannot be moved or dropped alone. Back must return to where the player came from, not to a
// fixed parent: Upgrades leads back to Status Menu when opened there and to Arsenal when opened
// from Arsenal, and Repair does the same for the garage and the vehicles window.
const std::vector<Step> kWalk = {
    {"Main Menu/Actions/Play", "Status Menu", "rifle"},
    {"Status Menu/Actions/Upgrades", "Status Menu - Upgrades", "rifle"},
    {"Top Bar/Back", "Status Menu", "rifle"},
    {"Status Menu/Actions/Arsenal", "Status Menu - Arsenal", ""},
    {"Status Menu - Arsenal/Actions/Upgrades", "Status Menu - Upgrades", "rifle"},
    {"Top Bar/Back", "Status Menu - Arsenal", ""},
    {"Top Bar/Back", "Status Menu", "rifle"},
    {"Status Menu/Actions/Missions", "Missions Menu", ""},
    {"Top Bar/Back", "Status Menu", "rifle"},
    {"Top Bar/Back", "Main Menu", ""},
    {"Main Menu/Actions/Vehicles", "Vehicles Menu", "vehicle"},
    {"Vehicles Menu/Actions/Garage", "Vehicles Menu - Garage", ""},
    {"Vehicles Menu - Garage/Actions/Repair", "Vehicles Menu - Repair", "vehicle"},
    {"Top Bar/Back", "Vehicles Menu - Garage", ""},
    {"Top Bar/Back", "Vehicles Menu", "vehicle"},
    {"Vehicles Menu/Actions/Repair", "Vehicles Menu - Repair", "vehicle"},  // the vehicle being repaired
    {"Top Bar/Back", "Vehicles Menu", "vehicle"},
    {"Top Bar/Back", "Main Menu", ""},
};

class MainMenuWalk : public BootFixture {
  protected:
    // The prefix stops at the scene, unlike the taps' paths, which start below the canvas, because
    // the camera's stand is asked for as well.
    bool shown(const std::string& path) { return object("MainMenu/" + path).activeInHierarchy(); }
};

// The whole script is written beforehand and played by the engine's own clock; the loop only lets
// time pass and compares, one second and one row at a time.
TEST_F(MainMenuWalk, TapsThroughEveryWindowAndBackToTheMainMenu) {
    reachTheMainMenu();
    // The script needs absolute times, and the clock has already run through the start-up. Tap i
    // is due at start + i, so the first three come 0.5, 1.5 and 2.5 seconds from now.
    const double start = run().realTime() + 0.5;
    std::string script;
    for (std::size_t i = 0; i < kWalk.size(); ++i)
        script += fmt::format("{:.3f} tap \"MainMenu/Canvas/{}\"\n", start + kStepSeconds * double(i),
                              kWalk[i].tap);
    auto player = InputScriptPlayer::fromText(script, "walk.script");
    // Has to come before any time is advanced, or the first taps would fall due with nobody to
    // play them.
    player->attach(run().engine());

    // Uses up the lead before the first tap, so that each pass below covers the second that
    // follows its own tap.
    advance(0.5);
    for (std::size_t i = 0; i < kWalk.size(); ++i) {
        const Step& step = kWalk[i];
        SCOPED_TRACE(fmt::format("step {}: {}", i + 1, step.tap));
        advance(kStepSeconds);
        // Fatal, because a tap that missed leaves every later row in the wrong window. The message
        // is built only on failure, so front() is not called on an empty list.
        ASSERT_TRUE(player->errors().empty()) << player->errors().front();
        EXPECT_EQ(MainMenuUINavigator::Instance()->currentWindowName(), step.window);
        // Goes through all the window names, so it catches a window left open behind the new one
        // as well as one that failed to open.
        for (std::string_view window : MainMenuUINavigator::kWindowNames)
            EXPECT_EQ(shown("Canvas/" + std::string(window)), window == step.window) << window;
        // The main menu is the root, with nothing to go back to.
        EXPECT_EQ(shown("Canvas/Top Bar/Back"), std::string(step.window) != "Main Menu");
        // In the upgrades window the rifles' holder leaves the camera, which goes round it.
        const GameObject* rifles = MainMenuUINavigator::Instance()->statusWeapons.get();
        // Looked up from the holder itself and not by a path below the camera, since such a path
        // would break while the holder is away from it.
        EXPECT_EQ(rifles->find("M24")->activeInHierarchy(), std::string(step.stand) == "rifle");
        EXPECT_EQ(shown("Main Camera/Status Vehicles/Pickup"), std::string(step.stand) == "vehicle");
    }
    EXPECT_TRUE(player->finished());
    EXPECT_EQ(MainMenuUINavigator::Instance()->currentWindowName(), "Main Menu");
}

TEST_F(MainMenuWalk, EveryPopUpOpensAndClosesFromItsControls) {
    reachTheMainMenu();
    // Each tap is paired with the pop-up that must be open afterwards; an empty name stands for
    // none. The taps run in order, each Close needing the pop-up opened just before it.
    const std::vector<std::pair<const char*, const char*>> taps = {
        {"Main Menu/Corner/Options", "Options Pop-up"},
        {"Options Pop-up/Panel/Close", ""},
        {"Main Menu/Actions/Rewards", "Rewards Pop-up"},
        {"Rewards Pop-up/Panel/Close", ""},
    };
    for (const auto& [path, opens] : taps) {
        SCOPED_TRACE(path);
        tap(std::string("MainMenu/Canvas/") + path);
        advance(kStepSeconds);
        // Both pop-ups are checked after each tap. The empty name equals neither, so after a Close
        // both have to be hidden.
        for (const char* popup : {"Options Pop-up", "Rewards Pop-up"})
            EXPECT_EQ(shown(std::string("Canvas/") + popup), std::string(popup) == opens) << popup;
    }
}

// The card and its detail are separate objects: a tap on the card shows the detail, and a tap on
// the detail hides it. The other card's detail must not turn over along with it.
TEST_F(MainMenuWalk, ARewardCardTurnsOverToSayHowAndBack) {
    reachTheMainMenu();
    tap("MainMenu/Canvas/Main Menu/Actions/Rewards");
    advance(kStepSeconds);
    tap("MainMenu/Canvas/Rewards Pop-up/Panel/Energy");
    advance(kStepSeconds);
    EXPECT_TRUE(shown("Canvas/Rewards Pop-up/Panel/Energy Detail"));
    EXPECT_FALSE(shown("Canvas/Rewards Pop-up/Panel/Free Money Detail"));
    tap("MainMenu/Canvas/Rewards Pop-up/Panel/Energy Detail");
    advance(kStepSeconds);
    EXPECT_FALSE(shown("Canvas/Rewards Pop-up/Panel/Energy Detail"));
}

}  // namespace
}  // namespace rg
