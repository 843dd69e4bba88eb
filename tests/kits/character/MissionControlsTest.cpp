// The mission's controls end to end: an input script's fingers and keys on the stick, the aim pad
// and the buttons walk, turn, zoom and fire; the mouse does the same on desktop.
#include "kits/character/MissionControls.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputScriptPlayer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VirtualStick.h"
#include "kits/character/PlayerInput.h"
#include "tests/kits/character/ShootingRange.h"

namespace rg {
namespace {

// The shooting range with the controls on a canvas, and a target 30 ahead.
class MissionControlsTest : public ShootingRange {
  protected:
    // The screen size is set before the interface is built because the scripts and mouse moves
    // below use fixed pixel positions that assume 1920 by 1080.
    MissionControlsTest() {
        Screen::setSize(1920, 1080);
        installUi(run.engine());
        target = &addTarget("Target", "body", 30.0f);
        GameObject& canvas = createCanvas("Canvas");
        controls = addMissionControls(canvas, *motor, *rifle);
        run.step();
    }
    // Some tests drop the returned pointer and their script still plays, so attaching is enough to
    // keep it going; hold on to the result only to read its errors. A script's times count from
    // the start of the run, not from this call.
    std::shared_ptr<InputScriptPlayer> play(std::string_view script) {
        auto player = InputScriptPlayer::fromText(script, "mission.script");
        player->attach(run.engine());
        return player;
    }
    // In window pixels, the same space the mouse calls take, so a test can click a control without
    // knowing the layout.
    glm::vec2 centreOf(const char* path) { return rectTransformOf(*run.find(path))->windowCenter(); }

