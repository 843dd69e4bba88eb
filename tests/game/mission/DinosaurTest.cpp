// One dinosaur: shots on its colliders, dying, chasing and attacking by distance, the corpse, and
// the class-wide most recent dinosaur; then the train's volume counting dinosaur contacts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MissionFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Lifetime.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Slider.h"
#include "game/mission/DinoAI.h"
#include "game/mission/DinoBodyPart.h"
#include "game/mission/GameManager.h"
#include "game/mission/SpawnManager.h"
#include "kits/character/HitDelivery.h"

namespace rg {
namespace {

using testing::testDinosaur;

// Counts the components that answer to T, including derived ones: asking for Collider also finds
// the BoxCollider a test has added.
template <class T>
int countOf(const GameObject& object) {
    int n = 0;
    for (T* c : object.getComponents<T>()) n += c ? 1 : 0;
    return n;
}

HitRecord hitOf(float damage) {
    HitRecord hit;
    hit.damage = damage;
    return hit;
}

class Dinosaur : public ::testing::Test {
  protected:
    // Returns a dinosaur whose start has already run. Tests that must change the prefab or set a
    // field before the start instantiate it themselves and step the engine afterwards.
    DinoAI& spawn(const std::string& name = "Raptor", glm::vec3 at = glm::vec3(0.0f)) {
        DinoAI& dino = *instantiate(testDinosaur(name), at, glm::quat()).getComponent<DinoAI>();
        run.step();  // its start
        return dino;
    }
    GameObject& targetAt(glm::vec3 at) {
        GameObject& t = createGameObject("Target");
        t.transform().setPosition(at);
        return t;
    }

