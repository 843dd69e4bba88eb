// The orbit camera: what its buttons and held keys ask for, within the tilt's and the zoom's
// limits; how the camera eases there; how the rig is posed; following a target.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Lifetime.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "game/audio/LevelOrbitCamera.h"

namespace rg {
namespace {

// Orbit/Pivot/Tilt/Camera, the orbit's default values.
class OrbitCamera : public ::testing::Test {
  protected:
    void SetUp() override {
        // Without the input system the keys pressed by hold() would not reach the orbit.
        installInput(run.engine());
        run.registerScene("Viewer", 0, [](Scene&) {
            GameObject& rig = createGameObject("Orbit");
            GameObject& pivot = createGameObject("Pivot", &rig.transform());
            GameObject& tilt = createGameObject("Tilt", &pivot.transform());
            GameObject& camera = createGameObject("Camera", &tilt.transform());
            LevelOrbitCamera& orbit = rig.addComponent<LevelOrbitCamera>();
            // The three parts share the work: the pivot takes the turn, the tilt below it the
            // angle up or down, and the camera at the end the distance.
            orbit.ViewCameraTargetTransform = pivot.transform();
            orbit.ViewCameraHeightTransform = tilt.transform();
            orbit.ViewCameraTransform = camera.transform();
            createGameObject("Target").transform().setPosition({10.0f, 0.0f, 0.0f});
        });
        run.loadScene("Viewer");
    }
    LevelOrbitCamera& orbit() { return *run.find("Orbit")->getComponent<LevelOrbitCamera>(); }
    Transform& part(const char* path) { return run.find(path)->transform(); }
    // Holds a key for the given time; the last step lets the release through, so that the next
    // hold() starts with no key down.
    void hold(Key key, double seconds) {
        Input::keyDown(key);
        run.advanceSeconds(seconds);
        Input::keyUp(key);
        run.step();
    }