    CharacterHealth* target;
    MissionControls controls;
};

TEST_F(MissionControlsTest, TheButtonsAreFoundByTheirNames) {
    // The scripts reach the controls through these same paths, so renaming an object breaks them
    // as well as this test.
    EXPECT_EQ(controls.shoot, run.find("Canvas/Controls/ButtonShoot")->getComponent<Button>());
    EXPECT_EQ(controls.zoom, run.find("Canvas/Controls/ButtonZoom")->getComponent<Button>());
    EXPECT_EQ(controls.panel, run.find("Canvas/Controls"));
}

TEST_F(MissionControlsTest, AScriptWalksWithTheStickFiresAndZooms) {
    auto script = play(
        "0.2 press left \"Canvas/Controls/Stick\"\n"
        "0.3 move left 380,670 0.1\n"  // a push straight up the screen: ahead
        "1.3 release left\n"
        "1.5 tap \"Canvas/Controls/ButtonShoot\"\n"
        "1.7 tap \"Canvas/Controls/ButtonZoom\"\n");
    // About 0.9 seconds in, the thumb is still down and has been pushed 100 pixels, which the
    // stick reports as a share of its radius. The script is timed in real seconds, hence the time
    // base.
    run.advanceSeconds(0.9, TimeBase::Real);
    EXPECT_NEAR(controls.stick->value().y, 100.0f / controls.stick->radius, 0.01f);
    EXPECT_GT(motor->moveInput().y, 0.8f);
    EXPECT_GT(player->transform().position().z, 0.5f) << "walking ahead";
    // This passes the release at 1.3 but stops short of the tap at 1.5, so the distance covers
    // about one second of walking, from the push at 0.3 to the release.
    run.advanceSeconds(0.5, TimeBase::Real);
    EXPECT_EQ(motor->moveInput(), glm::vec2(0.0f)) << "the thumb lifted";
    const float walked = player->transform().position().z;
    EXPECT_NEAR(walked, motor->walkSpeed * 0.909f * 1.0f, 0.4f);

    run.advanceSeconds(0.3, TimeBase::Real);
    EXPECT_EQ(shotsCounted, 1);
    EXPECT_EQ(rifle->feedback().lastResult, ShotResult::Body);
    EXPECT_LT(target->health(), 1000.0f);
    run.advanceSeconds(0.3, TimeBase::Real);
    EXPECT_TRUE(rifle->scoped());
    EXPECT_TRUE(motor->aiming());
    // GoogleTest builds the streamed message only when the check fails, so front() is not called
    // on the empty list of a script that went well.
    EXPECT_FALSE(script->failed()) << script->errors().front();
}

TEST_F(MissionControlsTest, DraggingThePadTurnsTheAimLessThroughTheScope) {
    // The finger goes 100 pixels right and 100 up, as y shrinks towards the top of the screen.
    // Both must raise their angle, so the vertical movement is negated on its way to the pitch.
    play("0.1 drag 1500,500 1600,400 0.2\n");
    run.advanceSeconds(0.6, TimeBase::Real);
    const float yaw = motor->aimYaw(), pitch = motor->aimPitch();
    EXPECT_NEAR(yaw, 100.0f * controls.input->padDegreesPerPixel, 0.05f);
    EXPECT_NEAR(pitch, 100.0f * controls.input->padDegreesPerPixel, 0.05f) << "up the screen looks up";

    rifle->setScoped(true);
    // The script starts at 0.8 because about 0.6 seconds have already run. The same 100 pixels now
    // turn the aim by the pad's rate divided by the zoom, which keeps aiming fine through the
    // scope.
    play("0.8 drag 1500,500 1600,500 0.2\n");
    run.advanceSeconds(0.6, TimeBase::Real);
    EXPECT_NEAR(motor->aimYaw() - yaw, 100.0f * controls.input->padDegreesPerPixel / rifle->spec().zoom,
                0.05f);
}

TEST_F(MissionControlsTest, HeldKeysWalkAndHidingTheControlsStandsThePlayerStill) {
    play("0.1 key D 5\n");
    run.advanceSeconds(1.0, TimeBase::Real);
    EXPECT_EQ(motor->moveInput(), glm::vec2(1.0f, 0.0f));
    EXPECT_GT(player->transform().position().x, 1.0f);
    // The key is held until about 5.1 seconds and so is still down here. Hiding the panel must
    // clear the motor's input at once, before another frame runs, and the held key must not start
    // the walk again during the second that follows.
    controls.panel->setActive(false);
    EXPECT_EQ(motor->moveInput(), glm::vec2(0.0f));
    const glm::vec3 stood = player->transform().position();
    run.advanceSeconds(1.0, TimeBase::Real);
    EXPECT_EQ(player->transform().position(), stood);
}

TEST_F(MissionControlsTest, TheMouseFiresOnTheViewZoomsWithTheRightButtonAndDoesNotFireTwiceOnAButton) {
    const glm::vec2 view(900, 300);
    Input::mouseMove(view);
    // The press and the release below get a frame each, so that the input is seen going down
    // before it comes up.
    run.step(2);
    Input::mouseButtonDown(MouseButton::Left, view);
    run.step();
    Input::mouseButtonUp(MouseButton::Left, view);
    run.step();
    EXPECT_EQ(shotsCounted, 1);

    Input::mouseButtonDown(MouseButton::Right, view);
    run.step();
    Input::mouseButtonUp(MouseButton::Right, view);
    run.step();
    // Still scoped after the release, so a right click switches the scope on and does not merely
    // hold it.
    EXPECT_TRUE(rifle->scoped());

    run.advanceSeconds(1.5);  // the bolt is worked
    const glm::vec2 button = centreOf("Canvas/Controls/ButtonShoot");
    Input::mouseMove(button);
    run.step();
    // This press could fire twice, once as a click on the view and once through the button.
    // Starting from 1 shot, the total must be 2 and not 3.
    Input::mouseButtonDown(MouseButton::Left, button);
    run.step();
    Input::mouseButtonUp(MouseButton::Left, button);
    run.step(2);
    EXPECT_EQ(shotsCounted, 2) << "the button's click alone";
}

TEST_F(MissionControlsTest, MovingTheMouseTurnsTheAim) {
    // The first move sets where the mouse is and must not turn the aim itself. The second supplies
    // the difference, 100 pixels right and 50 up, and no button needs to be held.
    Input::mouseMove({900, 500});
    run.step();
    Input::mouseMove({1000, 450});
    run.step();
    EXPECT_NEAR(motor->aimYaw(), 100.0f * controls.input->mouseDegreesPerPixel, 1e-3f);
    EXPECT_NEAR(motor->aimPitch(), 50.0f * controls.input->mouseDegreesPerPixel, 1e-3f);
}

}  // namespace
}  // namespace rg
