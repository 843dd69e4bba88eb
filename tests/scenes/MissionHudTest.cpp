// The mission's HUD as a player reads it: the player's own shots, figures that stop at the end
// and a HUD that steps aside for the menus, the train's bar that empties only when the next
// bite fails the mission, the objective line, the arrows at threats out of view, the hints that
// come once per save, and the kill confirmed and replayed.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TapObject.h"
#include "engine/ui/Text.h"
#include "game/control/GlobalGameController.h"
#include "game/control/MissionOptions.h"
#include "game/mission/DinoAI.h"
#include "game/mission/GameManager.h"
#include "game/mission/KillCam.h"
#include "game/mission/Level.h"
#include "game/mission/MissionHints.h"
#include "game/mission/ShotMarker.h"
#include "game/mission/ThreatArrows.h"
#include "game/world/Palette.h"
#include "kits/character/CharacterEvents.h"
#include "kits/character/CharacterHealth.h"
#include "kits/character/CharacterMotor.h"
#include "kits/character/EnemyRifle.h"
#include "kits/character/SniperRifle.h"
#include "tests/scenes/MissionSceneFixture.h"

namespace rg {
namespace {

// kHud is built from kCanvas, so it has to stay below it.
const std::string kCanvas = "DinoIsland/Canvas/";
const std::string kHud = kCanvas + "HUD/";

// Adds what the tests need to play the sniper: the mission's objects, aiming, shooting and a way
// to silence the enemies. The objects are looked up anew on each call, so the helpers still work
// after a test has loaded the mission again.
class MissionHud : public MissionSceneFixture {
  protected:
    SniperRifle& rifle() { return *object("DinoIsland/Player").getComponent<SniperRifle>(); }
    CharacterMotor& motor() { return *object("DinoIsland/Player").getComponent<CharacterMotor>(); }
    // Needs at least one poacher in the level's list, so it must not be called once a test has
    // cleared that list.
    GameObject& poacher() { return *level().allCurrentLevelEnemies.front(); }
    std::vector<DinoAI*> dinosaurs() { return findObjectsOfType<DinoAI>(); }

