// Component registries (listed on enable, unlisted on disable and destroy, one set per engine) and
// finding components by type without copies.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/HeadlessRunner.h"

namespace rg {
namespace {

// Classes are filed in the registry under ListedAs. Wheel inherits the alias, so wheels turn up in
// registry<Body>(), while Plain has none and stays out of it.
class Body : public Component {
  public:
    using ListedAs = Body;
};
class Wheel final : public Body {};  // listed as a Body too
class Plain : public Component {};

// Registry order is not stable, since a removal moves the last entry into the gap. Both this and
// sorted() therefore order by address, and the tests compare which components are listed, not
// where.
std::vector<Body*> listed(Engine& engine) {
    const auto items = engine.registry<Body>();
    std::vector<Body*> out(items.begin(), items.end());
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<Body*> sorted(std::vector<Body*> bodies) {
    std::sort(bodies.begin(), bodies.end());
    return bodies;
}

// Member order matters: the runner must exist before createGameObject can place objects in its
// engine, and car before the components and children that hang on it. The references own nothing,
// so one must not be used after its object has been destroyed and a step has run.
class Registries : public ::testing::Test {
  protected:
    HeadlessRunner run;
    GameObject& car = createGameObject("Car");
    Body& body = car.addComponent<Body>();
    Wheel& front = createGameObject("Front", &car.transform()).addComponent<Wheel>();
    Wheel& back = createGameObject("Back", &car.transform()).addComponent<Wheel>();
};

TEST_F(Registries, ListEnabledComponentsOfTheTypeAndItsSubclasses) {
    createGameObject("Scenery").addComponent<Plain>();
    EXPECT_EQ(listed(run.engine()), sorted({&body, &front, &back}));
}

TEST_F(Registries, DisablingDeactivatingOrDestroyingUnlistsAndEnablingListsAgain) {
    front.setEnabled(false);
    EXPECT_EQ(listed(run.engine()), sorted({&body, &back}));
    front.setEnabled(true);
    car.setActive(false);  // takes the wheels along
    EXPECT_TRUE(listed(run.engine()).empty());
    car.setActive(true);
    EXPECT_EQ(listed(run.engine()), sorted({&body, &front, &back}));

    destroy(body);  // the first entry: the last one moves into its place
    // Destruction is carried out during the frame, so the registry is read only after a step.
    run.step();
    EXPECT_EQ(listed(run.engine()), sorted({&front, &back}));
    destroy(front.gameObject());
    run.step();
    EXPECT_EQ(listed(run.engine()), sorted({&back}));
    destroy(back);
    run.step();
    EXPECT_TRUE(listed(run.engine()).empty());
}

// Physics and navigation step their colliders and agents in registry order, so the order must be
// the same on every run: enabling appends, and a removal moves the last entry into the hole.
TEST_F(Registries, KeepAnOrderThatFollowsFromTheEnablesAndDisablesAlone) {
    const auto inOrder = [&] {
        const auto items = run.engine().registry<Body>();
        return std::vector<Body*>(items.begin(), items.end());
    };
    EXPECT_EQ(inOrder(), (std::vector<Body*>{&body, &front, &back}));
    front.setEnabled(false);
    EXPECT_EQ(inOrder(), (std::vector<Body*>{&body, &back}));
    Wheel& spare = createGameObject("Spare").addComponent<Wheel>();
    body.setEnabled(false);
    EXPECT_EQ(inOrder(), (std::vector<Body*>{&spare, &back}));
    back.setEnabled(false);  // the last one: nothing moves
    front.setEnabled(true);
    EXPECT_EQ(inOrder(), (std::vector<Body*>{&spare, &front}));
}

// A component added to an inactive object wakes only on activation, and that is also when it is
// first listed.
TEST_F(Registries, ComponentsWaitingForTheirAwakeAreNotListedYet) {
    GameObject& parked = createGameObject("Parked");
    parked.setActive(false);
    Body& waiting = parked.addComponent<Body>();
    EXPECT_EQ(listed(run.engine()), sorted({&body, &front, &back}));
    parked.setActive(true);
    EXPECT_EQ(listed(run.engine()), sorted({&body, &front, &back, &waiting}));
}

TEST_F(Registries, EachEngineListsOnlyItsOwnComponents) {
    // Constructing a second runner redirects createGameObject to its engine, yet the first
    // engine's list stays as it was.
    HeadlessRunner other;  // now the current engine
    Body& elsewhere = createGameObject("Elsewhere").addComponent<Body>();
    EXPECT_EQ(listed(other.engine()), sorted({&elsewhere}));
    EXPECT_EQ(listed(run.engine()), sorted({&body, &front, &back}));
}

// An interface beside Component, as the UI's pointer handlers are.
struct Clickable {
    virtual ~Clickable() = default;
};
class Base : public Component {};
class Derived : public Base, public Clickable {};

TEST(FindingComponents, FirstOfTheTypeOrASubclassInOrderAsRangesWithoutCopies) {
    HeadlessRunner run;
    GameObject& o = createGameObject("O");
    Derived& derived = o.addComponent<Derived>();
    Base& base = o.addComponent<Base>();
    o.addComponent<Plain>();

    EXPECT_EQ(o.getComponent<Base>(), &derived) << "a subclass ahead of an exact match still comes first";
    EXPECT_EQ(o.getComponent<Derived>(), &derived);
    // With two bases, the Clickable part can lie at another address than the Component part. The
    // lookup has to return the adjusted pointer, which the static_cast yields here.
    EXPECT_EQ(o.getComponent<Clickable>(), static_cast<Clickable*>(&derived));
    EXPECT_EQ(o.getComponent<Wheel>(), nullptr);
    EXPECT_EQ(o.getComponent<Transform>(), &o.transform());

    std::vector<Base*> bases;
    for (Base* b : o.getComponents<Base>()) bases.push_back(b);
    EXPECT_EQ(bases, (std::vector<Base*>{&derived, &base}));
    EXPECT_TRUE(o.getComponents<Wheel>().empty());

    int seen = 0;
    for (Base* b : o.getComponents<Base>()) {
        // The walk meets derived, then base, which appends a third component, then that one,
        // giving 3. The check on &base keeps it to one addition, without which each visit would
        // add another and the loop would not end.
        if (b == &base) o.addComponent<Base>();  // added while walking: met as well
        ++seen;
    }
    EXPECT_EQ(seen, 3);
}

}  // namespace
}  // namespace rg
