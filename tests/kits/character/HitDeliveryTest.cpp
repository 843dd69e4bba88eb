// Where a hit goes: the struck object's receivers, then the character's listeners and health; and
// which colliders count as the head.
#include "kits/character/HitDelivery.h"

#include "engine/physics/BoxCollider.h"
#include "kits/character/CharacterEvents.h"
#include "kits/character/CharacterHealth.h"
#include "tests/kits/character/CharacterFixture.h"

namespace rg {
namespace {

// A poacher-like character: "Poacher" carries the health and a listener, "body" two receivers,
// "head/jaw" the jaw's collider; a "Rock" beside it is scenery.
class HitDeliveryTest : public CharacterTest {
  protected:
    // The receivers and the listener share one journal, so it shows the order across objects. The
    // jaw hangs two levels below the root, which makes the lookups climb past "head" to find the
    // character.
    HitDeliveryTest() {
        root = &createGameObject("Poacher");
        health = &root->addComponent<CharacterHealth>(100.0f);
        root->addComponent<ListenerProbe>(journal);
        body = &createGameObject("body", &root->transform());
        body->addComponent<BoxCollider>();
        body->addComponent<ReceiverProbe>(journal, "first");
        body->addComponent<ReceiverProbe>(journal, "second");
        GameObject& head = createGameObject("head", &root->transform());
        jaw = &createGameObject("jaw", &head.transform());
        rock = &createGameObject("Rock");
    }
    static HitRecord hitFor(float damage) {
        HitRecord hit;
        hit.damage = damage;
        return hit;
    }
    GameObject* root;
    GameObject* body;
    GameObject* jaw;
    GameObject* rock;
    CharacterHealth* health;
};

TEST_F(HitDeliveryTest, AHitReachesEveryReceiverOnTheStruckObjectThenTheCharactersListenersAndHealth) {
    // Receivers are called in the order they were added, and before the character's listener. The
    // health loses the 30 once, however many receivers heard the hit.
    EXPECT_TRUE(deliverHit(hitFor(30.0f), *body));
    EXPECT_EQ(journal, (Journal{"first hit 30", "second hit 30", "taken 30"}));
    EXPECT_FLOAT_EQ(health->health(), 70.0f);
}

TEST_F(HitDeliveryTest, AHitOnAChildWithoutReceiversStillReachesTheCharacter) {
    // Nothing on the jaw takes the hit itself, so the true result comes from the character found
    // above it.
    EXPECT_TRUE(deliverHit(hitFor(10.0f), *jaw));
    EXPECT_EQ(journal, (Journal{"taken 10"}));
    EXPECT_FLOAT_EQ(health->health(), 90.0f);
}

TEST_F(HitDeliveryTest, DisabledReceiversHearNothingAndScenerySaysNothingTookIt) {
    (*body->getComponents<ReceiverProbe>().begin())->setEnabled(false);
    // Disabling one receiver silences just that one: its neighbour and the character's listener
    // still hear the hit.
    deliverHit(hitFor(5.0f), *body);
    EXPECT_EQ(journal, (Journal{"second hit 5", "taken 5"}));

    journal.clear();
    // The result tells whether anything took the hit. The bare rock has neither a receiver nor a
    // character above it, so it is false; a receiver alone is enough to turn it true.
    EXPECT_FALSE(deliverHit(hitFor(5.0f), *rock));
    rock->addComponent<ReceiverProbe>(journal, "rock");
    EXPECT_TRUE(deliverHit(hitFor(5.0f), *rock));
    EXPECT_EQ(journal, (Journal{"rock hit 5"}));
    EXPECT_EQ(characterRootOf(*rock), nullptr);
    EXPECT_EQ(characterRootOf(*jaw), root);
}

TEST_F(HitDeliveryTest, TheHeadAndWhatHangsFromItCountAsTheHeadTheRestAsTheBody) {
    EXPECT_EQ(hitTypeOf(*jaw), HitType::Head);
    // The jaw's parent is the "head" object itself, so both the named object and its descendants
    // are covered.
    EXPECT_EQ(hitTypeOf(*jaw->parent()), HitType::Head);
    EXPECT_EQ(hitTypeOf(*body), HitType::Body);
    EXPECT_EQ(hitTypeOf(*root), HitType::Body);
    // A character whose root happens to be called "head" is not all head.
    root->setName("head");
    EXPECT_EQ(hitTypeOf(*body), HitType::Body);
}

TEST_F(HitDeliveryTest, ThePlayersDamageIsCountedBeforeItIsAppliedAndOnlyForThePlayer) {
    std::vector<float> counted;
    // The handler reads the health while the event is being raised, which is how the order is
    // checked: a value of 92.1 here would mean the damage had already been taken off.
    CharacterEvents::of(run.engine()).playerDamaged.add([&](float damage) {
        counted.push_back(damage);
        EXPECT_FLOAT_EQ(health->health(), 100.0f) << "counted before the hit is applied";
    });
    deliverHit(hitFor(7.9f), *body);
    EXPECT_TRUE(counted.empty()) << "not the player";

    // The first hit left 92.1, so the health is filled again; otherwise the handler's check for
    // 100 would fail on the second hit.
    health->setHealth(100.0f);
    // The tag is the one thing changed between the two hits, and it alone makes the damage count
    // as the player's.
    root->setTag("Player");
    deliverHit(hitFor(7.9f), *body);
    EXPECT_EQ(counted, (std::vector<float>{7.9f}));
    EXPECT_FLOAT_EQ(health->health(), 92.1f);
}

TEST(CharacterEventsTest, EachEngineHasItsOwn) {
    HeadlessRunner first;
    HeadlessRunner second;
    int shots = 0;
    CharacterEvents::of(first.engine()).shotFired.add([&] { ++shots; });
    // Raising the event on one engine must not reach a handler added on the other, or runs sharing
    // a process would count each other's shots.
    CharacterEvents::of(second.engine()).shotFired.invoke();
    EXPECT_EQ(shots, 0);
    CharacterEvents::of(first.engine()).shotFired.invoke();
    EXPECT_EQ(shots, 1);
    // Repeated lookups have to give the same object; a handler added through one call would
    // otherwise be lost to an event raised through the next.
    EXPECT_EQ(&CharacterEvents::of(first.engine()), &CharacterEvents::of(first.engine()));
}

}  // namespace
}  // namespace rg
