/*
 * Plays small text scripts of timed taps, presses and keys against a menu and checks both their
 * effect and their error messages. The fixture builds the menu, and play() parses a script and
 * attaches the player to the engine; the test then advances real time and looks at clicks, label
 * text or input state. Errors arise in two stages: bad syntax is reported while parsing, a missing
 * target or a misused finger when the line's time comes. A reported line does not stop the others.
 */
#include "engine/ui/InputScriptPlayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "UiTestScene.h"
#include "engine/core/LogCapture.h"
#include "engine/input/Input.h"

namespace rg {
namespace {

// A menu whose Play button writes "Playing" into its status label.
class ScriptedMenu : public UiSceneTest {
  protected:
    void SetUp() override {
        load([this](Scene&) {
            createGameObject("Camera");
            GameObject& canvas = createCanvas("Canvas");
            GameObject& menu = createUiObject("Main Menu", canvas);
            // Stretched anchors with no extra size make the menu fill the canvas, so its
            // children's offsets count from the canvas centre.
            rectTransformOf(menu)->setAnchors({0, 0}, {1, 1});
            rectTransformOf(menu)->setSizeDelta({0, 0});
            GameObject& status = createUiObject("Status", menu);
            status.addComponent<Text>("Ready");
            // The offset (400, -200) is right of and below the centre at 960,540, which makes
            // 1360,740 the button's middle in script coordinates. It spans 1240 to 1480 across and
            // 680 to 800 down.
            GameObject& play = addButton(menu, "Play Button", {400, -200}, {240, 120}, clicks);
            Text* label = status.getComponent<Text>();
            play.getComponent<Button>()->onClick().add([label] { label->setText("Playing"); });
            // Exists but is inactive, so that scripts can aim at a target that is found and still
            // cannot be pressed.
            addButton(menu, "Gone", {-400, 0}, {100, 100}, clicks).setActive(false);
        });
    }
    std::shared_ptr<InputScriptPlayer> play(std::string_view script) {
        // Parsing happens here, before the player is attached, so syntax errors can be read
        // without running a frame. The second argument is the name that error messages start with.
        auto player = InputScriptPlayer::fromText(script, "test.script");
        player->attach(run.engine());
        return player;
    }
    std::string status() { return get<Text>("Canvas/Main Menu/Status").text(); }
    int clicks = 0;
};

TEST_F(ScriptedMenu, TapsAButtonByPathAtItsTime) {
    auto player = play("# start the game\n0.5 tap \"Test/Canvas/Main Menu/Play Button\"\n");
    run.advanceSeconds(0.4, TimeBase::Real);
    EXPECT_EQ(status(), "Ready");
    run.advanceSeconds(0.3, TimeBase::Real);
    EXPECT_EQ(status(), "Playing");
    EXPECT_TRUE(player->finished());
    EXPECT_FALSE(player->failed());
}

TEST_F(ScriptedMenu, PathsMayStartAtARootAndPointsAreReferencePixels) {
    // A window wider than the reference size, so the point in the script hits the button only if
    // it is converted from reference pixels to window pixels.
    Screen::setSize(2400, 1080);
    run.step();
    auto player = play("0 tap \"Canvas/Main Menu/Play Button\"\n1 tap 1360,740\n");
    run.advanceSeconds(1.2, TimeBase::Real);
    // One click comes from the path and one from the point, so both ways of naming the target
    // reached the same button.
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(player->failed());
}

TEST_F(ScriptedMenu, AMalformedLineIsReportedWithItsLineNumberAndTheRestStillPlays) {
    log::LogCapture logged;
    auto player = play("0.1 tap \"Canvas/Main Menu/Play Button\"\n0.2 tapp 3,4\n");
    // No time has passed yet, so this error comes from parsing alone.
    ASSERT_EQ(player->errors().size(), 1u);
    EXPECT_EQ(player->errors()[0],
              "test.script:2: unknown action 'tapp' (expected tap, drag, key, hold, press, move, release or mouse)");
    EXPECT_TRUE(logged.contains("test.script:2:"));
    run.advanceSeconds(0.5, TimeBase::Real);
    EXPECT_EQ(status(), "Playing");
    EXPECT_TRUE(player->failed());
}

// A script's own words are quoted back in its errors; a hostile one must not retitle or clear
// the terminal that shows them.
TEST_F(ScriptedMenu, ErrorsQuoteTheScriptWithItsControlCharactersEscaped) {
    log::LogCapture logged;
    auto player = play("0.1 tap \"\x1b]0;owned\x07\"\n0.2 key \x1b[2J\n");
    run.advanceSeconds(0.5, TimeBase::Real);
    ASSERT_EQ(player->errors().size(), 2u);
    EXPECT_EQ(player->errors()[0], "test.script:2: unknown key '\\x1b[2J'");
    EXPECT_EQ(player->errors()[1], "test.script:1: object \"\\x1b]0;owned\\x07\" does not exist");
    for (const std::string& line : logged.lines()) EXPECT_EQ(line.find('\x1b'), std::string::npos) << line;
}

struct MissingTarget {
    const char* path;
    const char* message;
};

// ScriptedMenu is already a test fixture, so the parameter is added through WithParamInterface;
// TestWithParam would bring in a second Test base.
class ScriptedMenuMissing : public ScriptedMenu, public ::testing::WithParamInterface<MissingTarget> {};

TEST_P(ScriptedMenuMissing, ATapOnAnAbsentObjectIsReportedWhenItsTimeComes) {
    auto player = play(std::string("\n\n1 tap \"") + GetParam().path + "\"\n");
    run.advanceSeconds(0.5, TimeBase::Real);
    // At 0.5 s the tap is not due yet and its target has not been looked up, so the player has no
    // error so far.
    EXPECT_FALSE(player->failed());
    run.advanceSeconds(1.0, TimeBase::Real);
    ASSERT_EQ(player->errors().size(), 1u);
    EXPECT_EQ(player->errors()[0],
              std::string("test.script:3: object \"") + GetParam().path + "\" " + GetParam().message);
    EXPECT_EQ(clicks, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScriptedMenuMissing,
                         ::testing::Values(MissingTarget{"Canvas/Main Menu/Quit", "does not exist"},
                                           MissingTarget{"Canvas/Main Menu/Gone", "is inactive"},
                                           MissingTarget{"Test/Nowhere", "does not exist"},
                                           MissingTarget{"Test/Camera", "is not a UI object"}));

TEST_F(ScriptedMenu, KeysAndHoldsReachTheInput) {
    auto player = play("0 key Escape\n0.2 hold 3 fingers 0.5\n");
    run.step(2);
    // After two frames the short key press may be at its down edge or already at its up edge, so
    // either one is accepted.
    EXPECT_TRUE(Input::getKeyDown(Key::Escape) || Input::getKeyUp(Key::Escape));
    run.advanceSeconds(0.4, TimeBase::Real);
    // The hold lasts from 0.2 to 0.7 s, and the clock stands at about 0.43 s here. The next
    // advance takes it past 1 s, when the fingers must be up again.
    EXPECT_EQ(Input::touchCount(), 3);
    run.advanceSeconds(0.6, TimeBase::Real);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(ScriptedMenu, NamedFingersPressMoveAndReleaseAsTheScriptSays) {
    auto player = play(
        "0.1 press thumb \"Canvas/Main Menu/Play Button\"\n"
        "0.3 move thumb 1360,760 0.1\n"
        "0.6 release thumb\n"
        "0.7 press quick 1360,740 0.2\n");
    // At 0.5 s the thumb has finished its move, which ran from 0.3 to 0.4 s, and is not yet
    // released.
    run.advanceSeconds(0.5, TimeBase::Real);
    ASSERT_EQ(Input::touchCount(), 1);
    // Input reports window positions while the script speaks in reference pixels, so the expected
    // point is converted first.
    EXPECT_EQ(Input::touches().front().position, referenceToWindow({1360, 760}));
    EXPECT_EQ(clicks, 0) << "still down";
    run.advanceSeconds(0.15, TimeBase::Real);
    EXPECT_EQ(clicks, 1) << "lifted over the button it pressed";
    run.advanceSeconds(0.5, TimeBase::Real);
    EXPECT_EQ(clicks, 2) << "a timed press lifts by itself";
    EXPECT_FALSE(player->failed());
}

TEST_F(ScriptedMenu, AFingerMovedOrLiftedWhileUpOrPressedTwiceIsReported) {
    auto player = play(
        "0.1 move ghost 10,10\n"
        "0.2 press a 10,10\n"
        "0.3 press a 20,20\n"
        "0.4 release a\n"
        "0.5 release a\n"
        "0.6 press a \"Canvas/Main Menu/Gone\"\n"
        "0.7 press a 30,30\n");
    run.advanceSeconds(1.0, TimeBase::Real);
    EXPECT_EQ(player->errors(), (std::vector<std::string>{
                                    "test.script:1: finger 'ghost' is not down",
                                    "test.script:3: finger 'a' is already down",
                                    "test.script:5: finger 'a' is not down",
                                    "test.script:6: object \"Canvas/Main Menu/Gone\" is inactive",
                                }));
    EXPECT_EQ(Input::touchCount(), 1) << "a free name may be pressed again";
}

TEST_F(ScriptedMenu, AKeyHeldByTheScriptIsDownForItsTime) {
    auto player = play("0 key D 0.5\n");
    // The key is held from 0 to 0.5 s, so it is down at 0.3 s and up at 0.7 s.
    run.advanceSeconds(0.3, TimeBase::Real);
    EXPECT_TRUE(Input::getKey(Key::D));
    run.advanceSeconds(0.4, TimeBase::Real);
    EXPECT_FALSE(Input::getKey(Key::D));
}

TEST(InputScriptFile, AnUnreadableFileIsAnError) {
    // Loading returns a player even when the file cannot be read; the failure is found in
    // errors().
    auto player = InputScriptPlayer::load(std::filesystem::path(RAILGUARD_BINARY_DIR) / "no-such-script.txt");
    ASSERT_EQ(player->errors().size(), 1u);
    EXPECT_NE(player->errors()[0].find("cannot read the input script"), std::string::npos);
}

TEST(InputScriptFile, ReadsAScriptFromDisk) {
    const auto file = std::filesystem::path(RAILGUARD_BINARY_DIR) / "input-script-test.txt";
    // The stream is a temporary, so it is closed and its text written out at the end of this
    // statement, before load opens the file.
    std::ofstream(file) << "1 key A\nbad\n";
    auto player = InputScriptPlayer::load(file);
    ASSERT_EQ(player->errors().size(), 1u);
    // rfind with position 0 matches only at the very start, so this checks the prefix of the
    // message and leaves its ending open.
    EXPECT_EQ(player->errors()[0].rfind(file.string() + ":2: bad time", 0), 0u) << player->errors()[0];
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace rg
