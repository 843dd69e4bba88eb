// Deferred and timed destruction, Ref emptiness, component removal, prefabs.
#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "tests/engine/core/Probe.h"

namespace rg {
namespace {

using test::Journal;
using test::Probe;

class Marker : public Component {};

class ObjectLifetime : public ::testing::Test {
  protected:
    // Declared before the runner and so destroyed after it: probes still alive at teardown write
    // their last hooks here.
    Journal journal;
    HeadlessRunner run;
};

TEST_F(ObjectLifetime, DestroyIsDeferredToFrameEndAndThenEveryRefReadsEmpty) {
    GameObject& parent = createGameObject("Parent");
    GameObject& child = createGameObject("Child", &parent.transform());
    Ref<GameObject> parentRef(parent);
    Ref<GameObject> childRef(child);
    Ref<Marker> markerRef(child.addComponent<Marker>());
    // A Ref to the base type follows the same target, so it must read empty together with
    // markerRef.
    Ref<Component> asBase = markerRef;

    destroy(parent);
    destroy(parent);  // a second request changes nothing
    EXPECT_TRUE(parentRef) << "still there until the frame ends";
    EXPECT_EQ(GameObject::findByName("Child"), &child);
    run.step();
    // Destroying the parent took the child and its component along, though only the parent was
    // named.
    for (bool alive : {bool(parentRef), bool(childRef), bool(markerRef), bool(asBase)}) EXPECT_FALSE(alive);
    EXPECT_EQ(markerRef, nullptr);
    EXPECT_EQ(parentRef, childRef) << "destroyed refs compare as absent";
    EXPECT_EQ(run.activeScene().rootCount(), 0u);
}

TEST_F(ObjectLifetime, TimedDestroyWaitsForGameTime) {
    GameObject& dino = createGameObject("Dino");
    Ref<GameObject> ref(dino);
    destroy(dino, 4.0f);
    // The scale changes after the request, and the timer still counts game time: 3.9 s leaves the
    // object alive, and 0.2 s more takes it past the 4 s mark.
    Time::setTimeScale(0.5f);
    run.advanceSeconds(3.9);
    EXPECT_TRUE(ref);
    run.advanceSeconds(0.2);
    EXPECT_FALSE(ref);
}

TEST_F(ObjectLifetime, DestroyedComponentLeavesItsObjectInPlace) {
    GameObject& o = createGameObject("Holder");
    Probe& probe = o.addComponent<Probe>(journal);
    Ref<Probe> ref(probe);
    // Requested before the first frame, yet the component still gets start, update and lateUpdate
    // in that frame before it goes.
    destroy(probe);
    destroy(o.transform());  // refused: an object always keeps its Transform
    run.step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(o.getComponent<Probe>(), nullptr);
    EXPECT_EQ(o.componentCount(), 1u);
    // There is no fixedUpdate because this fixture keeps the default 0.02 s step, which is longer
    // than one frame of 1/60 s.
    EXPECT_EQ(journal, (Journal{"Holder:awake", "Holder:onEnable", "Holder:start", "Holder:update",
                                "Holder:lateUpdate", "Holder:onDisable", "Holder:onDestroy"}));
}

TEST_F(ObjectLifetime, DestroyRequestedDuringOnDestroyIsCarriedOutInTheSameFrame) {
    GameObject& a = createGameObject("A");
    GameObject& b = createGameObject("B");
    Ref<GameObject> bRef(b);
    struct Chain : Component {
        GameObject* next = nullptr;
        // Asks for another destruction while destructions are being carried out. Requests added at
        // that point must be handled before the frame ends, or bRef would still be set after one
        // step.
        void onDestroy() override { destroy(*next); }
    };
    a.addComponent<Chain>().next = &b;
    destroy(a);
    run.step();
    EXPECT_FALSE(bRef);
}

TEST_F(ObjectLifetime, InstantiateBuildsTheTreeBeforeAwakeAndPlacesTheRoot) {
    bool sawChildInAwake = false;
    struct LooksForBarrel : Component {
        bool* saw;
        explicit LooksForBarrel(bool* s) : saw(s) {}
        void awake() override { *saw = gameObject().find("Barrel") != nullptr; }
    };
    const Prefab rifle{
        "Rifle", [&](GameObject& root) {
            // Added before the barrel is created, so awake can find it only if it waits until the
            // whole tree is built.
            root.addComponent<LooksForBarrel>(&sawChildInAwake);
            createGameObject("Barrel", &root.transform()).transform().setLocalPosition({0, 0, 1});
        }};
    GameObject& holder = createGameObject("Holder");
    holder.transform().setPosition({10, 0, 0});
    // The position is in world space: the holder's x of 10 is not added to it.
    GameObject& copy = instantiate(rifle, {1, 2, 3}, Transform::euler({0, 90, 0}), &holder.transform());
    EXPECT_TRUE(sawChildInAwake);
    EXPECT_EQ(copy.name(), "Rifle");
    EXPECT_EQ(copy.parent(), &holder);
    // The local offset (0, 0, 1) turns into (1, 0, 0), and adding the root's (1, 2, 3) gives (2,
    // 2, 3). With a position relative to the holder, x would be 12.
    const glm::vec3 barrel = copy.find("Barrel")->transform().position();
    EXPECT_NEAR(barrel.x, 2, 1e-5);  // forward (+Z) turned to +X by the 90 degree yaw
    EXPECT_NEAR(barrel.y, 2, 1e-5);
    EXPECT_NEAR(barrel.z, 3, 1e-5);
}

TEST(RefHandles, EmptyAndResetAndCopiesOutliveTheirTarget) {
    // Lives outside the block, so it is still there to be asked after the engine has gone.
    Ref<GameObject> outlived;
    {
        HeadlessRunner run;
        GameObject& o = createGameObject("Short-lived");
        outlived = Ref<GameObject>(o);
        Ref<GameObject> copy = outlived;
        EXPECT_EQ(copy.get(), &o);
        // Reset empties this one handle; the object and the other Ref to it are untouched.
        copy.reset();
        EXPECT_FALSE(copy);
        EXPECT_TRUE(outlived);
    }
    EXPECT_FALSE(outlived) << "the engine's teardown destroyed the object";
    EXPECT_FALSE(Ref<GameObject>());
}

}  // namespace
}  // namespace rg
