// Trigger enter and exit from Bullet's pairs: moving volumes, colliders that leave by deactivation
// or destruction, and which pairs never meet.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Lifetime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace rg {
namespace {

using Journal = std::vector<std::string>;

// Writes "<own object> enter|exit <other collider's object>/<its tag>".
class TriggerLog : public Component {
  public:
    explicit TriggerLog(Journal& journal) : journal_(&journal) {}
    void onTriggerEnter(Collider& other) override { write("enter", other); }
    void onTriggerExit(Collider& other) override { write("exit", other); }

  private:
    void write(const char* what, Collider& other) {
        journal_->push_back(gameObject().name() + " " + what + " " + other.gameObject().name() + "/" +
                            other.tag());
    }
    Journal* journal_;
};

// Slides its object along -Z every physics step, the way scenery slices pass the train.
class Slide : public Component {
  public:
    void fixedUpdate() override { transform().translate({0, 0, -speed * Time::deltaTime()}, true); }
    float speed = 10.0f;
};

class TriggerEvents : public ::testing::Test {
  protected:
    void SetUp() override {
        run.registerScene("Empty", 0, [](Scene&) {});
        run.loadScene("Empty");
    }

    // The standing train: a plain box collider tagged "Train", 2 x 2 x 10 round the origin.
    GameObject& train() {
        GameObject& t = createGameObject("Train");
        t.setTag("Train");
        t.addComponent<BoxCollider>(glm::vec3(2, 2, 10));
        t.addComponent<TriggerLog>(journal);
        return t;
    }
    // A slice with a kinematic body and a "Mid" trigger volume 2 deep, starting at z.
    GameObject& slice(float z) {
        GameObject& s = createGameObject("Slice");
        s.addComponent<Rigidbody>().setKinematic(true);
        s.transform().setPosition({0, 0, z});
        s.addComponent<Slide>();
        s.addComponent<TriggerLog>(journal);
        GameObject& mid = createGameObject("Mid", &s.transform());
        mid.setTag("Mid");
        mid.addComponent<BoxCollider>(glm::vec3(6, 4, 2)).setTrigger(true);
        mid.addComponent<TriggerLog>(journal);
        return s;
    }
    // A ball tagged "Dino", not a trigger, standing at position.
    GameObject& dino(glm::vec3 position, std::string name = "Dino") {
        GameObject& d = createGameObject(std::move(name));
        d.setTag("Dino");
        d.transform().setPosition(position);
        d.addComponent<SphereCollider>(0.5f);
        d.addComponent<TriggerLog>(journal);
        return d;
    }
    // A still trigger box tagged "Zone" at the origin.
    GameObject& zone() {
        GameObject& z = createGameObject("Zone");
        z.setTag("Zone");
        z.addComponent<BoxCollider>(glm::vec3(4)).setTrigger(true);
        z.addComponent<TriggerLog>(journal);
        return z;
    }

    Journal journal;  // outlives the runner: teardown may still report
    HeadlessRunner run;
};

TEST_F(TriggerEvents, AMovingTriggerPassingAStandingColliderEntersAndExitsOnceOnBothSides) {
    GameObject& t = train();
    GameObject& s = slice(12.0f);
    PhysicsWorld& world = PhysicsWorld::of(run.engine());
    // The volume's leading face reaches the train's end (z = 5) after 0.6 s, and its trailing face
    // leaves the other end (z = -5) after 1.8 s, at 10 units a second.
    run.advanceSeconds(0.5);
    EXPECT_TRUE(journal.empty());
    run.advanceSeconds(0.2);
    EXPECT_EQ(journal, (Journal{"Train enter Mid/Mid", "Mid enter Train/Train", "Slice enter Train/Train"}));
    run.advanceSeconds(0.9);
    EXPECT_EQ(journal.size(), 3u) << "staying inside sends nothing more";
    EXPECT_TRUE(world.touching(*t.getComponent<Collider>(), *s.find("Mid")->getComponent<Collider>()));
    journal.clear();
    run.advanceSeconds(0.4);
    EXPECT_EQ(journal, (Journal{"Train exit Mid/Mid", "Mid exit Train/Train", "Slice exit Train/Train"}));
    journal.clear();
    run.advanceSeconds(1.0);
    EXPECT_TRUE(journal.empty());
}

// Leaving the world while inside counts as leaving, at once and to both sides.
struct LeaveCase {
    const char* name;
    std::function<void(GameObject&)> leave;
};

class LeavingInside : public TriggerEvents, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavingInside, DeliversTheExitAtOnceAndNothingAfterwards) {
    zone();
    GameObject& d = dino({0, 0, 0});
    run.advanceSeconds(0.1);
    ASSERT_EQ(journal, (Journal{"Zone enter Dino/Dino", "Dino enter Zone/Zone"}));
    journal.clear();

