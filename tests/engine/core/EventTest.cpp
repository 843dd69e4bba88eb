// Event: multicast order, removal while running, and listeners bound to destroyed targets.
#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/core/HeadlessRunner.h"

namespace rg {
namespace {

TEST(Events, ListenersRunInOrderAndChangesDuringInvokeApplyNextTime) {
    Event<int> e;
    std::vector<std::string> calls;
    // Declared before add() because the listener captures it by reference and reads it only when
    // invoked, after the assignment.
    EventHandle first;
    first = e.add([&](int v) {
        calls.push_back("first " + std::to_string(v));
        e.remove(first);
        e.add([&](int w) { calls.push_back("late " + std::to_string(w)); });
    });
    e.add([&](int v) { calls.push_back("second " + std::to_string(v)); });
    // The first pass runs "first", which removes itself and adds "late", then "second". "late" has
    // to wait for the second pass, where it follows "second".
    e.invoke(1);
    e.invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1", "second 2", "late 2"}));
    e.removeAllListeners();
    EXPECT_EQ(e.listenerCount(), 0u);
}

TEST(Events, ListenerBoundToADestroyedTargetIsDropped) {
    HeadlessRunner run;
    GameObject& button = createGameObject("Button");
    GameObject& handler = createGameObject("Handler");
    Event<> click;
    int calls = 0;
    // The target ties the listener's life to handler: once that is destroyed, invoke() drops the
    // listener uncalled. The unbound one moves to index 0, where target() gives null.
    click.add([&] { ++calls; }, &handler);
    click.add([&] { ++calls; });
    EXPECT_EQ(click.target(0), &handler);
    destroy(handler);
    run.step();
    click.invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(click.listenerCount(), 1u);
    EXPECT_EQ(click.target(0), nullptr);
    (void)button;
}

}  // namespace
}  // namespace rg
