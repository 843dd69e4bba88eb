// The cache of destinations projected onto the mesh: exact keys, standing points kept while moving
// ones pass through, and nothing kept once it is cleared.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/nav/ProjectionCache.h"

namespace rg {
namespace {

using Projection = ProjectionCache::Projection;

TEST(ProjectionCache, AnswersOnlyForTheVeryPointItWasGiven) {
    ProjectionCache cache;
    const glm::vec3 wagon{4.0f, 1.5f, -20.0f};
    cache.store(wagon, Projection{true, {4.0f, 0.0f, -20.0f}, 77});
    cache.store({0, 0, 0}, Projection{false, {}, 0});  // a point with no mesh near it

    const Projection* found = cache.find(wagon);
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(found->found);
    EXPECT_EQ(found->polygon, 77u);
    EXPECT_EQ(found->point, glm::vec3(4.0f, 0.0f, -20.0f));
    ASSERT_NE(cache.find({0, 0, 0}), nullptr);
    EXPECT_FALSE(cache.find({0, 0, 0})->found) << "a failed projection is kept too";

    const glm::vec3 near[] = {{std::nextafter(4.0f, 5.0f), 1.5f, -20.0f},
                              {4.0f, std::nextafter(1.5f, 0.0f), -20.0f},
                              {4.0f, 1.5f, std::nextafter(-20.0f, 0.0f)}};
    for (const glm::vec3& p : near) EXPECT_EQ(cache.find(p), nullptr) << "a point one step away";

    cache.clear();
    EXPECT_EQ(cache.find(wagon), nullptr);
}

// Five raptors on each of two wagons that stand still, while a thousand other points (a target
// circling, step after step) come and go: the wagons' points are never lost.
TEST(ProjectionCache, StandingPointsStayWhileMovingOnesComeAndGo) {
    ProjectionCache cache;
    const glm::vec3 wagons[] = {{3, 1, 10}, {-3, 1, -10}};
    for (const glm::vec3& w : wagons) cache.store(w, Projection{true, w, 1});
    int lost = 0;
    for (int step = 0; step < 5000; ++step) {
        const float a = static_cast<float>(step) * 0.01f;
        const glm::vec3 circling{30.0f * std::cos(a), 0.0f, 30.0f * std::sin(a)};
        if (cache.find(circling) == nullptr) cache.store(circling, Projection{true, circling, 2});
        for (const glm::vec3& w : wagons) {
            if (cache.find(w) == nullptr) {
                ++lost;
                cache.store(w, Projection{true, w, 1});
            }
        }
    }
    EXPECT_EQ(lost, 0);
}

}  // namespace
}  // namespace rg
