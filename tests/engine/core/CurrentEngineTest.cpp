// Which engine the calls without an engine reach: only the one a scope made current, never one
// picked by age; and what two engines in one process keep apart.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Culture.h"
#include "engine/core/Engine.h"
#include "engine/core/Folders.h"
#include "engine/core/Lifetime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "tests/engine/core/TempFolder.h"

namespace rg {
namespace {

using testing::TempFolder;

TEST(CurrentEngine, WithNoScopeOpenNoEngineIsPickedAndEveryShimFailsWhereItIsCalled) {
    Engine older;
    Engine newer;
    EXPECT_EQ(Engine::currentOrNull(), nullptr) << "two engines alive, neither made current";
    // Each call is wrapped in a function so that it runs inside EXPECT_THROW, where a throw is
    // caught and named by its row, and the loop goes on to the next one.
    const struct {
        const char* call;
        std::function<void()> run;
    } shims[] = {
        {"Engine::current", [] { Engine::current(); }},
        {"Time::deltaTime", [] { Time::deltaTime(); }},
        {"SceneManager::activeScene", [] { SceneManager::activeScene(); }},
        {"createGameObject", [] { createGameObject("Stray"); }},
        {"Settings::instance", [] { Settings::instance(); }},
        {"Folders::dataPath", [] { Folders::dataPath(); }},
        {"Culture::current", [] { Culture::current(); }},
        {"formatNumber without a culture", [] { formatNumber(1500, 0); }},
        {"Clock::current", [] { Clock::current(); }},
    };
    for (const auto& shim : shims) {
        SCOPED_TRACE(shim.call);
        EXPECT_THROW(shim.run(), std::logic_error);
    }
    // Had createGameObject("Stray") fallen back on either engine, its scene would have one root
    // and the sum would be 1. Asking the engines directly needs no scope.
    EXPECT_EQ(older.activeScene().rootCount() + newer.activeScene().rootCount(), 0u)
        << "nothing was made in an engine nobody named";
}

TEST(CurrentEngine, ScopesNestAndEachGivesBackOnlyItsOwnPlace) {
    Engine first;
    Engine second;
    {
        Engine::CurrentScope outer(first);
        EXPECT_EQ(Engine::currentOrNull(), &first);
        {
            Engine::CurrentScope inner(second);
            EXPECT_EQ(Engine::currentOrNull(), &second);
        }
        EXPECT_EQ(Engine::currentOrNull(), &first);
    }
    EXPECT_EQ(Engine::currentOrNull(), nullptr);

    // Closed out of order (as objects on the heap may be): the scope still open stays in force.
    auto outer = std::make_unique<Engine::CurrentScope>(first);
    auto inner = std::make_unique<Engine::CurrentScope>(second);
    // The outer scope closes while the inner one is in force, so closing it must leave second
    // current.
    outer.reset();
    EXPECT_EQ(Engine::currentOrNull(), &second);
    // First was current when this scope opened, but its own scope has closed since. A scope that
    // merely put back what it found would make first current again here; the right answer is no
    // engine.
    inner.reset();
    EXPECT_EQ(Engine::currentOrNull(), nullptr);
}

TEST(CurrentEngine, AnEngineGoneWhileAScopeNamesItIsCurrentNoMore) {
    Engine kept;
    Engine::CurrentScope keptScope(kept);
    auto doomed = std::make_unique<Engine>();
    auto doomedScope = std::make_unique<Engine::CurrentScope>(*doomed);
    EXPECT_EQ(Engine::currentOrNull(), doomed.get());
    // The engine goes before the scope that names it, the reverse of the usual order. The current
    // engine must fall back at once to the one named by the scope still open, without waiting for
    // doomedScope to close.
    doomed.reset();
    EXPECT_EQ(Engine::currentOrNull(), &kept) << "never a dangling engine";
    // Closing the leftover scope must change nothing, as its engine is already gone and kept is in
    // force.
    doomedScope.reset();
    EXPECT_EQ(Engine::currentOrNull(), &kept);
}

TEST(CurrentEngine, TwoEnginesKeepTheirOwnFoldersCulturesAndClocks) {
    TempFolder root;
    Engine a;
    Engine b;
    std::string error;
    // Configuring names the engine outright, as do the culture and clock calls below, so none of
    // this needs a current engine.
    ASSERT_TRUE(Folders::configure(a, (root / "data-a").string(), root / "save-a", error)) << error;
    ASSERT_TRUE(Folders::configure(b, (root / "data-b").string(), root / "save-b", error)) << error;
    Culture swiss;
    swiss.groupSeparator = "'";
    Culture::set(b, swiss);
    FakeClock early(std::chrono::system_clock::time_point(std::chrono::hours(1)));
    FakeClock late(std::chrono::system_clock::time_point(std::chrono::hours(2)));
    // Declared after the engines and the fake clocks, so these scopes end first and hand the
    // clocks back while all four objects still exist.
    const ScopedClock onA(a, early);
    const ScopedClock onB(b, late);

    // Engine a was given no culture and so keeps the default comma, while b has the apostrophe set
    // above. Clocks are compared by address, so the times they show play no part.
    const struct {
        Engine* engine;
        std::string data;
        const char* thousands;
        Clock* clock;
    } expected[] = {
        {&a, (root / "data-a").string(), "12,500", &early},
        {&b, (root / "data-b").string(), "12'500", &late},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.data);
        EXPECT_EQ(Folders::dataPath(*e.engine), e.data);
        EXPECT_EQ(&Clock::of(*e.engine), e.clock);
        EXPECT_EQ(formatNumber(12500, 0, Culture::of(*e.engine)), e.thousands);
        // The shims read the same, with the engine made current.
        const Engine::CurrentScope current(*e.engine);
        EXPECT_EQ(Folders::dataPath(), e.data);
        EXPECT_EQ(&Clock::current(), e.clock);
        EXPECT_EQ(format(12500, "N0"), e.thousands);
    }
    EXPECT_NE(Folders::persistentDataPath(a), Folders::persistentDataPath(b));

    // A third engine starts afresh: nothing set in the others reaches it.
    Engine fresh;
    EXPECT_EQ(Folders::dataPath(fresh), "");
    EXPECT_NE(&Clock::of(fresh), &early);
    EXPECT_NE(&Clock::of(fresh), &late);
    // The engine was made after b received its apostrophe, so a culture shared by the whole
    // process would show up here as 12'500.
    EXPECT_EQ(formatNumber(12500, 0, Culture::of(fresh)), "12,500");
}

TEST(CurrentEngine, AClockScopeGivesBackTheEnginesClockEvenWhenAnotherEngineIsCurrent) {
    Engine a;
    Engine b;
    Clock& system = Clock::of(a);
    FakeClock fake;
    {
        const ScopedClock onA(a, fake);
        // Locals go in reverse order, so this scope closes before onA does. By then no engine is
        // current, and onA must give the clock back to the engine it was made with rather than
        // look one up.
        const Engine::CurrentScope current(b);
        EXPECT_EQ(&Clock::current(), &Clock::of(b)) << "the current engine's, not a's";
        EXPECT_NE(&Clock::current(), &fake);
    }
    // The same object as before must be back, not merely another clock that tells the machine's
    // time.
    EXPECT_EQ(&Clock::of(a), &system);
}

}  // namespace
}  // namespace rg
