// Action points: the end point that waits for the level's enemies, the ring that fills over two
// stays and completes once, and visitors that do not count.
#include <gtest/gtest.h>

#include <string>

#include "MissionFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "game/mission/ActionPoint.h"
#include "game/mission/GameManager.h"

namespace rg {
namespace {

// Plays a mission with its end point and a second action point, the workshop, and moves the player
// or a dinosaur in and out of their volumes. put() moves an object and steps the engine so that
// the entry or exit is noticed; state() then tells whether the point is idle, marked, filling,
// paused or complete. The workshop's events feed three counters on the fixture. playWithWorkshop
// comes first in each test, because the objects named later exist only in the scene it starts.
constexpr glm::vec3 kAway{0, 0, -40};
constexpr glm::vec3 kEndPoint{0, 0, 30};
constexpr glm::vec3 kWorkshop{30, 0, 0};

class ActionPointTest : public testing::MissionTest {
  protected:
    // A second action point, the workshop, whose completion only counts: it is not the mission's end.
    void playWithWorkshop(int enemies) {
        testing::MissionLayout layout;
        layout.enemies = enemies;
        // The layout keeps this function and runs it while the mission scene is built, so the
        // workshop is there before play starts.
        layout.extra = [this](Scene&) {
            GameObject& point = createGameObject("Workshop");
            point.transform().setPosition(kWorkshop);
            point.addComponent<BoxCollider>(glm::vec3(4, 2, 4)).setTrigger(true);
            ActionPoint& workshop = point.addComponent<ActionPoint>();
            // Five seconds of presence in total, which the stays of 3.0, 1.8 and 0.3 seconds below
            // are measured against.
            workshop.timeToComplete = 5;
            Image& ring = createGameObject("Ring", &point.transform()).addComponent<Image>();
            ring.setFillAmount(0);
            workshop.progressImage = ring;
            GameObject& bench = createGameObject("Bench");
            workshop.ProgressComplete.add([this] { ++completions; }, &bench);
            workshop.TriggerEnter.add([this] { ++entries; }, &bench);
            workshop.TriggerExit.add([this] { ++exits; }, &bench);
            GameObject& visitor = createGameObject("Visitor");
            // The visitor has a collider, so it does touch the workshop's volume; what sets it
            // apart from the player is what it is, not a lack of contact.
            visitor.setTag("Dino");
            visitor.transform().setPosition(kAway);
            visitor.addComponent<BoxCollider>();
        };
        play(std::move(layout));
        startPlaying();
    }
    void put(const std::string& who, glm::vec3 at) {
        object(who).transform().setPosition(at);
        // Setting a position alone reports nothing: the steps let the physics find the contact and
        // pass it on before the test looks.
        runner->step(2);
    }
    std::string state(const std::string& point) {
        const std::string d = get<ActionPoint>(point).describe();
        // describe() begins with "state=", six characters, and the word ends at the next space.
        // For "state=filling ..." the space is at 13, so 13 - 6 = 7 characters are taken.
        return d.substr(6, d.find(' ') - 6);
    }
    float fill(const std::string& ring) { return get<Image>(ring).fillAmount(); }

    int completions = 0;
    int entries = 0;
    int exits = 0;
};

TEST_F(ActionPointTest, TheEndPointLetsThePlayerInOnlyOnceTheEnemiesAreDown) {
    playWithWorkshop(1);
    const std::string end = "Level 0/_End_Point";
    // The player is inside while the enemy still lives. The point stays idle, and the player is
    // still standing there when the enemy falls.
    put("Player", kEndPoint);
    EXPECT_EQ(state(end), "idle");
    EXPECT_FALSE(object(end + "/Ring").activeSelf());

    shootEnemy(0);
    EXPECT_EQ(state(end), "marked");
    runner->step(5);
    EXPECT_EQ(state(end), "marked") << "standing there already is no entry";
    // Leaving and coming back produces a fresh entry, which is what starts the filling.
    put("Player", kAway);
    put("Player", kEndPoint);
    EXPECT_EQ(state(end), "filling");
    EXPECT_FALSE(object(end + "/Pointer").activeSelf());
    runner->advanceSeconds(5.1);
    EXPECT_EQ(state(end), "complete");
    EXPECT_TRUE(game().LevelEnd);
    EXPECT_TRUE(object("Canvas/Success Menu").activeSelf());
}

TEST_F(ActionPointTest, FiveSecondsInTwoStaysCompleteItOnceAndItNeverStartsAgain) {
    playWithWorkshop(1);  // the enemy stays alive: the workshop does not wait for it
    const std::string ring = "Workshop/Ring";
    EXPECT_FALSE(object(ring).activeSelf());
    put("Player", kWorkshop);
    EXPECT_EQ(state("Workshop"), "filling");
    EXPECT_TRUE(object(ring).activeSelf());
    runner->advanceSeconds(3.0);
    put("Player", kAway);
    EXPECT_EQ(state("Workshop"), "paused");
    // The exact fill is left open. What counts is that it has grown and that the two seconds away
    // neither drain nor raise it.
    const float afterFirstStay = fill(ring);
    EXPECT_GT(afterFirstStay, 0.3f);
    runner->advanceSeconds(2.0);
    EXPECT_EQ(fill(ring), afterFirstStay);

    put("Player", kWorkshop);
    // 3.0 + 1.8 = 4.8 seconds, just short of five; the next 0.3 takes the sum past it. A ring that
    // restarted on the second stay would not complete here.
    runner->advanceSeconds(1.8);
    EXPECT_EQ(completions, 0);
    runner->advanceSeconds(0.3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(state("Workshop"), "complete");
    EXPECT_FALSE(object(ring).activeSelf());

    put("Player", kAway);
    put("Player", kWorkshop);
    // Longer than a whole filling, so a point that could start again would have completed a second
    // time.
    runner->advanceSeconds(6);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(entries, 2) << "the entry after completion is not accepted";
    EXPECT_FALSE(object(ring).activeSelf());
    EXPECT_FALSE(game().LevelEnd) << "the workshop is not the mission's end";
}

TEST_F(ActionPointTest, ADinosaurComingAndGoingChangesNothing) {
    playWithWorkshop(0);
    put("Visitor", kWorkshop);
    put("Visitor", kAway);
    EXPECT_EQ(state("Workshop"), "idle");
    // Neither count can go below zero, so a sum of 0 means neither event was raised.
    EXPECT_EQ(entries + exits, 0);
}

}  // namespace
}  // namespace rg