    // GoogleTest builds a new fixture for each test, so every test gets an engine of its own.
    // Objects left by an earlier pass of a loop inside one test do stay in it.
    HeadlessRunner run;
};

TEST_F(Dinosaur, DiesOnTheHitThatEmptiesItsHealthAndIgnoresLaterHits) {
    struct Case {
        std::vector<float> hits;
        int diesOnHit;  // 1-based; 0: survives
        float health;
    };
    // Death comes at exactly 0: 40 + 40 + 20 empties the 100 points on the third hit, while 19 in
    // its place leaves 1 and the dinosaur lives. Health isn't clamped, so 150 gives -50, and the
    // 30 that follows must not make it -80.
    for (const Case& c : {Case{{40, 40, 20}, 3, 0}, Case{{40, 40, 19}, 0, 1}, Case{{150, 30}, 1, -50},
                          Case{{0, 0}, 0, 100}}) {
        DinoAI& dino = spawn();
        // The total is shared by the whole class and keeps growing from case to case, so only the
        // difference is compared. A second hit after death must not raise it again.
        const int deathsBefore = SpawnManager::TotalEnemy();
        for (std::size_t i = 0; i < c.hits.size(); ++i) {
            deliverHit(hitOf(c.hits[i]), *dino.gameObject().find("Object06"));
            EXPECT_EQ(dino.IsAlive, c.diesOnHit == 0 || static_cast<int>(i) + 1 < c.diesOnHit) << "hit " << i;
        }
        EXPECT_FLOAT_EQ(dino.Health, c.health);
        EXPECT_EQ(SpawnManager::TotalEnemy() - deathsBefore, c.diesOnHit == 0 ? 0 : 1);
    }
}

TEST_F(Dinosaur, AShotOnAnObjectWithTwoCollidersIsDealtOnce) {
    Prefab twoColliders = testDinosaur("Rex");
    // The capture copies the original build function before the assignment replaces it. Calling
    // twoColliders.build from inside the lambda instead would make it call itself without end.
    twoColliders.build = [base = twoColliders.build](GameObject& root) {
        base(root);
        root.find("Object06")->addComponent<BoxCollider>(glm::vec3(0.5f), glm::vec3(0, 0, 1));
    };
    DinoAI& dino = *instantiate(twoColliders, glm::vec3(0.0f), glm::quat()).getComponent<DinoAI>();
    run.step();
    GameObject& body = *dino.gameObject().find("Object06");
    EXPECT_EQ(countOf<Collider>(body), 2);
    // The dinosaur puts one body part on an object, however many colliders that object has. With
    // one for each collider, the shot below could be dealt twice and leave 40 instead of 70.
    EXPECT_EQ(countOf<DinoBodyPart>(body), 1);
    EXPECT_EQ(countOf<DinoBodyPart>(*dino.gameObject().find("head")), 1);
    deliverHit(hitOf(30), body);
    EXPECT_FLOAT_EQ(dino.Health, 70);
}

TEST_F(Dinosaur, ChasesBeyondItsStopDistanceAndAttacksWithinIt) {
    for (MovementType gait : {MovementType::walk, MovementType::Run}) {
        const bool running = gait == MovementType::Run;
        const char* stride = running ? "Run" : "Walk";
        SCOPED_TRACE(stride);
        DinoAI& dino = spawn();
        Animator& animator = *dino.getComponent<Animator>();
        // The gait decides which animator flag and which field are checked below: Run goes with
        // IsRun, walk with IsWalk, and the field of the other gait must stay false throughout.
        dino.movementType = gait;
        GameObject& prey = targetAt(glm::vec3(12, 0, 0));
        dino.target = prey.transform();
        // The distances run in order on one dinosaur, because each expectation depends on the
        // state the step before has left. The stop distance itself counts as within reach; 0.01
        // beyond it the stride is back while the attack flag is still up.
        struct Step {
            float distance;
            bool attack, striding;
        };
        // Into reach the stride gives way to the attack; out of it again the stride comes back
        // and the attack flag stays up until the dinosaur is told to stop.
        for (const Step& s : {Step{12, false, true}, Step{dino.StopDistence, true, false},
                              Step{dino.StopDistence + 0.01f, true, true}, Step{3, true, false}}) {
            // The prey moves only along the X axis and the dinosaur stands at the origin, so
            // facing the prey means a forward x of 1 at each distance.
            prey.transform().setPosition(glm::vec3(s.distance, 0, 0));
            run.step();
            EXPECT_EQ(animator.getBool("Attack"), s.attack) << s.distance;
            EXPECT_EQ(animator.getBool(stride), s.striding) << s.distance;
            EXPECT_EQ(running ? dino.IsRun : dino.IsWalk, s.striding) << s.distance;
            EXPECT_FALSE(running ? dino.IsWalk : dino.IsRun);
            EXPECT_NEAR(dino.transform().forward().x, 1.0f, 1e-4f) << "it faces its prey";
        }
        // Both objects are removed, and a step run, before the next gait begins with a dinosaur
        // and prey of its own.
        destroy(dino.gameObject());
        destroy(prey);
        run.step();
    }
}

TEST_F(Dinosaur, APackComesOnAbreastAndClosesStraightInOnceNear) {
    struct Case {
        float spread;
        bool abreast;  // far off, the pack faces points of its own beside the prey
    };
    for (const Case& c : {Case{4.0f, true}, Case{0.0f, false}}) {
        SCOPED_TRACE(c.spread);
        GameObject& prey = targetAt(glm::vec3(40, 0, 0));
        std::vector<DinoAI*> pack;
        for (int i = 0; i < 5; ++i) {
            DinoAI& dino = *instantiate(testDinosaur("Raptor"), glm::vec3(0.0f), glm::quat()).getComponent<DinoAI>();
            dino.PackSpread = c.spread;  // as the builder sets it, before the start draws its side
            pack.push_back(&dino);
        }
        // The first step runs the starts, in which each dinosaur draws its side from the
        // PackSpread set above. The target comes after that, and the second step turns the pack
        // towards it.
        run.step();
        for (DinoAI* dino : pack) dino->target = prey.transform();
        run.step();
        float widest = 0.0f;
        for (DinoAI* dino : pack) {
            // Sideways of the line to the prey, 40 m off: at most the spread's worth of angle.
            const float across = dino->transform().forward().z;
            // With a spread of 4 the sideways part of the facing is at most 4 / 40 = 0.1. The sine
            // of the angle is never larger than offset over distance, so the quotient is a sound
            // upper bound; the 0.001 covers rounding.
            EXPECT_LE(std::abs(across), c.spread / 40.0f + 1e-3f);
            widest = std::max(widest, std::abs(across));
        }
        // Only the widest of the five is judged, since a single dinosaur may draw a side close to
        // the middle. With no spread, the bound above already keeps all of them under 0.01.
        EXPECT_EQ(widest > 0.01f, c.abreast) << "widest " << widest;
        // One unit inside the close-in distance the same pack, with its sides already drawn, must
        // drop its offsets and face the prey itself.
        prey.transform().setPosition(glm::vec3(DinoAI::kPackCloseIn - 1.0f, 0, 0));
        run.step();
        for (DinoAI* dino : pack) {
            EXPECT_NEAR(dino->transform().forward().x, 1.0f, 1e-4f) << "near, every one makes for the prey";
        }
        for (DinoAI* dino : pack) destroy(dino->gameObject());
        destroy(prey);
        run.step();
    }
}

TEST_F(Dinosaur, ADeadDinosaurLiesStillWhereItFellAndIsGoneFourSecondsLater) {
    Prefab walker = testDinosaur("Walker");
    // The agent is added before the base build runs, so it is already on the object when the rest
    // of the dinosaur is put together.
    walker.build = [base = walker.build](GameObject& root) {
        root.addComponent<NavMeshAgent>();
        base(root);
    };
    DinoAI& dino = *instantiate(walker, glm::vec3(0.0f), glm::quat()).getComponent<DinoAI>();
    NavMeshAgent& agent = *dino.getComponent<NavMeshAgent>();
    GameObject& prey = targetAt(glm::vec3(20, 0, 0));
    dino.target = prey.transform();
    run.step();
    // The Ref can still be asked once the object is gone, and then reads false. The plain
    // references dino and agent must not be used after that point.
    const Ref<GameObject> body(dino.gameObject());
    dino.Die();
    EXPECT_FALSE(dino.IsAlive);
    EXPECT_TRUE(dino.getComponent<Animator>()->getBool("Die"));
    EXPECT_TRUE(dino.getComponent<Rigidbody>()->isKinematic());
    EXPECT_FALSE(agent.enabled()) << "off the crowd: nothing shoves the body along";
    const glm::quat facing = dino.transform().rotation();
    // The prey jumps from the +X side to the -Z side, a quarter turn away, so a dinosaur still
    // tracking it would visibly change its rotation during the next second.
    prey.transform().setPosition(glm::vec3(0, 0, -20));
    run.advanceSeconds(1);
    EXPECT_EQ(dino.transform().rotation(), facing) << "a corpse does not turn after its prey";
    // Dying a second time must not restart the corpse's countdown. The body is checked 0.1 s
    // before kCorpseSeconds and 0.1 s after it, both counted from the first death; a restart here
    // would keep it for a second longer.
    dino.Die();
    EXPECT_EQ(dino.describe().substr(0, 10), "state=dead");
    run.advanceSeconds(DinoAI::kCorpseSeconds - 1 - 0.1);
    EXPECT_TRUE(body);
    run.advanceSeconds(0.2);
    EXPECT_FALSE(body);
}

TEST_F(Dinosaur, OnlyTheMostRecentDinosaurIsToldToStopAttackingAndAGoneOneIsNobody) {
    DinoAI& first = spawn("First");
    DinoAI& second = spawn("Second");
    EXPECT_EQ(DinoAI::Instence(), &second);
    DinoAI::Instence()->StopAttacking();
    EXPECT_TRUE(second.getComponent<Animator>()->getBool("Idle"));
    EXPECT_FALSE(first.getComponent<Animator>()->getBool("Idle"));
    // When the most recent dinosaur goes, the class does not fall back on the one before it: first
    // is still alive, yet the answer is null. Callers therefore have to check for null.
    destroy(second.gameObject());
    run.step();
    EXPECT_EQ(DinoAI::Instence(), nullptr);
}

using TrainHealthTest = testing::MissionTest;

TEST_F(TrainHealthTest, EveryDinoColliderEnteringTheTrainIsOneContact) {
    testing::MissionLayout layout;
    // Both objects begin 60 units from the train, on opposite sides, so neither touches it before
    // the test moves it in and the bar can be read at its full 100 first.
    layout.extra = [](Scene&) {
        instantiate(testDinosaur("Charger"), glm::vec3(60, 0, 0), glm::quat());
        GameObject& rock = createGameObject("Rock");
        rock.transform().setPosition(glm::vec3(-60, 0, 0));
        rock.addComponent<BoxCollider>(glm::vec3(1.0f));
    };
    play(std::move(layout));
    startPlaying();
    Slider& bar = get<Slider>("Canvas/HUD/Damage Bar");
    object("Rock").transform().setPosition(glm::vec3(0, 0, 5));
    runner->step(3);
    EXPECT_FLOAT_EQ(bar.value(), 100.0f) << "only colliders tagged Dino count";
    // One move brings two tagged colliders in, and the bar drops by 10, which is 5 for each
    // contact. The three steps give the physics time to report them.
    object("Charger").transform().setPosition(glm::vec3(0, 0, 5));
    runner->step(3);
    EXPECT_FLOAT_EQ(bar.value(), 90.0f) << "its body and head: two contacts";
}

}  // namespace
}  // namespace rg
