// Recording a run's input: a recording played back gives the game the same input in the same frames
// as the run it was made from, whether that run was scripted (taps whose lifts hold back what follows,
// drags, held fingers, keys, the mouse) or fed by the platform; and a recording of the replay
// writes the same script again.
#include "engine/input/InputRecorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <iomanip>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/InputScriptPlayer.h"

namespace rg {
namespace {

// What the game reads in one frame: touches (fingers named by the order they went down, since the
// platform's ids and the injector's differ and the platform's are used again; the mouse's keeps
// its own), keys, mouse buttons and the mouse's position.
using Journal = std::vector<std::string>;

const char* phaseName(TouchPhase phase) {
    static const char* const kNames[] = {"began", "moved", "still", "ended", "cancelled"};
    return kNames[static_cast<int>(phase)];
}

std::string frameState(std::map<int, int>& fingerNames, int& fingersSeen) {
    std::ostringstream out;
    out << std::setprecision(9);
    for (const Touch& t : Input::touches()) {
        if (t.phase == TouchPhase::Began && t.fingerId != Input::kMouseFingerId)
            fingerNames[t.fingerId] = ++fingersSeen;
        const int name = t.fingerId == Input::kMouseFingerId ? 0 : fingerNames[t.fingerId];
        out << "finger " << name << ' ' << phaseName(t.phase) << " at " << t.position.x << ',' << t.position.y
            << " by " << t.deltaPosition.x << ',' << t.deltaPosition.y << "; ";
    }
    for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
        const Key key = static_cast<Key>(k);
        if (Input::getKey(key) || Input::getKeyUp(key))
            out << keyName(key)
                << (Input::getKeyDown(key) ? " down"
                    : Input::getKeyUp(key) ? " up"
                                           : " held")
                << "; ";
    }
    for (const MouseButton b : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
        if (Input::getMouseButton(b) || Input::getMouseButtonUp(b))
            out << "button " << static_cast<int>(b)
                << (Input::getMouseButtonDown(b) ? " down"
                    : Input::getMouseButtonUp(b) ? " up"
                                                 : " held")
                << "; ";
    }
    if (Input::hasMouse()) out << "mouse at " << Input::mousePosition().x << ',' << Input::mousePosition().y;
    if (Input::mouseDelta() != glm::vec2(0.0f))
        out << " moved by " << Input::mouseDelta().x << ',' << Input::mouseDelta().y;
    return out.str();
}

// A run of `frames` frames at 1280x720 whose input comes from a script or from the platform
// (`platform` queues events in the named frame, for the next one to apply), journalled and recorded.
struct RecordedRun {
    Journal journal;
    std::string script;  // what its recorder wrote
};

RecordedRun runAndRecord(const std::string& scriptText, const std::function<void(int frame)>& platform,
                         int frames) {
    HeadlessRunner run;
    Screen::setSize(1280, 720);
    installInput(run.engine());
    RecordedRun result;
    std::map<int, int> fingerNames;  // ids of the fingers down to the names they go by here
    int fingersSeen = 0;
    run.engine().addPhaseHook(FramePhase::Input,
                              [&] { result.journal.push_back(frameState(fingerNames, fingersSeen)); });
    const auto recorder = InputRecorder::create();
    recorder->attach(run.engine());
    std::shared_ptr<InputScriptPlayer> player;
    if (!scriptText.empty()) {
        player = InputScriptPlayer::fromText(scriptText, "original");
        player->attach(run.engine());
    }
    int frame = 0;
    if (platform) run.engine().addPhaseHook(FramePhase::ScriptedInput, [&] { platform(++frame); });
    run.step(frames);
    if (player) {
        EXPECT_TRUE(player->errors().empty()) << player->errors().front();
    }
    result.script = recorder->script("");
    return result;
}

struct Case {
    const char* what;
    const char* script;
    std::function<void(int frame)> platform;
    int frames;
};

TEST(InputRecorder, ARecordingReplaysTheSameInputInTheSameFramesAndRecordsAsItself) {
    const Case cases[] = {
        {"taps whose lifts hold back the keys and drags queued after them",
         "0.5 tap 100,100\n0.5 key Escape\n0.5 key W 0.25\n0.5 drag 900,500 400,500 0.3\n0.6 tap 300,300\n"
         "0.6 key Escape\n",
         nullptr, 90},
        {"named fingers, moved, released and lifting by themselves, and held fingers",
         "0.2 press a 300,300\n0.4 move a 500,500 0.3\n0.45 hold 3 fingers 0.2\n1 release a\n"
         "1.1 press b 10,10 0.5\n1.2 move b 20,20\n1.3 move b 1919.5,0.25 0.1\n",
         nullptr, 120},
        {"the mouse, moved between its buttons' presses",
         "0.2 mouse 700,400\n0.3 mouse left 0.2\n0.35 mouse 720,420\n0.6 mouse right\n0.7 mouse middle 0.1\n"
         "0.7 mouse 100,100\n",
         nullptr, 60},
        {"the captured mouse's motion, from the script and several in a frame from the platform",
         "0.2 mouse by 40,-12\n0.3 mouse by 3.5,0\n0.3 mouse by 1,1\n",
         [](int frame) {
             if (frame == 30) {
                 Input::mouseMotion({-7, 2});
                 Input::mouseMotion({-1, 5});
             }
         },
         40},
        {"fingers, keys and buttons still down when the run ends",
         "0.2 key A 100\n0.2 press f 5,5\n0.3 mouse left 100\n0.5 move f 7,7 0.2\n", nullptr, 60},
        {"the platform's fingers, several moves a frame and a lift away from the last move", "",
         [](int frame) {
             if (frame == 10) Input::pointerDown(1, {100, 100});
             if (frame == 12) {
                 Input::pointerMove(1, {110, 100});
                 Input::pointerMove(1, {120.25f, 101});
                 Input::pointerDown(2, {500, 500});
             }
             if (frame == 13) Input::pointerUp(1, {130, 100});
             if (frame == 14) Input::pointerDown(1, {640, 360});  // the same id again, for another finger
             if (frame == 20) {
                 Input::pointerUp(1, {640, 360});
                 Input::pointerUp(2, {500, 500});
             }
         },
         30},
        {"the platform's mouse and keys", "",
         [](int frame) {
             if (frame == 5) Input::mouseMove({50, 50});
             if (frame == 6) {
                 Input::mouseMove({55, 52});
                 Input::mouseButtonDown(MouseButton::Left, {60, 60});
                 Input::keyDown(Key::A);
             }
             if (frame == 8) Input::mouseMove({70, 70});
             if (frame == 9) {
                 Input::mouseButtonUp(MouseButton::Left, {70, 70});
                 Input::keyUp(Key::A);
                 Input::keyDown(Key::B);
             }
             if (frame == 10) Input::keyUp(Key::B);
         },
         20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RecordedRun original = runAndRecord(c.script, c.platform, c.frames);
        SCOPED_TRACE("recorded:\n" + original.script);
        const RecordedRun replay = runAndRecord(original.script, nullptr, c.frames);
        ASSERT_EQ(replay.journal.size(), original.journal.size());
        for (std::size_t frame = 0; frame < original.journal.size(); ++frame)
            EXPECT_EQ(replay.journal[frame], original.journal[frame]) << "frame " << frame + 1;
        // Lines of one frame may come in another order the first time (the platform's events in
        // the order they came, the replay's in the order the injector queues them); from then on
        // a recording records as itself.
        const RecordedRun again = runAndRecord(replay.script, nullptr, c.frames);
        EXPECT_EQ(again.journal, original.journal);
        EXPECT_EQ(again.script, replay.script);
    }
}

TEST(InputRecorder, WritesItsHeaderAsCommentsTheMouseButtonAsAButtonAndACancelledTouchAsLifted) {
    const RecordedRun run = runAndRecord(
        "",
        [](int frame) {
            if (frame == 3) Input::mouseButtonDown(MouseButton::Left, {640, 360});
            if (frame == 4) Input::mouseButtonUp(MouseButton::Left, {640, 360});
            if (frame == 5) Input::pointerDown(7, {320, 180});
            if (frame == 7) Input::pointerCancel(7);
        },
        10);
    EXPECT_EQ(run.script,
              "0.0417 mouse 960,540\n"
              "0.0417 mouse left 0.0083\n"
              "0.075 press f1 480,270 0.025\n");

    HeadlessRunner engine;
    const auto recorder = InputRecorder::create();
    EXPECT_EQ(recorder->script("made by a test\nseed 7"), "# made by a test\n# seed 7\n");
}

}  // namespace
}  // namespace rg
