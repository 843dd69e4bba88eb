/*
 * Drives the input state one frame at a time and checks what a game would read from it. Events
 * reach a queue from two sides, the platform calls on Input and the gestures of InputInjector, and
 * nothing queued shows until beginFrame applies it. beginFrame also moves the injector's timed
 * gestures on by the seconds it is given, so a test's length is its number of calls times kFrame.
 * A press and its lift are never merged into one frame: the lift waits for the next. Input's
 * static calls go to the current engine, while Input::of names one directly.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/input/InputInjector.h"

namespace rg {
namespace {

// The seconds passed for each frame. Durations in these tests turn into frame counts through it:
// 0.1 s is six frames and 0.5 s is thirty.
constexpr float kFrame = 1.0f / 60.0f;

// Input belongs to an engine; a fresh one per test starts with nothing held or queued.
class InputTest : public ::testing::Test {
  protected:
    // Constructing the runner makes its engine the current one, which the static Input and
    // InputInjector calls then use. It has to be alive before the first of them.
    HeadlessRunner run;

    // The one touch of the current frame. At least one must exist, because front() is taken even
    // after the count check has failed: an ASSERT cannot be used in a function that returns a
    // value. Call it again after each beginFrame instead of keeping the reference.
    static const Touch& only() {
        EXPECT_EQ(Input::touchCount(), 1);
        return Input::touches().front();
    }
};

// tap queues the press and the lift together, and the lift is held over so that a game polling
// once a frame sees both. The ended touch stays listed for its one frame and is gone in the third.
TEST_F(InputTest, ATapBeginsInOneFrameAndEndsInTheNext) {
    InputInjector::tap({100, 200});
    Input::beginFrame(kFrame);
    EXPECT_EQ(only().phase, TouchPhase::Began);
    EXPECT_EQ(only().position, glm::vec2(100, 200));
    Input::beginFrame(kFrame);
    EXPECT_EQ(only().phase, TouchPhase::Ended);
    Input::beginFrame(kFrame);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TheDeviceInUseIsTheLastOneThePlatformReported) {
    EXPECT_EQ(Input::controlDevice(), ControlDevice::KeyboardAndMouse) << "a desktop before any input";
    // Injected input leaves the reported device alone, so a script playing on a desktop does not
    // switch the game to its touch controls.
    InputInjector::tap({100, 200});  // a script's or the autoplay's finger
    Input::beginFrame(kFrame);
    EXPECT_EQ(Input::controlDevice(), ControlDevice::KeyboardAndMouse);
    Input::pointerDown(1, {10, 10});  // a real finger on the touch screen
    Input::beginFrame(kFrame);
    EXPECT_EQ(Input::controlDevice(), ControlDevice::Touch);
    Input::pointerUp(1, {10, 10});
    Input::beginFrame(kFrame);
    Input::mouseButtonDown(MouseButton::Right, {5, 5});
    Input::beginFrame(kFrame);
    EXPECT_EQ(Input::controlDevice(), ControlDevice::KeyboardAndMouse);
    // Puts the device back to touch first, so that the last check can only pass through the key
    // press.
    Input::pointerDown(2, {10, 10});
    Input::beginFrame(kFrame);
    Input::keyDown(Key::W);
    Input::beginFrame(kFrame);
    EXPECT_EQ(Input::controlDevice(), ControlDevice::KeyboardAndMouse) << "a key";
}

TEST_F(InputTest, MovesWithinAFrameAddUpToOneDelta) {
    Input::pointerDown(1, {0, 0});
    Input::beginFrame(kFrame);
    Input::pointerMove(1, {5, 0});
    Input::pointerMove(1, {12, 4});
    Input::beginFrame(kFrame);
    EXPECT_EQ(only().phase, TouchPhase::Moved);
    // The delta runs from the position at the last frame, (0,0) to (12,4). Keeping only the last
    // move would give (7,4).
    EXPECT_EQ(only().deltaPosition, glm::vec2(12, 4));
    Input::beginFrame(kFrame);
    EXPECT_EQ(only().phase, TouchPhase::Stationary);
    EXPECT_EQ(only().deltaPosition, glm::vec2(0, 0));
}

TEST_F(InputTest, ALiftAfterAMoveInTheSameFrameEndsWithThatMove) {
    Input::pointerDown(1, {0, 0});
    Input::beginFrame(kFrame);
    Input::pointerMove(1, {30, 0});
    Input::pointerUp(1, {40, 0});
    Input::beginFrame(kFrame);
    EXPECT_EQ(only().phase, TouchPhase::Ended);
    // The lift's own position counts as movement too: 30 from the move and 10 more up to the lift
    // make 40. It is not held over, since this finger went down in an earlier frame.
    EXPECT_EQ(only().deltaPosition, glm::vec2(40, 0));
}

// The left button is readable in two ways at once, as a button and as a touch under
// kMouseFingerId, and both must change in the same frame. Code written for touch then works with a
// mouse.
TEST_F(InputTest, TheMouseLeftButtonIsOneFinger) {
    Input::mouseButtonDown(MouseButton::Left, {10, 10});
    Input::beginFrame(kFrame);
    ASSERT_NE(Input::findTouch(Input::kMouseFingerId), nullptr);
    EXPECT_TRUE(Input::getMouseButtonDown(MouseButton::Left));
    Input::mouseMove({20, 10});
    Input::beginFrame(kFrame);
    EXPECT_EQ(Input::findTouch(Input::kMouseFingerId)->phase, TouchPhase::Moved);
    EXPECT_TRUE(Input::getMouseButton(MouseButton::Left));
    EXPECT_FALSE(Input::getMouseButtonDown(MouseButton::Left));
    Input::mouseButtonUp(MouseButton::Left, {20, 10});
    Input::beginFrame(kFrame);
    EXPECT_EQ(Input::findTouch(Input::kMouseFingerId)->phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::getMouseButtonUp(MouseButton::Left));
}

TEST_F(InputTest, TheMouseDeltaAddsUpAFramesMotionAndPointerMoves) {
    Input::mouseMove({100, 100});
    Input::beginFrame(kFrame);
    EXPECT_EQ(Input::mouseDelta(), glm::vec2(0, 0)) << "the first position is no motion";
    Input::mouseMove({110, 95});
    Input::mouseMotion({3, -2});
    Input::mouseMotion({1, 1});
    Input::beginFrame(kFrame);
    // The pointer move gives (10,-5) and the two motions add (3,-2) and (1,1), which makes
    // (14,-6).
    EXPECT_EQ(Input::mouseDelta(), glm::vec2(14, -6));
    EXPECT_EQ(Input::mousePosition(), glm::vec2(110, 95)) << "relative motion moves no pointer";
    Input::beginFrame(kFrame);
    EXPECT_EQ(Input::mouseDelta(), glm::vec2(0, 0)) << "each frame its own";
}

TEST_F(InputTest, WhileTheMouseIsCapturedItsLeftButtonIsNoFingerButAFingerFromBeforeStillLifts) {
    Input::mouseButtonDown(MouseButton::Left, {10, 10});  // on a menu, before the capture
    Input::beginFrame(kFrame);
    Input::setRelativeMouseMode(true);
    EXPECT_TRUE(Input::relativeMouseMode());
    // The finger went down before the capture, so its lift must still come through as a touch, or
    // whatever it pressed on the menu would stay pressed.
    Input::mouseButtonUp(MouseButton::Left, {10, 10});
    Input::beginFrame(kFrame);
    ASSERT_NE(Input::findTouch(Input::kMouseFingerId), nullptr);
    EXPECT_EQ(Input::findTouch(Input::kMouseFingerId)->phase, TouchPhase::Ended);
    // Lets the ended touch drop out of the list, so the count of 0 below speaks for the captured
    // click alone.
    Input::beginFrame(kFrame);
    Input::mouseButtonDown(MouseButton::Left, {10, 10});
    Input::beginFrame(kFrame);
    EXPECT_TRUE(Input::getMouseButtonDown(MouseButton::Left));
    EXPECT_EQ(Input::touchCount(), 0) << "a captured click is the game's, not the UI's";
}

TEST_F(InputTest, TheRightMouseButtonIsNoFinger) {
    Input::mouseButtonDown(MouseButton::Right, {10, 10});
    Input::beginFrame(kFrame);
    EXPECT_TRUE(Input::getMouseButton(MouseButton::Right));
    EXPECT_EQ(Input::touchCount(), 0);
}

// In the release frame getKey is already false and only getKeyUp is true, so code that wants to
// act on the release must ask for getKeyUp.
TEST_F(InputTest, AKeyPressIsSeenDownThenUpAcrossTwoFrames) {
    InputInjector::pressKey(Key::Escape);
    Input::beginFrame(kFrame);
    EXPECT_TRUE(Input::getKeyDown(Key::Escape));
    EXPECT_TRUE(Input::getKey(Key::Escape));
    EXPECT_FALSE(Input::getKeyUp(Key::Escape));
    Input::beginFrame(kFrame);
    EXPECT_FALSE(Input::getKeyDown(Key::Escape));
    EXPECT_FALSE(Input::getKey(Key::Escape));
    EXPECT_TRUE(Input::getKeyUp(Key::Escape));
    Input::beginFrame(kFrame);
    EXPECT_FALSE(Input::getKeyUp(Key::Escape));
}

// The second keyDown comes without a keyUp between, as when a system repeats a held key. It must
// not read as a new press, or a held key would trigger its action over and over.
TEST_F(InputTest, AHeldKeyRepeatingDownIsOnePress) {
    Input::keyDown(Key::W);
    Input::beginFrame(kFrame);
    Input::keyDown(Key::W);
    Input::beginFrame(kFrame);
    EXPECT_TRUE(Input::getKey(Key::W));
    EXPECT_FALSE(Input::getKeyDown(Key::W));
}

TEST_F(InputTest, ADragMovesEveryFrameAndLiftsAtTheEnd) {
    InputInjector::drag({0, 0}, {60, 0}, 0.1f);  // six frames of movement
    Input::beginFrame(kFrame);
    EXPECT_EQ(only().phase, TouchPhase::Began);
    EXPECT_EQ(only().position, glm::vec2(0, 0));
    float lastX = 0.0f;
    int movedFrames = 0;
    while (true) {
        Input::beginFrame(kFrame);
        ASSERT_EQ(Input::touchCount(), 1);
        // The position must grow in every frame, the lifting one included, so the lift comes
        // together with the last step and not a frame after it.
        EXPECT_GT(only().position.x, lastX);
        lastX = only().position.x;
        if (only().phase == TouchPhase::Ended) break;
        EXPECT_EQ(only().phase, TouchPhase::Moved);
        // Ends the loop with a failure if the lift never comes.
        ASSERT_LT(++movedFrames, 20);
    }
    EXPECT_FLOAT_EQ(lastX, 60.0f);
    EXPECT_FALSE(InputInjector::busy());
}

// With no time to move in, the finger still gets a frame at its start, then jumps to the end point
// and lifts there in the next.
TEST_F(InputTest, AZeroLengthDragStillTouchesAndLifts) {
    InputInjector::drag({5, 5}, {50, 5}, 0.0f);
    Input::beginFrame(kFrame);
    EXPECT_EQ(only().phase, TouchPhase::Began);
    Input::beginFrame(kFrame);
    EXPECT_EQ(only().phase, TouchPhase::Ended);
    EXPECT_EQ(only().position, glm::vec2(50, 5));
}

TEST_F(InputTest, HeldFingersStayDownForTheDuration) {
    InputInjector::hold({{100, 100}, {300, 100}}, 0.5f);
    Input::beginFrame(kFrame);
    EXPECT_EQ(Input::touchCount(), 2);
    // With the first frame this makes 26 of the 30 frames that half a second takes, so both
    // fingers must still be down.
    for (int frame = 0; frame < 25; ++frame) Input::beginFrame(kFrame);
    ASSERT_EQ(Input::touchCount(), 2);
    for (const Touch& t : Input::touches()) EXPECT_EQ(t.phase, TouchPhase::Stationary);
    EXPECT_TRUE(InputInjector::busy());
    // Up to ten more frames go past the thirtieth. The loop stops in the frame where the injector
    // runs out of work, which is the frame of the lift, while the touches can still be read as
    // ended.
    for (int frame = 0; frame < 10 && InputInjector::busy(); ++frame) Input::beginFrame(kFrame);
    for (const Touch& t : Input::touches()) EXPECT_EQ(t.phase, TouchPhase::Ended);
}

// A cancelled touch gets a phase of its own, so a game can drop the gesture instead of taking it
// for a finished tap. Like a lift, it is listed for one frame.
TEST_F(InputTest, ACancelledTouchReadsCanceledAndIsGoneAfter) {
    Input::pointerDown(3, {1, 1});
    Input::beginFrame(kFrame);
    Input::pointerCancel(3);
    Input::beginFrame(kFrame);
    EXPECT_EQ(only().phase, TouchPhase::Canceled);
    Input::beginFrame(kFrame);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, APressedFingerStaysDownMovesWhenToldAndLiftsOnRelease) {
    const int finger = InputInjector::pressFinger({100, 100});
    Input::beginFrame(kFrame);
    EXPECT_EQ(only().fingerId, finger);
    EXPECT_EQ(only().phase, TouchPhase::Began);
    // Two seconds of frames with nothing queued: a finger pressed without a duration waits for
    // releaseFinger.
    for (int frame = 0; frame < 120; ++frame) Input::beginFrame(kFrame);
    EXPECT_EQ(only().phase, TouchPhase::Stationary) << "no time limit";

    // The move is spread over its three frames, each reading as Moved, and the finger then rests
    // at the target without lifting.
    EXPECT_TRUE(InputInjector::moveFinger(finger, {100, 40}, 0.05f));  // three frames
    for (int frame = 0; frame < 3; ++frame) {
        Input::beginFrame(kFrame);
        EXPECT_EQ(only().phase, TouchPhase::Moved);
    }
    EXPECT_FLOAT_EQ(only().position.y, 40.0f);
    Input::beginFrame(kFrame);
    EXPECT_EQ(only().phase, TouchPhase::Stationary) << "the move is over";

    EXPECT_TRUE(InputInjector::releaseFinger(finger));
    Input::beginFrame(kFrame);
    EXPECT_EQ(only().phase, TouchPhase::Ended);
    EXPECT_EQ(only().position, glm::vec2(100, 40));
    // The id stops being valid in the same frame that reads Ended. Later calls with it return
    // false and change nothing, so a caller can find out from the result that its finger is gone.
    EXPECT_FALSE(InputInjector::fingerDown(finger));
    EXPECT_FALSE(InputInjector::moveFinger(finger, {0, 0}, 0.0f));
    EXPECT_FALSE(InputInjector::releaseFinger(finger));
    EXPECT_FALSE(InputInjector::busy());
}

TEST_F(InputTest, AFingerPressedForAWhileLiftsByItselfWhereverItWasMoved) {
    const int finger = InputInjector::pressFinger({10, 10}, 0.5f);
    Input::beginFrame(kFrame);
    // A move of no time takes effect in the next frame and leaves the half second running, so the
    // finger lifts on schedule from its new place.
    InputInjector::moveFinger(finger, {70, 10}, 0.0f);
    Input::beginFrame(kFrame);
    EXPECT_EQ(only().position, glm::vec2(70, 10));
    // Starts at 1 for the move's frame; the frame that put the finger down is not counted, as no
    // time had passed since the touch. The limit of 100 keeps a finger that never lifts from
    // hanging the test.
    int frames = 1;
    while (InputInjector::fingerDown(finger) && frames < 100) {
        Input::beginFrame(kFrame);
        ++frames;
    }
    EXPECT_NEAR(frames * kFrame, 0.5f, 2.0f * kFrame);
    Input::beginFrame(kFrame);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, AKeyHeldForAWhileIsDownThroughoutAndUpOnce) {
    InputInjector::holdKey(Key::W, 0.5f);
    Input::beginFrame(kFrame);
    EXPECT_TRUE(Input::getKeyDown(Key::W));
    int held = 0;
    // Counts the frames after the press in which the key is held, and stops at the release. The
    // tolerance of two frames accepts about 28 to 32 of them.
    for (int frame = 0; frame < 60 && !Input::getKeyUp(Key::W); ++frame) {
        Input::beginFrame(kFrame);
        held += Input::getKey(Key::W) ? 1 : 0;
        EXPECT_FALSE(Input::getKeyDown(Key::W));
    }
    EXPECT_TRUE(Input::getKeyUp(Key::W));
    EXPECT_NEAR(held * kFrame, 0.5f, 2.0f * kFrame);
    EXPECT_FALSE(InputInjector::busy());
}

// Even with no duration the key is down for one whole frame, as with pressKey.
TEST_F(InputTest, AKeyHeldForNoTimeIsAPress) {
    InputInjector::holdKey(Key::Space, 0.0f);
    Input::beginFrame(kFrame);
    EXPECT_TRUE(Input::getKeyDown(Key::Space));
    Input::beginFrame(kFrame);
    EXPECT_TRUE(Input::getKeyUp(Key::Space));
}

// Five minutes of 1/60 s frames added up in a float come to two frames short: a finger, key or
// button held that long must still let go in the frame its time runs out.
TEST_F(InputTest, HoldsOfMinutesLetGoInTheFrameTheirTimeRunsOut) {
    constexpr int kFrames = 18000;
    // Half a frame short of 300 s, so the end falls between two frames and rounding cannot decide
    // which one it is. After the press, 17999 frames are still too few for 17999.5 frames' worth
    // of time, and the next one goes past it.
    const float seconds = static_cast<float>((kFrames - 0.5) / 60.0);
    const int finger = InputInjector::pressFinger({10, 10}, seconds);
    InputInjector::holdKey(Key::W, seconds);
    InputInjector::holdMouseButton(MouseButton::Right, seconds);
    Input::beginFrame(kFrame);  // all three go down
    // Starts at 1 because the call above was the first frame, so 17999 frames pass here and
    // everything is still held.
    for (int frame = 1; frame < kFrames; ++frame) Input::beginFrame(kFrame);
    EXPECT_TRUE(InputInjector::fingerDown(finger));
    EXPECT_TRUE(Input::getKey(Key::W));
    EXPECT_TRUE(Input::getMouseButton(MouseButton::Right));
    Input::beginFrame(kFrame);
    EXPECT_FALSE(InputInjector::fingerDown(finger));
    EXPECT_TRUE(Input::getKeyUp(Key::W));
    EXPECT_TRUE(Input::getMouseButtonUp(MouseButton::Right));
}

TEST_F(InputTest, TheMouseMovesWhenItsEventIsAppliedAndTheInjectorDrivesItLikeThePlatform) {
    Input::mouseMove({40, 30});
    EXPECT_FALSE(Input::hasMouse()) << "queued, not yet applied";
    Input::beginFrame(kFrame);
    EXPECT_EQ(Input::mousePosition(), glm::vec2(40, 30));

    InputInjector::moveMouse({200, 100});
    // Queued after the move, so the press lands at (200,100) and not at the old position. Zero
    // seconds makes it a click, whose release waits for the next frame.
    InputInjector::holdMouseButton(MouseButton::Left, 0.0f);
    EXPECT_EQ(Input::mousePosition(), glm::vec2(40, 30)) << "the frame under way still reads its own";
    Input::beginFrame(kFrame);
    EXPECT_EQ(Input::mousePosition(), glm::vec2(200, 100));
    EXPECT_TRUE(Input::getMouseButtonDown(MouseButton::Left));
    ASSERT_NE(Input::findTouch(Input::kMouseFingerId), nullptr) << "its finger went down with it";
    EXPECT_EQ(Input::findTouch(Input::kMouseFingerId)->position, glm::vec2(200, 100));
    InputInjector::moveMouse({220, 100});
    Input::beginFrame(kFrame);
    EXPECT_TRUE(Input::getMouseButtonUp(MouseButton::Left));
    EXPECT_EQ(Input::findTouch(Input::kMouseFingerId)->phase, TouchPhase::Ended);
    EXPECT_EQ(Input::findTouch(Input::kMouseFingerId)->position, glm::vec2(220, 100))
        << "up where it was moved";
    EXPECT_FALSE(InputInjector::busy());
}

// A lift that must wait a frame holds back what its own finger does next, and only that: a key
// pressed, or another finger put down, along with a tap is not a frame late for it.
TEST_F(InputTest, AnEventThatWaitsHoldsBackItsOwnSourceAloneAndAppliedEventsSayWhatCameIn) {
    Input::pointerDown(1, {5, 5});
    Input::pointerUp(1, {5, 5});    // waits: the finger touched in this frame
    Input::pointerMove(1, {6, 6});  // waits behind it
    Input::keyDown(Key::A);
    InputInjector::pressKey(Key::B);  // its release waits
    Input::pointerDown(2, {50, 50});
    // Lists the kinds applied by the latest beginFrame, in the order they were applied, so it has
    // to be called anew after each frame.
    const auto kinds = [] {
        std::vector<InputEventKind> out;
        for (const InputEvent& e : Input::appliedEvents()) out.push_back(e.kind);
        return out;
    };
    using K = InputEventKind;
    Input::beginFrame(kFrame);
    // Finger 1's lift and move and the release of B are missing, but finger 2, queued after all of
    // them, is not delayed.
    EXPECT_EQ(kinds(), (std::vector<K>{K::PointerDown, K::KeyDown, K::KeyDown, K::PointerDown}));
    EXPECT_EQ(Input::appliedEvents()[3].id, 2);
    EXPECT_EQ(Input::appliedEvents()[3].position, glm::vec2(50, 50));
    EXPECT_TRUE(Input::getKeyDown(Key::A) && Input::getKeyDown(Key::B));
    EXPECT_EQ(Input::touchCount(), 2);

    Input::pointerMove(2, {60, 50});
    Input::beginFrame(kFrame);
    // The events held over go first, in the order they were queued, and the new move of finger 2
    // comes last. The move of the lifted finger 1 is listed as applied although it changes no
    // touch.
    EXPECT_EQ(kinds(), (std::vector<K>{K::PointerUp, K::PointerMove, K::KeyUp, K::PointerMove}));
    EXPECT_EQ(Input::findTouch(1)->phase, TouchPhase::Ended);
    EXPECT_EQ(Input::findTouch(1)->position, glm::vec2(5, 5)) << "a move after its lift moves nothing";
    EXPECT_EQ(Input::findTouch(2)->phase, TouchPhase::Moved);
    EXPECT_TRUE(Input::getKeyUp(Key::B));
    Input::beginFrame(kFrame);
    EXPECT_TRUE(Input::appliedEvents().empty());
}

// Each engine has its own fingers, keys and injected gestures, reached by naming the engine even
// while another one is current.
TEST(EngineInput, AnEngineNamedReadsAndAdvancesItsOwnInputWhicheverIsCurrent) {
    Engine a;
    Engine b;
    Input::of(a).keyDown(Key::Space);
    {
        // InputInjector's static calls act on the current engine, so a is made current just for
        // this press. The scope has to end before b takes over below.
        const Engine::CurrentScope onA(a);
        InputInjector::pressFinger({10, 20}, 0.05f);
    }
    const Engine::CurrentScope onB(b);
    Input::of(a).beginFrame(kFrame);
    EXPECT_TRUE(Input::of(a).getKeyDown(Key::Space));
    EXPECT_EQ(Input::of(a).touchCount(), 1);
    EXPECT_FALSE(Input::getKey(Key::Space)) << "the current engine, b, was never pressed";
    EXPECT_EQ(Input::touchCount(), 0);

    // a's own gesture runs out as a's frames pass, though b is the current engine.
    Input::of(a).beginFrame(0.1f);
    // That one step of 0.1 s is longer than the 0.05 s press, so the finger lifts within it. The
    // timer follows the seconds given to a's beginFrame, not a count of frames.
    ASSERT_EQ(Input::of(a).touchCount(), 1);
    EXPECT_EQ(Input::of(a).touches().front().phase, TouchPhase::Ended);
}

}  // namespace
}  // namespace rg