    // Turns the sniper to look at a point, as a thumb on the aim pad would.
    void aimAt(glm::vec3 at) {
        // Measured from the camera, not the player's feet, because the shot has to follow the line
        // of sight.
        const glm::vec3 to = at - object("DinoIsland/Player Camera").transform().position();
        // Turn first, then height, both in degrees. A turn of 0 looks along +z, and a point at
        // (10, 0, 10) from the eye gives 45. The height is taken against the level distance, so
        // (0, -3, 4) gives about -37, which is downwards.
        motor().setAim(glm::degrees(std::atan2(to.x, to.z)),
                       glm::degrees(std::atan2(to.y, glm::length(glm::vec2(to.x, to.z)))));
    }
    // Aims at the poacher's chest and fires whenever the rifle is ready, until it is down.
    bool shootThePoacher() {
        CharacterHealth& health = *poacher().getComponent<CharacterHealth>();
        // False when the poacher still stands after 40 seconds. The aim is set afresh at every
        // check, so it follows a poacher that moves and undoes any turn of the view since the last
        // shot.
        return runUntil(40.0, [&] {
            if (health.isDead()) return true;
            aimAt(poacher().transform().position() + glm::vec3(0.0f, 1.3f, 0.0f));
            // Goes through the on-screen button and only when the rifle can fire, so the shots
            // take the same path as a player's.
            if (rifle().canFire()) tapObject(kCanvas + "Controls/ButtonShoot");
            return health.isDead();
        });
    }
    // Keeps the dinosaurs away: the spawners and the poachers stop.
    void stopTheEnemies() { level().EnemyManager->setActive(false); }
};

TEST_F(MissionHud, ShotsCountThePlayersShotsAloneAndStayAtZeroWhenThePlayerNeverFires) {
    playMission();
    readTheBriefing();
    int everyGun = 0;
    // This event reports the guns of both sides. The player does not fire here, so a count of 2
    // proves that others' shots pass through it while the HUD's figure stays at 0.
    CharacterEvents::of(run().engine()).shotFired.add([&] { ++everyGun; });
    ASSERT_TRUE(runUntil(30.0, [&] { return everyGun >= 2; })) << "the poacher shoots at the sniper";
    run().step();
    EXPECT_EQ(textAt(kHud + "Score/Shots/Value"), "0");
    // Ends the mission as lost, after which the figures are read from the fail menu.
    game().LevelEndEvent(false);
    run().step();
    EXPECT_EQ(textAt(kCanvas + "Fail Menu/Panel/Figures/Shots/Value"), "0");
}

// Covers the HUD in three states: hidden by the pause, back after Resume, and hidden for good with
// its figures frozen once the mission is over.
TEST_F(MissionHud, TheHudStepsAsideForThePauseAndEndMenusAndStopsCountingAtTheEnd) {
    playMission();
    readTheBriefing();
    tap(kHud + "Pause");
    run().step();
    EXPECT_FALSE(object(kCanvas + "HUD").activeSelf()) << "nothing of the HUD over the pause menu";
    tap(kCanvas + "Pause Menu/Panel/Resume");
    run().step();
    EXPECT_TRUE(object(kCanvas + "HUD").activeSelf());

    for (int shot = 0; shot < 2; ++shot) {
        // The rifle is not ready again at once after a shot; without the wait the second tap could
        // come too early and the count would stay at 1.
        ASSERT_TRUE(runUntil(5.0, [&] { return rifle().canFire(); }));
        tap(kCanvas + "Controls/ButtonShoot");
    }
    run().step();
    EXPECT_EQ(textAt(kHud + "Score/Shots/Value"), "2");
    game().LevelEndEvent(false);
    run().step();
    EXPECT_FALSE(object(kCanvas + "HUD").activeSelf()) << "nothing of the HUD over the end menu";
    EXPECT_EQ(textAt(kCanvas + "Fail Menu/Panel/Figures/Shots/Value"), "2");

    // Whatever happens under the end menu, the figures are the mission's.
    ASSERT_TRUE(runUntil(5.0, [&] { return rifle().canFire(); }));
    // Fired on the rifle itself, as the menu is now in front. The shot really happens, yet both
    // the counter and the label have to stay at 2.
    rifle().fire();
    run().step(3);
    EXPECT_EQ(game().totalBulletsFired, 2);
    EXPECT_EQ(textAt(kHud + "Score/Shots/Value"), "2");
    EXPECT_FALSE(object(kCanvas + "HUD").activeSelf());
}

// The sizes cover bites that divide 100 evenly, ones that do not, one that takes it all and one
// that takes more than all. In each case the player must see an empty bar before the fatal bite,
// and never earlier than the one just before it.
TEST_F(MissionHud, TheTrainBarReadsEmptyExactlyWhenTheNextBiteFailsTheMission) {
    for (const float bite : {4.0f, 3.0f, 7.0f, 30.0f, 100.0f, 150.0f}) {
        SCOPED_TRACE(bite);
        // A new mission for each size, since the last pass ended in failure with the train's
        // health used up.
        playMission();
        readTheBriefing();
        // From here the only bites are the calls below, so the count is exact.
        stopTheEnemies();
        level().damageAmount = bite;
        const Image& fill = *object(kHud + "Train/Damage Bar/Fill").getComponent<Image>();
        int bites = 0;
        // The limit of 200 only keeps a mission that never fails from hanging the test; the
        // smallest bite here, 3, needs 35.
        while (!game().LevelEnd && bites < 200) {
            run().step();
            // Read before the bite and compared after it: the bar has to foretell what the coming
            // bite does.
            const bool empty = textAt(kHud + "Train/Percent") == "0%";
            EXPECT_EQ(empty, fill.fillAmount() == 0.0f) << "the label and the bar agree";
            game().DamagTaking();
            ++bites;
            ASSERT_EQ(empty, game().LevelEnd) << "bite " << bites;
        }
        // Bites of 30 need ceil(3.33) = 4 to empty the bar, and the fifth fails the mission. For
        // 100 and for 150 it is one to empty and a second to fail.
        const int expected = static_cast<int>(std::ceil(100.0f / bite)) + 1;
        EXPECT_EQ(bites, expected) << "every bite the bar showed, then the one that fails";
    }
}

TEST_F(MissionHud, TheObjectiveLineFollowsTheLevel) {
    playMission();
    readTheBriefing();
    run().step();
    const std::string line = kHud + "Objective/Text";
    EXPECT_EQ(textAt(line), "Down the poachers 0/1");

    HitRecord shot;
    // Far more than a poacher can take, so a single hit brings it down with no aiming involved.
    shot.damage = 10000.0f;
    poacher().getComponent<CharacterHealth>()->takeHit(shot);
    run().step();
    EXPECT_EQ(textAt(line), "Stand on the pad");

    // Puts the sniper straight on the pad. The line then gains a percentage, which is what the
    // next wait looks for.
    object("DinoIsland/Player").transform().setPosition(level().endPoint->position());
    ASSERT_TRUE(runUntil(1.0, [&] { return textAt(line) != "Stand on the pad"; }));
    EXPECT_TRUE(textAt(line).starts_with("Stand on the pad ")) << textAt(line);
    advance(2.0);
    const std::string later = textAt(line);
    ASSERT_TRUE(later.ends_with("%")) << later;
    // Cuts off the words before the figure; stoi stops at the percent sign, so "Stand on the pad
    // 40%" gives 40.
    const int percent = std::stoi(later.substr(std::string("Stand on the pad ").size()));
    // Wide limits: they show that two seconds on the pad have counted but not completed it,
    // without tying the test to an exact time.
    EXPECT_GT(percent, 20);
    EXPECT_LT(percent, 100);

    // A level without poachers is won by outlasting its waves.
    level().allCurrentLevelEnemies.clear();
    // The list was emptied last on purpose, as poacher() cannot be used after that. The line must
    // now count waves.
    run().step();
    EXPECT_EQ(textAt(line), "Outlast the waves 0/2");
}

TEST_F(MissionHud, AnArrowInTheDangerColourPointsAtARaptorBitingTheTrainOutOfView) {
    playMission();
    readTheBriefing();
    DinoAI* biter = nullptr;
    // Waits for a raptor that is actually biting, not just present, because the arrow's danger
    // colour depends on it.
    ASSERT_TRUE(runUntil(60.0, [&] {
        for (DinoAI* dino : dinosaurs())
            if (dino->isAttacking()) biter = dino;
        return biter != nullptr;
    })) << "a raptor reaches the train";
    // Look the other way.
    const glm::vec3 eye = object("DinoIsland/Player Camera").transform().position();
    // The biter's position mirrored through the eye, which puts it exactly behind the view. With
    // the eye at (0, 5, 0) and the biter at (0, 0, 10), the sniper looks towards (0, 10, -10).
    aimAt(eye + (eye - biter->transform().position()));
    run().step(2);
    // Two steps have passed since it was found; had it stopped biting, the checks on colour and
    // flag below would mean nothing.
    ASSERT_TRUE(biter->isAttacking());

    const ThreatArrows& arrows = *object(kHud + "Threat Arrows").getComponent<ThreatArrows>();
    const ThreatArrow* pointing = nullptr;
    for (const Ref<ThreatArrow>& arrow : arrows.arrows) {
        // Other enemies may have arrows of their own, so the right one is picked by its target.
        // The line after it holds for each arrow in the set: it is on exactly when it has a
        // target.
        if (arrow->gameObject().activeSelf() && arrow->target.get() == &biter->gameObject()) pointing = arrow.get();
        EXPECT_EQ(arrow->gameObject().activeSelf(), static_cast<bool>(arrow->target)) << "idle arrows are off";
    }
    ASSERT_NE(pointing, nullptr) << arrows.describe();
    EXPECT_TRUE(pointing->bites);
    EXPECT_NE(pointing->describe().find("bites=true"), std::string::npos);
    EXPECT_EQ(pointing->getComponent<Image>()->color(), palette::dangerRed);

    // On the edge, turned to point along the line from the screen's centre.
    const RectTransform& rect = *pointing->getComponent<RectTransform>();
    // Measured from the centre of the screen, so half the area less the inset is the furthest an
    // arrow can go on each axis. One axis at its limit is enough: that is an edge, and both at
    // once is a corner.
    const glm::vec2 at = rect.anchoredPosition();
    const glm::vec2 half = object(kHud + "Threat Arrows").getComponent<RectTransform>()->size() * 0.5f;
    const glm::vec2 reach = half - glm::vec2(ThreatArrows::kInset);
    EXPECT_TRUE(std::abs(std::abs(at.x) - reach.x) < 0.5f || std::abs(std::abs(at.y) - reach.y) < 0.5f) << at.x
                                                                                                         << "," << at.y;
    // An angle of 0 points right and 90 points up, the same convention as atan2(y, x) of the
    // position.
    EXPECT_NEAR(pointing->transform().localEulerAngles().z, glm::degrees(std::atan2(at.y, at.x)), 0.5f);
}

TEST_F(MissionHud, APoachersShotIsMarkedOnTheEdgeTowardsItForAMoment) {
    playMission();
    readTheBriefing();
    const std::string marker = kHud + "Shot Marker";
    bool fired = false;
    // Listens to the poacher's own rifle, so the test knows the very step in which the shot was
    // made and can look for the marker in the next.
    poacher().getComponent<EnemyRifle>()->onShot().add([&](const ShotOutcome&) { fired = true; });
    ASSERT_TRUE(runUntil(30.0, [&] { return fired; })) << "the poacher shoots at the sniper";
    run().step();
    ASSERT_TRUE(object(marker).activeSelf());
    const glm::vec2 at = object(marker).getComponent<RectTransform>()->anchoredPosition();
    const glm::vec2 reach = object(kCanvas + "HUD").getComponent<RectTransform>()->size() * 0.5f -
                            glm::vec2(ShotMarker::kInset);
    EXPECT_TRUE(std::abs(std::abs(at.x) - reach.x) < 0.5f || std::abs(std::abs(at.y) - reach.y) < 0.5f);
    // Towards the shooter: the same side of the screen's centre as the poacher is of the view.
    const Camera& eye = *Camera::main();
    const glm::vec3 seen = eye.worldToScreenPoint(poacher().transform().position(), {1920.0f, 1080.0f});
    // The side is compared only where it is clear: a point behind the camera projects mirrored,
    // and one within 100 pixels of the centre at 960 may fall on either side.
    if (seen.z > 0.0f && std::abs(seen.x - 960.0f) > 100.0f) {
        EXPECT_EQ(at.x > 0.0f, seen.x > 960.0f);
    }

    fired = false;
    // Another shot would light the marker again, so the wait ends on either event, and the marker
    // is required to be gone only if no new shot came.
    ASSERT_TRUE(runUntil(ShotMarker::kSeconds + 0.2, [&] { return !object(marker).activeSelf() || fired; }));
    if (!fired) {
        EXPECT_FALSE(object(marker).activeSelf()) << "gone after its moment";
    }
}

TEST_F(MissionHud, EachHintShowsOncePerSaveAndOnlyInTheFirstMissions) {
    playMission();
    readTheBriefing();
    const std::string hint = kHud + "Hint";
    // The first dinosaur is the occasion for the first hint in the list.
    ASSERT_TRUE(runUntil(20.0, [&] { return !dinosaurs().empty(); }));
    run().step();
    ASSERT_TRUE(object(hint).activeSelf());
    EXPECT_EQ(textAt(hint + "/Text"), MissionHints::hints()[0].text);
    // The hint is remembered under its own key in the settings, which is what keeps it from coming
    // a second time.
    EXPECT_EQ(Settings::instance().getInt("hintDinosaur"), 1);

    // The same save plays mission 1 again: the dinosaurs come, the hint does not.
    const auto playUntilTheFirstDinosaur = [&](const char* mission) {
        // The mission has to be chosen before the scene is loaded, as loading is what starts it.
        GlobalGameController::Instance().setThisLevel(mission);
        ASSERT_TRUE(SceneManager::loadScene("DinoIsland"));
        run().step(2);
        readTheBriefing();
        ASSERT_TRUE(runUntil(20.0, [&] { return !dinosaurs().empty(); }));
        run().step();
    };
    playUntilTheFirstDinosaur("1-standard-1");
    EXPECT_FALSE(object(hint).activeSelf());

    // Past the first missions, nothing new is hinted.
    Settings::instance().deleteKey("hintDinosaur");
    // With the key deleted the hint counts as unseen, so only the mission's number can hold it
    // back. The key must also stay unset, or a hint that was never shown would be marked as read.
    playUntilTheFirstDinosaur("1-standard-4");
    EXPECT_FALSE(object(hint).activeSelf());
    EXPECT_FALSE(Settings::instance().hasKey("hintDinosaur"));
}

TEST_F(MissionHud, TheLastPoacherDownIsConfirmedAndReplayedUntilATapSkipsIt) {
    playMission();
    readTheBriefing();
    ASSERT_TRUE(shootThePoacher());
    run().step();
    const std::string pop = textAt(kHud + "Kill Pop");
    EXPECT_TRUE(object(kHud + "Kill Pop").activeSelf());
    EXPECT_TRUE(pop == "+kill" || pop == "HEADSHOT") << pop;
    // Either text will do, but it has to agree with what the rifle recorded for its last shot.
    EXPECT_EQ(pop == "HEADSHOT", rifle().feedback().lastResult == ShotResult::Head);

    const KillCam& killCam = *object("DinoIsland/Kill Cam").getComponent<KillCam>();
    run().step();
    ASSERT_TRUE(killCam.playing()) << killCam.describe();
    // While the replay runs its own camera is the main one, and the HUD, the controls and the
    // scope all give way to it.
    EXPECT_EQ(Camera::main(), object("DinoIsland/Kill Cam/Camera").getComponent<Camera>());
    EXPECT_TRUE(object(kCanvas + "Kill Cam").activeSelf());
    EXPECT_FALSE(object(kCanvas + "HUD").activeSelf());
    EXPECT_FALSE(object(kCanvas + "Controls").activeSelf()) << "nothing to fire with while it plays";
    EXPECT_FALSE(rifle().scoped());
    EXPECT_LT(Time::timeScale(), 1.0f) << "the game slows while it plays";

    // The whole replay panel takes the tap. Skipping must undo everything the replay changed:
    // camera, HUD, controls and the speed of time.
    tap(kCanvas + "Kill Cam");
    run().step();
    EXPECT_FALSE(killCam.playing());
    EXPECT_EQ(Camera::main(), object("DinoIsland/Player Camera").getComponent<Camera>());
    EXPECT_TRUE(object(kCanvas + "HUD").activeSelf());
    EXPECT_TRUE(object(kCanvas + "Controls").activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(MissionHud, AMissionWonDuringTheKillCamShowsItsMenuWhenTheReplayIsOver) {
    playMission();
    readTheBriefing();
    ASSERT_TRUE(shootThePoacher());
    // One step confirms the kill and the next starts the replay, so two are needed before asking
    // whether it plays.
    run().step(2);
    const KillCam& killCam = *object("DinoIsland/Kill Cam").getComponent<KillCam>();
    ASSERT_TRUE(killCam.playing());
    // Read just before the end so that the reward can be seen as a rise, whatever its size. The
    // payment does not wait for the replay; only the menu does.
    const int money = GlobalGameController::Instance().getMoney();
    game().LevelEndEvent(true);
    EXPECT_GT(GlobalGameController::Instance().getMoney(), money) << "paid at once";
    run().step();
    EXPECT_FALSE(object(kCanvas + "Success Menu").activeSelf()) << "the replay first";
    // Nobody taps this time: the replay has to finish by itself within four seconds, after which
    // one step brings up the success menu.
    ASSERT_TRUE(runUntil(4.0, [&] { return !killCam.playing(); })) << "it ends on its own";
    run().step();
    EXPECT_TRUE(object(kCanvas + "Success Menu").activeSelf());
    EXPECT_FALSE(object(kCanvas + "HUD").activeSelf());
}

TEST_F(MissionHud, TheKillCamIsOffWhenTheSettingSaysSoAndTheWonMissionsMenuStillComes) {
    playMission();
    // Set with the mission already loaded, so the option has to take effect without a reload.
    Settings::instance().setInt(MissionOptions::kKillCamKey, 0);
    readTheBriefing();
    ASSERT_TRUE(shootThePoacher());
    run().step(2);
    const KillCam& killCam = *object("DinoIsland/Kill Cam").getComponent<KillCam>();
    EXPECT_FALSE(killCam.playing());
    EXPECT_EQ(Camera::main(), object("DinoIsland/Player Camera").getComponent<Camera>());
    // With no replay to wait for, the success menu must appear on the very next step.
    game().LevelEndEvent(true);
    run().step();
    EXPECT_TRUE(object(kCanvas + "Success Menu").activeSelf());
}

}  // namespace
}  // namespace rg