    GetParam().leave(d);
    EXPECT_EQ(journal, (Journal{"Zone exit Dino/Dino", "Dino exit Zone/Zone"}));
    run.advanceSeconds(0.2);
    EXPECT_EQ(journal.size(), 2u);
    EXPECT_EQ(PhysicsWorld::of(run.engine()).touchingPairCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeavingInside,
    ::testing::Values(LeaveCase{"Deactivated", [](GameObject& o) { o.setActive(false); }},
                      LeaveCase{"ColliderDisabled",
                                [](GameObject& o) { o.getComponent<Collider>()->setEnabled(false); }},
                      // destroy() is deferred: the object leaves when it goes, at the end of the frame.
                      LeaveCase{"Destroyed",
                                [](GameObject& o) {
                                    destroy(o);
                                    o.engine().processDestroys();
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerEvents, AnObjectReactivatedInsideEntersAgain) {
    zone();
    GameObject& d = dino({0, 0, 0});
    run.advanceSeconds(0.1);
    d.setActive(false);
    journal.clear();
    d.setActive(true);
    run.advanceSeconds(0.1);
    EXPECT_EQ(journal, (Journal{"Zone enter Dino/Dino", "Dino enter Zone/Zone"}));
}

TEST_F(TriggerEvents, EachColliderOfOneBodyCountsAsItsOwnContact) {
    zone();
    GameObject& body = createGameObject("Raptor");
    body.addComponent<Rigidbody>();
    body.transform().setPosition({0, 0, 0});
    for (const char* part : {"head", "tail"}) {
        GameObject& p = createGameObject(part, &body.transform());
        p.setTag("Dino");
        p.addComponent<SphereCollider>(0.4f);
    }
    body.addComponent<TriggerLog>(journal);
    run.advanceSeconds(0.1);
    EXPECT_EQ(journal, (Journal{"Zone enter head/Dino", "Raptor enter Zone/Zone", "Zone enter tail/Dino",
                                "Raptor enter Zone/Zone"}));
}

TEST_F(TriggerEvents, PairsWithoutATriggerOrWithinOneBodyOrObjectNeverMeet) {
    dino({0, 0, 0}, "A");
    dino({0.3f, 0, 0}, "B");  // two plain colliders overlapping
    GameObject& both = createGameObject("Both");
    both.transform().setPosition({10, 0, 0});
    both.addComponent<BoxCollider>(glm::vec3(2)).setTrigger(true);
    both.addComponent<SphereCollider>(0.5f);  // a trigger and a collider on one object
    both.addComponent<TriggerLog>(journal);
    GameObject& body = createGameObject("Body");
    body.transform().setPosition({20, 0, 0});
    body.addComponent<Rigidbody>();
    body.addComponent<BoxCollider>(glm::vec3(2)).setTrigger(true);
    createGameObject("Part", &body.transform()).addComponent<SphereCollider>(0.5f);
    body.addComponent<TriggerLog>(journal);
    run.advanceSeconds(0.2);
    EXPECT_TRUE(journal.empty()) << journal.front();
}

TEST_F(TriggerEvents, LayersThatDoNotMeetPartTheirPairsAndMeetingAgainJoinsThem) {
    zone().getComponent<Collider>()->setLayer(2);
    GameObject& d = dino({0, 0, 0});
    d.getComponent<Collider>()->setLayer(5);
    PhysicsWorld& world = PhysicsWorld::of(run.engine());
    run.advanceSeconds(0.1);
    ASSERT_EQ(journal.size(), 2u);
    journal.clear();

    world.setLayersMeet(5, 2, false);
    EXPECT_FALSE(world.layersMeet(2, 5));
    EXPECT_TRUE(world.layersMeet(2, 2));
    run.advanceSeconds(0.1);
    EXPECT_EQ(journal, (Journal{"Zone exit Dino/Dino", "Dino exit Zone/Zone"}));
    journal.clear();
    d.transform().translate({0.1f, 0, 0});
    run.advanceSeconds(0.1);
    EXPECT_TRUE(journal.empty());

    d.getComponent<Collider>()->setLayer(3);  // another layer, which still meets layer 2
    run.advanceSeconds(0.1);
    EXPECT_EQ(journal, (Journal{"Zone enter Dino/Dino", "Dino enter Zone/Zone"}));
}

TEST_F(TriggerEvents, AHandlerThatThrowsDoesNotStopTheOtherSide) {
    class Throws : public Component {
      public:
        void onTriggerEnter(Collider&) override { throw std::runtime_error("bad handler"); }
    };
    zone().addComponent<Throws>();
    dino({0, 0, 0});
    run.advanceSeconds(0.1);
    EXPECT_EQ(journal, (Journal{"Zone enter Dino/Dino", "Dino enter Zone/Zone"}));
}

// A handler that switches another collider off during the step's deliveries: its enter, found in
// the same step but not yet delivered, never comes, and it leaves the world and the registry whole.
TEST_F(TriggerEvents, AColliderSwitchedOffByAHandlerMidStepMissesItsEnterAndLeavesCleanly) {
    class SwitchesOff : public Component {
      public:
        void onTriggerEnter(Collider& other) override {
            if (other.gameObject().name() == "A") target->setActive(false);
        }
        GameObject* target = nullptr;
    };
    GameObject& z = zone();
    dino({0, 0, 0}, "A");
    GameObject& b = dino({0.5f, 0, 0}, "B");
    dino({-0.5f, 0, 0}, "C");  // listed last: it moves into B's place in the registry
    z.addComponent<SwitchesOff>().target = &b;
    run.advanceSeconds(0.02);
    EXPECT_EQ(journal,
              (Journal{"Zone enter A/Dino", "A enter Zone/Zone", "Zone enter C/Dino", "C enter Zone/Zone"}));

    PhysicsWorld& world = PhysicsWorld::of(run.engine());
    EXPECT_EQ(world.colliderCount(), 3u);
    EXPECT_EQ(run.engine().registry<Collider>().size(), 3u);
    EXPECT_EQ(world.touchingPairCount(), 2u);
    journal.clear();
    run.advanceSeconds(0.2);
    EXPECT_TRUE(journal.empty());

    b.setActive(true);
    run.advanceSeconds(0.02);
    EXPECT_EQ(journal, (Journal{"Zone enter B/Dino", "B enter Zone/Zone"}));
}

// A collider whose body is already there when it joins (a part of a moving slice) is in Bullet
// once: after it goes, later steps neither meet it nor reach its memory.
TEST_F(TriggerEvents, AColliderOfABodyThatGoesWhileTouchingLeavesNothingBehind) {
    train();
    GameObject& s = slice(0.0f);
    PhysicsWorld& world = PhysicsWorld::of(run.engine());
    EXPECT_EQ(world.colliderCount(), 2u);
    run.advanceSeconds(0.02);
    ASSERT_EQ(journal.size(), 3u);
    journal.clear();
    const auto trainHeard = [&] { return std::count(journal.begin(), journal.end(), "Train exit Mid/Mid"); };
    destroy(s);
    run.advanceSeconds(0.1);
    EXPECT_EQ(trainHeard(), 1);
    EXPECT_EQ(world.colliderCount(), 1u);
    journal.clear();
    slice(0.0f);  // a new slice in the same place meets the train anew
    run.advanceSeconds(0.1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Train enter Mid/Mid"), 1);
}

// The world lives as long as its engine, past both its scenes: an engine that ends with a pair
// across them touching unloads the active scene first, whose collider leaves the kept one (its own
// side, being unloaded, hears nothing), and then nothing more.
TEST(PhysicsWorldLifetime, AnEngineEndingWithAPairAcrossItsScenesTouchingEndsItOnce) {
    Journal journal;
    {
        HeadlessRunner run;
        run.registerScene("Empty", 0, [](Scene&) {});
        run.loadScene("Empty");
        GameObject& kept = createGameObject("Kept");
        kept.addComponent<BoxCollider>(glm::vec3(4)).setTrigger(true);
        kept.addComponent<TriggerLog>(journal);
        dontDestroyOnLoad(kept);
        GameObject& d = createGameObject("Dino");
        d.addComponent<SphereCollider>(0.5f);
        d.addComponent<TriggerLog>(journal);
        run.advanceSeconds(0.1);
        ASSERT_EQ(journal.size(), 2u);
        journal.clear();
    }
    EXPECT_EQ(journal, (Journal{"Kept exit Dino/Untagged"}));
}

}  // namespace
}  // namespace rg