    HeadlessRunner run;
};

TEST_F(OrbitCamera, ButtonsStepWhatIsAskedForWithinTheTiltAndZoomLimits) {
    // One press of a button: the three wanted values before it and those expected after. No frame
    // runs, so only what is asked for changes, not the camera.
    struct Case {
        const char* press;
        void (LevelOrbitCamera::*button)();
        float yaw, tilt, distance;  // wanted before
        float wantedYaw, wantedTilt, wantedDistance;
    };
    // A turn is 6 degrees and a zoom step 2.8, a tenth of 28: 20 - 2.8 = 17.2, 10 - 2.8 = 7.2 is
    // held at 8, and 26 + 2.8 = 28.8 at 28. The tilt keeps to -75 to 75, so -76 becomes -75, while
    // the turn isn't wrapped and 358 goes on to 364. Reset asks for 45, -45 and 16, which differs
    // from the 15, -45 and 8 of a new orbit.
    const Case cases[] = {
        {"zoom in from 10 stops at the nearest", &LevelOrbitCamera::ZoomCameraIn, 15, -45, 10, 15, -45, 8},
        {"zoom in a tenth of the farthest", &LevelOrbitCamera::ZoomCameraIn, 15, -45, 20, 15, -45, 17.2f},
        {"zoom out stops at the farthest", &LevelOrbitCamera::ZoomCameraOut, 15, -45, 26, 15, -45, 28},
        {"up stops at -75", &LevelOrbitCamera::RotateCameraUp, 15, -70, 8, 15, -75, 8},
        {"down six degrees", &LevelOrbitCamera::RotateCameraDown, 15, -45, 8, 15, -39, 8},
        {"down stops at 75", &LevelOrbitCamera::RotateCameraDown, 15, 72, 8, 15, 75, 8},
        {"counter-clockwise, unbounded", &LevelOrbitCamera::RotateCameraCounterClockwise, 358, -45, 8, 364, -45, 8},
        {"clockwise", &LevelOrbitCamera::RotateCameraClockwise, 15, -45, 8, 9, -45, 8},
        {"reset", &LevelOrbitCamera::ResetViewCameraToDefaults, 300, 60, 28, 45, -45, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press);
        LevelOrbitCamera& o = orbit();
        // All three values are set for each case, as the same orbit serves them all and keeps what
        // the last press left.
        o.DesiredCameraTargetRotationY = c.yaw;
        o.DesiredCameraRotationX = c.tilt;
        o.DesiredCameraZoomDistance = c.distance;
        (o.*c.button)();
        EXPECT_FLOAT_EQ(o.DesiredCameraTargetRotationY, c.wantedYaw);
        EXPECT_FLOAT_EQ(o.DesiredCameraRotationX, c.wantedTilt);
        EXPECT_NEAR(o.DesiredCameraZoomDistance, c.wantedDistance, 1e-4f);
    }
}

TEST_F(OrbitCamera, HeldKeysAskForTheirSpeedEachSecondAndTheCameraFollowsGradually) {
    // The tilt starts at -45, and half a second at 60 degrees a second brings it to -15. The next
    // 1.6 s would add 96 and reach 81, so the limit of 75 holds it.
    hold(Key::S, 0.5);
    EXPECT_NEAR(orbit().DesiredCameraRotationX, -15.0f, 0.6f) << "60 degrees a second";
    hold(Key::S, 1.6);
    EXPECT_FLOAT_EQ(orbit().DesiredCameraRotationX, 75.0f) << "held long, it stops at the limit";
    EXPECT_LT(orbit().ViewCameraRotationX, 60.0f) << "the camera is still on its way";
    // The camera closes a share of the remaining gap each frame, so it nears 75 without a fixed
    // arrival time; eight seconds leave far less than half a degree.
    run.advanceSeconds(8.0);
    EXPECT_NEAR(orbit().ViewCameraRotationX, 75.0f, 0.5f);

    // Keys zoom at 30 a second: from 8 a full second would reach 38 and stops at 28, then 0.2 s of
    // E takes off 6 and gives 22.
    hold(Key::Q, 1.0);
    EXPECT_FLOAT_EQ(orbit().DesiredCameraZoomDistance, 28.0f);
    hold(Key::E, 0.2);
    EXPECT_NEAR(orbit().DesiredCameraZoomDistance, 22.0f, 0.6f);
    const float yaw = orbit().DesiredCameraTargetRotationY;
    hold(Key::A, 1.0);
    EXPECT_NEAR(orbit().DesiredCameraTargetRotationY, yaw + 60.0f, 1.1f);
    // Two seconds back undo the 60 gained with A and go 60 further, hence yaw - 60 against the
    // value taken before both.
    hold(Key::D, 2.0);
    EXPECT_NEAR(orbit().DesiredCameraTargetRotationY, yaw - 60.0f, 2.1f);
}

TEST_F(OrbitCamera, EachFrameClosesTheFrameTimesShareOfTheGapAndHalfThatForTheDistance) {
    LevelOrbitCamera& o = orbit();
    // A new orbit's view stands at a turn of 15 and a tilt of -45, which gives the gaps noted
    // here.
    o.DesiredCameraTargetRotationY = 75.0f;  // 60 to go
    o.DesiredCameraRotationX = -15.0f;       // 30 to go
    run.step();
    const float dt = HeadlessRunner::frameSeconds;
    EXPECT_NEAR(o.ViewCameraTargetRotationY, 15.0f + 60.0f * dt, 1e-4f);
    EXPECT_NEAR(o.ViewCameraRotationX, -45.0f + 30.0f * dt, 1e-4f);
    // The view's distance starts at 3 and 8 is asked for, a gap of 5; it closes at half the rate
    // of the two angles.
    EXPECT_NEAR(o.ViewCameraZoomDistance, 3.0f + 5.0f * dt * 0.5f, 1e-4f);
}

TEST_F(OrbitCamera, TheRigTurnsTiltsAndHoldsTheCameraOutAtItsDistanceFacingThePivot) {
    LevelOrbitCamera& o = orbit();
    // Setting the view and the wanted value alike leaves no gap to ease, so the one step only
    // poses the rig and the numbers below are exact.
    o.ViewCameraTargetRotationY = o.DesiredCameraTargetRotationY = 30.0f;
    o.ViewCameraRotationX = o.DesiredCameraRotationX = -40.0f;
    o.ViewCameraZoomDistance = o.DesiredCameraZoomDistance = 12.0f;
    run.step();
    EXPECT_NEAR(part("Orbit/Pivot").eulerAngles().y, 30.0f, 0.01f);
    // Euler angles read back from 0 to 360, so a tilt of -40 comes out as 320.
    EXPECT_NEAR(part("Orbit/Pivot/Tilt").localEulerAngles().x, 320.0f, 0.01f);
    Transform& camera = part("Orbit/Pivot/Tilt/Camera");
    EXPECT_FLOAT_EQ(camera.localPosition().z, 12.0f);
    const glm::vec3 toPivot = glm::normalize(part("Orbit/Pivot").position() - camera.position());
    // The dot product of two unit vectors is 1 only when they point the same way, so this checks
    // that the camera looks straight at the pivot.
    EXPECT_NEAR(glm::dot(camera.forward(), toPivot), 1.0f, 1e-4f);
    EXPECT_GT(camera.position().y, 7.0f) << "tilted up, it looks down: 12 x sin 40 above the pivot";
}

TEST_F(OrbitCamera, LockedToATargetTheRigClosesTheTrackingSpeedsShareOfTheGapEachSecond) {
    LevelOrbitCamera& o = orbit();
    o.TargetTransform = run.find("Target")->transform();
    // A target alone must not move the rig; these ten frames come before the lock is set.
    run.step(10);
    EXPECT_EQ(part("Orbit").position(), glm::vec3(0.0f)) << "not locked: it stays";
    o.LockToTargetTransform = true;
    run.step();
    // One frame covers the gap of 10 times the tracking speed of 2 times the frame's seconds. The
    // gap shrinks with it, so five seconds leave almost nothing of it.
    EXPECT_NEAR(part("Orbit").position().x, 10.0f * 2.0f * HeadlessRunner::frameSeconds, 1e-4f);
    run.advanceSeconds(5.0);
    EXPECT_NEAR(part("Orbit").position().x, 10.0f, 0.01f);
}

}  // namespace
}  // namespace rg
