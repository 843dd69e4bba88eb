/*
 * Feeds short scripts as text to parseInputScript and checks the actions and errors that come
 * back. One call reads a whole text: good lines become actions sorted by time, bad lines become
 * errors with their line number, and neither stops the other. formatInputAction goes the other
 * way, turning an action into a line that must parse to an equal action. The tests share no state,
 * so they can run in any order. Those that index into the actions first assert the count, since an
 * index past the end would be undefined.
 */
#include "engine/input/InputScript.h"

#include <gtest/gtest.h>

#include <string>

namespace rg {
namespace {

TEST(InputScript, ReadsEveryActionKind) {
    const InputScript script = parseInputScript(
        "# opening the menu\n"
        "\n"
        "2.5 tap \"MainMenu/Canvas/Main Menu/Play Button\"\n"
        "3 tap 960,540   # centre\n"
        "4 drag 900,500 400,500 0.3\n"
        "6 key Escape\n"
        "7 hold 2 fingers 0.5\n"
        "8 tap \"A \\\"quoted\\\" name/with # hash\"\n");
    // The message after << is only built when the assertion fails, so front() is never called on
    // an empty error list.
    ASSERT_TRUE(script.errors.empty()) << script.errors.front().message;
    ASSERT_EQ(script.actions.size(), 6u);

    const InputAction& tapPath = script.actions[0];
    EXPECT_EQ(tapPath.kind, InputActionKind::TapObject);
    EXPECT_DOUBLE_EQ(tapPath.time, 2.5);
    EXPECT_EQ(tapPath.line, 3);
    EXPECT_EQ(tapPath.path, "MainMenu/Canvas/Main Menu/Play Button");

    EXPECT_EQ(script.actions[1].kind, InputActionKind::TapPoint);
    EXPECT_EQ(script.actions[1].from, glm::dvec2(960, 540));

    const InputAction& drag = script.actions[2];
    EXPECT_EQ(drag.kind, InputActionKind::Drag);
    EXPECT_EQ(drag.from, glm::dvec2(900, 500));
    EXPECT_EQ(drag.to, glm::dvec2(400, 500));
    EXPECT_DOUBLE_EQ(drag.duration, 0.3);

    EXPECT_EQ(script.actions[3].kind, InputActionKind::KeyPress);
    EXPECT_EQ(script.actions[3].key, Key::Escape);

    EXPECT_EQ(script.actions[4].kind, InputActionKind::Hold);
    EXPECT_EQ(script.actions[4].fingers, 2);
    EXPECT_DOUBLE_EQ(script.actions[4].duration, 0.5);

    EXPECT_EQ(script.actions[5].path, "A \"quoted\" name/with # hash");
}

TEST(InputScript, ReadsHeldKeysAndNamedFingers) {
    const InputScript script = parseInputScript(
        "1 key W 2.5\n"
        "2 press left 300,850\n"
        "2 press fire \"Mission/Canvas/ButtonShoot\" 0.4\n"
        "2.5 move left 300,650 0.3\n"
        "2.6 move left 310,640\n"
        "4 release left\n");
    ASSERT_TRUE(script.errors.empty()) << script.errors.front().message;
    ASSERT_EQ(script.actions.size(), 6u);
    EXPECT_EQ(script.actions[0].kind, InputActionKind::KeyHold);
    EXPECT_EQ(script.actions[0].key, Key::W);
    EXPECT_DOUBLE_EQ(script.actions[0].duration, 2.5);

    const InputAction& press = script.actions[1];
    EXPECT_EQ(press.kind, InputActionKind::FingerDown);
    EXPECT_EQ(press.finger, "left");
    EXPECT_EQ(press.from, glm::dvec2(300, 850));
    // lifts tells the two forms of press apart: without a time the finger stays down until a
    // release line, and with one it lifts by itself after duration. A reader of the action must
    // check lifts, not just the kind.
    EXPECT_FALSE(press.lifts);
    const InputAction& onObject = script.actions[2];
    EXPECT_EQ(onObject.path, "Mission/Canvas/ButtonShoot");
    EXPECT_TRUE(onObject.lifts);
    EXPECT_DOUBLE_EQ(onObject.duration, 0.4);

    EXPECT_EQ(script.actions[3].kind, InputActionKind::FingerMove);
    EXPECT_EQ(script.actions[3].to, glm::dvec2(300, 650));
    EXPECT_DOUBLE_EQ(script.actions[3].duration, 0.3);
    EXPECT_DOUBLE_EQ(script.actions[4].duration, 0.0) << "a move with no time is at once";
    EXPECT_EQ(script.actions[5].kind, InputActionKind::FingerUp);
    EXPECT_EQ(script.actions[5].finger, "left");
}

TEST(InputScript, ReadsTheMousePointerAndItsButtons) {
    const InputScript script = parseInputScript(
        "1 mouse 700.5,400\n"
        "1.5 mouse right 0.5\n"
        "2 mouse LEFT\n"
        "2.5 mouse by -40,12.5\n");
    ASSERT_EQ(script.errors.size(), 1u) << "button names are lower case, as the script writes them";
    ASSERT_EQ(script.actions.size(), 3u);
    EXPECT_EQ(script.actions[2].kind, InputActionKind::MouseMotion);
    EXPECT_EQ(script.actions[2].to, glm::dvec2(-40, 12.5));
    EXPECT_EQ(script.actions[0].kind, InputActionKind::MouseMove);
    EXPECT_EQ(script.actions[0].to, glm::dvec2(700.5, 400));
    EXPECT_EQ(script.actions[1].kind, InputActionKind::MouseButtonHold);
    EXPECT_EQ(script.actions[1].button, MouseButton::Right);
    EXPECT_DOUBLE_EQ(script.actions[1].duration, 0.5);
}

// Every kind of line written back reads as the same action, so recordings and hand-written
// scripts are one language.
TEST(InputScript, EveryActionWrittenBackReadsTheSame) {
    // The values are picked to be hard to write back: escaped quotes and a backslash, an exponent,
    // a negative zero, many decimals, and both the timed and untimed forms of press, move, key and
    // mouse button.
    const InputScript script = parseInputScript(
        "0.25 tap \"A \\\"quoted\\\" name\\\\with # hash\"\n"
        "1e-4 tap 960.5,-0\n"
        "2 drag 900,500 400.25,500 0.3\n"
        "3 key Escape\n"
        "3.125 key W 2\n"
        "4 hold 1 finger 0.5\n"
        "4 hold 3 fingers 0\n"
        "5 press left 0.1,1e5\n"
        "5 press fire \"Mission/Canvas/ButtonShoot\" 0.4\n"
        "5.5 move left 872.2222,499.99994 0.3\n"
        "5.75 move left 310,640\n"
        "6 release left\n"
        "7 mouse 1919.9999,0.0001\n"
        "7 mouse middle\n"
        "7 mouse right 0.0083\n"
        "7.5 mouse by -3.25,0\n");
    ASSERT_TRUE(script.errors.empty()) << script.errors.front().message;
    ASSERT_EQ(script.actions.size(), 16u);
    for (const InputAction& a : script.actions) {
        const std::string line = formatInputAction(a);
        SCOPED_TRACE(line);
        const InputScript again = parseInputScript(line);
        ASSERT_TRUE(again.errors.empty()) << again.errors.front().message;
        ASSERT_EQ(again.actions.size(), 1u);
        const InputAction& b = again.actions[0];
        EXPECT_EQ(b.time, a.time);
        EXPECT_EQ(b.kind, a.kind);
        EXPECT_EQ(b.path, a.path);
        EXPECT_EQ(b.from, a.from);
        EXPECT_EQ(b.to, a.to);
        EXPECT_EQ(b.duration, a.duration);
        EXPECT_EQ(b.key, a.key);
        EXPECT_EQ(b.button, a.button);
        EXPECT_EQ(b.fingers, a.fingers);
        EXPECT_EQ(b.finger, a.finger);
        EXPECT_EQ(b.lifts, a.lifts);
    }
    // A move without a time is written without one, not with a trailing 0. Index 10 holds after
    // sorting: 1e-4 and 0.25 only swap places at the front, and ten actions come before 5.75.
    EXPECT_EQ(formatInputAction(script.actions[10]), "5.75 move left 310,640");
}

TEST(InputScript, SortsByTimeKeepingTheOrderOfEqualTimes) {
    const InputScript script = parseInputScript("5 key A\n1 key B\n5 key C\n0 key D\n");
    ASSERT_TRUE(script.errors.empty());
    std::vector<Key> keys;
    for (const auto& a : script.actions) keys.push_back(a.key);
    // A and C share time 5 and keep their script order, which takes a stable sort. Without it, a
    // press and a move written for the same moment could change places.
    EXPECT_EQ(keys, (std::vector<Key>{Key::D, Key::B, Key::A, Key::C}));
}

// One malformed line and a fragment its error message must contain. Matching a fragment leaves the
// rest of the wording free to change.
struct BadLine {
    const char* line;
    const char* messagePart;
};

class InputScriptBadLine : public ::testing::TestWithParam<BadLine> {};

TEST_P(InputScriptBadLine, IsReportedWithItsLineNumberAndTheRestStillReads) {
    // The bad line is put third, after a good line and a comment, with another good line behind
    // it. That fixes the expected error line at 3 and the expected action count at 2, so a bad
    // line may not add a half-read action or swallow the next one.
    const std::string text = std::string("1 key A\n# fine\n") + GetParam().line + "\n4 key B\n";
    const InputScript script = parseInputScript(text);
    ASSERT_EQ(script.errors.size(), 1u);
    EXPECT_EQ(script.errors[0].line, 3);
    EXPECT_NE(script.errors[0].message.find(GetParam().messagePart), std::string::npos)
        << script.errors[0].message;
    EXPECT_EQ(script.actions.size(), 2u);
}

// Each fragment also shows where reading stopped. In "2 key A B" the B is tried as a duration and
// fails as one, but in "2 key A 1 B" the 1 is taken as the duration and B is left over as
// unexpected text. Numbers that parse but make no sense, such as nan, inf, 1e300 or a negative
// time, are refused as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputScriptBadLine,
    ::testing::Values(
        BadLine{"tap \"A\"", "bad time"}, BadLine{"-1 key A", "bad time"}, BadLine{"nan key A", "bad time"},
        BadLine{"1e300 key A", "bad time"}, BadLine{"2", "missing action"},
        BadLine{"2 tapp \"A\"", "unknown action"}, BadLine{"2 tap \"Main/Play", "closing quote"},
        BadLine{"2 tap \"\"", "empty"}, BadLine{"2 tap", "quoted object path or a point"},
        BadLine{"2 tap 10;20", "bad point"}, BadLine{"2 tap 10,", "bad point"},
        BadLine{"2 tap inf,3", "bad point"}, BadLine{"2 drag 1,1 2,2", "drag duration"},
        BadLine{"2 drag 1,1 2,2 -1", "drag duration"}, BadLine{"2 drag 1,1 x 1", "end point"},
        BadLine{"2 key Esc", "unknown key"}, BadLine{"2 hold 0 fingers 1", "finger count"},
        BadLine{"2 hold 11 fingers 1", "finger count"}, BadLine{"2 hold 1.5 fingers 1", "finger count"},
        BadLine{"2 hold 2 hands 1", "'fingers'"}, BadLine{"2 key A 1 B", "unexpected text"},
        BadLine{"2 key A B", "key hold duration"}, BadLine{"2 key A -1", "key hold duration"},
        BadLine{"2 press", "finger name"}, BadLine{"2 press 300,400", "finger name"},
        BadLine{"2 press left", "bad point"}, BadLine{"2 press l%ft 3,4", "finger name"},
        BadLine{"2 press aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa 3,4", "finger name"},
        BadLine{"2 press left \"A", "closing quote"}, BadLine{"2 press left \"\"", "empty"},
        BadLine{"2 press left 3,4 x", "press duration"}, BadLine{"2 move left \"A\"", "bad point"},
        BadLine{"2 move left 3,4 nan", "move duration"}, BadLine{"2 release", "finger name"},
        BadLine{"2 release left 3,4", "unexpected text"}, BadLine{"2 tap \"A\" extra", "unexpected text"},
        BadLine{"2 mouse", "mouse point or button"}, BadLine{"2 mouse up", "mouse point or button"},
        BadLine{"2 mouse 3;4", "mouse point or button"}, BadLine{"2 mouse left -1", "mouse button duration"},
        BadLine{"2 mouse 3,4 0.5", "unexpected text"}, BadLine{"2 mouse right 1 x", "unexpected text"},
        BadLine{"2 mouse by", "mouse motion"}, BadLine{"2 mouse by 3", "mouse motion"},
        BadLine{"2 mouse by 3,4 5", "unexpected text"}));

TEST(InputScript, ReportsEveryBadLine) {
    const InputScript script = parseInputScript("x\n1 key A\ny\n\nz\n");
    ASSERT_EQ(script.errors.size(), 3u);
    EXPECT_EQ(script.errors[0].line, 1);
    EXPECT_EQ(script.errors[1].line, 3);
    EXPECT_EQ(script.errors[2].line, 5);
}

TEST(InputScript, RejectsOverlongLines) {
    // The path alone fills the limit, and the time, action and quotes add eight characters. The
    // line is otherwise well formed, so its length is the only reason to refuse it.
    const InputScript script = parseInputScript("1 tap \"" + std::string(kMaxScriptLineLength, 'a') + "\"");
    ASSERT_EQ(script.errors.size(), 1u);
    EXPECT_EQ(script.errors[0].line, 1);
}

TEST(InputScript, AcceptsWindowsLineEndsAndKeyNamesInAnyCase) {
    // A carriage return left on the end of the line would become part of the key name and make it
    // unknown. Key names ignore case, unlike the mouse button names.
    const InputScript script = parseInputScript("1 key escape\r\n2 key BACK\r\n");
    ASSERT_TRUE(script.errors.empty());
    ASSERT_EQ(script.actions.size(), 2u);
    EXPECT_EQ(script.actions[0].key, Key::Escape);
    EXPECT_EQ(script.actions[1].key, Key::Back);
}

}  // namespace
}  // namespace rg
