// The engine's random numbers: the generator's published sequence (the same on every platform),
// draws inside their ranges and spread over them, one seed replaying every purpose's draws, and
// purposes and engines that draw without disturbing one another.
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/HeadlessRunner.h"

namespace rg {
namespace {

std::vector<int> draws(std::string_view purpose, int count) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(Random::stream(purpose).range(0, 1000));
    return out;
}

// The reference implementation's demonstration: sequence 54 from seed 42. A replay made on one
// machine reads the same numbers on another only while this holds.
TEST(RandomStream, GivesThePublishedSequenceOfItsGenerator) {
    RandomStream stream(42u, 54u);
    const std::vector<std::uint32_t> expected = {0xa15c02b7, 0x7b47f409, 0xba1d3330,
                                                 0x83d2f293, 0xbfa4784b, 0xcbed606e};
    std::vector<std::uint32_t> got;
    for (std::size_t i = 0; i < expected.size(); ++i) got.push_back(stream.next());
    EXPECT_EQ(got, expected);
    stream.reseed(42u);
    EXPECT_EQ(stream.next(), expected[0]) << "reseeding starts the same sequence again";
}

TEST(RandomStream, DrawsStayInTheirRangesAndReachEveryValue) {
    RandomStream stream(7u, 1u);
    struct Case {
        int min, maxExclusive;
    };
    for (const Case c : {Case{0, 1}, Case{0, 6}, Case{-3, 4}, Case{1, 101}}) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.maxExclusive));
        std::vector<int> seen(static_cast<std::size_t>(c.maxExclusive - c.min), 0);
        const int n = 400 * static_cast<int>(seen.size());
        for (int i = 0; i < n; ++i) {
            const int v = stream.range(c.min, c.maxExclusive);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.maxExclusive);
            ++seen[static_cast<std::size_t>(v - c.min)];
        }
        // Each value near its share of 400: a mapping off by one, or folding two values into one,
        // leaves a value at 0 or twice its share.
        for (const int count : seen) {
            EXPECT_GT(count, 300);
            EXPECT_LT(count, 500);
        }
    }
    EXPECT_EQ(stream.range(5, 5), 5) << "an empty range gives its start";
    EXPECT_EQ(stream.range(5, 2), 5);
    EXPECT_EQ(stream.below(0), 0u);
    bool low = false, high = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = stream.range(INT_MIN, INT_MAX);
        low |= v < -1'000'000'000;
        high |= v > 1'000'000'000;
    }
    EXPECT_TRUE(low && high) << "the widest range is drawn over, not wrapped";
    float smallest = 1.0f, largest = 0.0f;
    for (int i = 0; i < 20000; ++i) {
        const float v = stream.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
        smallest = std::min(smallest, v);
        largest = std::max(largest, v);
    }
    EXPECT_LT(smallest, 0.001f);
    EXPECT_GT(largest, 0.999f);
}

TEST(Random, OneSeedReplaysEveryPurposeWhateverTheOthersDraw) {
    HeadlessRunner run;
    Random::setSeed(42);
    const std::vector<int> scenery = draws("scenery", 20);
    const std::vector<int> skins = draws("skins", 20);

    Random::setSeed(42);
    EXPECT_EQ(draws("skins", 20), skins) << "asked for first this time";
    draws("", 50);
    EXPECT_EQ(draws("scenery", 20), scenery) << "the general stream's draws took nothing from it";

    Random::setSeed(43);
    EXPECT_NE(draws("scenery", 20), scenery);
    EXPECT_NE(draws("scenery", 20), draws("skins", 20)) << "each purpose has a sequence of its own";
    EXPECT_EQ(Random::seed(), 43u);
}

TEST(Random, EachEngineHasItsOwnSeedAndStreams) {
    HeadlessRunner first;
    Random::setSeed(42);
    const std::vector<int> replayed = draws("", 20);
    Random::setSeed(42);
    std::vector<int> interrupted = draws("", 10);
    {
        HeadlessRunner second;
        Random::setSeed(1);
        draws("", 50);
    }
    for (const int v : draws("", 10)) interrupted.push_back(v);
    EXPECT_EQ(interrupted, replayed) << "the other engine's draws took nothing from this one";
}

TEST(Random, AnEngineTakesItsSeedFromTheClock) {
    FakeClock clock(std::chrono::system_clock::time_point(std::chrono::seconds(1'700'000'000)));
    std::uint64_t seeds[3] = {};
    for (int i = 0; i < 3; ++i) {
        if (i == 2) clock.advance(std::chrono::seconds(1));
        HeadlessRunner run;
        const ScopedClock installed(run.engine(), clock);
        seeds[i] = Random::seed();
    }
    EXPECT_EQ(seeds[0], seeds[1]);
    EXPECT_NE(seeds[0], seeds[2]);
    EXPECT_LE(seeds[2], 0xFFFFFFFFu) << "short enough to type back after --seed";
}

}  // namespace
}  // namespace rg
