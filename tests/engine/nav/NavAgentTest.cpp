// Agents on a baked mesh: the way round an obstacle, stopping short, avoiding each other, teleports.
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Lifetime.h"
#include "engine/core/LogCapture.h"
#include "engine/core/MemoryRelease.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshCache.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshBuilder.h"

namespace rg {
namespace {

// The level: 40 x 40 of flat ground with a wall 2 thick and 3 high across the middle from
// z = -8 to z = 8, baked for raptor-sized agents.
void buildLevel(Scene&) {
    GameObject& ground = createGameObject("Ground");
    ground.addComponent<MeshCollider>(MeshBuilder().plane({40, 40}, glm::vec4(1)).share());
    ground.addComponent<NavMeshSource>(NavArea::Walkable);
    GameObject& wall = createGameObject("Wall");
    wall.transform().setPosition({0, 1.5f, 0});
    wall.addComponent<BoxCollider>(glm::vec3(2, 3, 16));
    wall.addComponent<NavMeshSource>(NavArea::Obstacle);
    createGameObject("Level").addComponent<NavMeshSurface>(glm::vec3(40, 10, 40));
}

class NavAgents : public ::testing::Test {
  protected:
    void SetUp() override {
        run.registerScene("Level", 0, buildLevel);
        run.loadScene("Level");
        run.step();  // the level's first frame puts its mesh in use
    }
    NavMeshAgent& raptor(const char* name, glm::vec3 at) {
        GameObject& o = createGameObject(name);
        o.transform().setPosition(at);
        NavMeshAgent& agent = o.addComponent<NavMeshAgent>();
        agent.setRadius(0.7f);
        agent.setSpeed(6.0f);
        agent.setAcceleration(20.0f);
        return agent;
    }
    // Runs until done() or `seconds` pass; false on the time running out.
    template <class Done>
    bool runUntil(double seconds, Done done) {
        for (double t = 0; t < seconds; t += HeadlessRunner::frameSeconds) {
            run.step();
            if (done()) return true;
        }
        return false;
    }
    HeadlessRunner run;
};

bool insideWall(glm::vec3 p, float margin) {
    return std::abs(p.x) < 1.0f + margin && std::abs(p.z) < 8.0f + margin;
}

TEST_F(NavAgents, TheLevelIsBakedWithTheObstacleCutOut) {
    const NavMesh* mesh = NavWorld::of(run.engine()).navMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_GT(mesh->polygonCount(), 0);
    // The nearest walkable point to the wall's middle lies beyond its face plus the agent's clearance.
    const auto nearest = mesh->nearestPoint({0.2f, 0, 0}, {4, 4, 4});
    ASSERT_TRUE(nearest.has_value());
    EXPECT_GE(std::abs(nearest->x), 1.0f + 0.6f);
    EXPECT_NEAR(nearest->y, 0.0f, 0.3f);
}

TEST_F(NavAgents, AnAgentGoesRoundTheObstacleAndStopsAtItsStoppingDistance) {
    NavMeshAgent& agent = raptor("Raptor", {-8, 0, 0});
    agent.setStoppingDistance(2.0f);
    const glm::vec3 target{8, 0, 0};
    ASSERT_TRUE(agent.setDestination(target));
    float widest = 0.0f;
    bool throughWall = false;
    ASSERT_TRUE(runUntil(20.0, [&] {
        const glm::vec3 p = agent.transform().position();
        widest = std::max(widest, std::abs(p.z));
        throughWall |= insideWall(p, 0.5f);
        return agent.reached();
    }));
    EXPECT_FALSE(throughWall);
    EXPECT_GT(widest, 8.0f) << "went round the end of the wall";
    run.advanceSeconds(1.0);  // it halts there and stays
    const glm::vec3 p = agent.transform().position();
    EXPECT_NEAR(glm::distance(p, target), 2.0f, 0.25f);
    EXPECT_LT(glm::length(agent.velocity()), 0.05f);
    EXPECT_TRUE(agent.reached());
    EXPECT_GT(p.x, 1.5f) << "stopped on the target's side";
}

TEST_F(NavAgents, AnAgentChasingAMovingTargetFollowsItAndResumesWhenItMovesAway) {
    NavMeshAgent& agent = raptor("Raptor", {-10, 0, -12});
    agent.setStoppingDistance(1.5f);
    glm::vec3 target{-10, 0, 12};
    // The target walks along +X past the far end of the wall at 2 units a second; the agent
    // sets its destination every frame, the way the dinosaurs do.
    ASSERT_TRUE(runUntil(15.0, [&] {
        target.x = std::min(target.x + 2.0f * HeadlessRunner::frameSeconds, 10.0f);
        agent.setDestination(target);
        return target.x >= 10.0f && agent.reached();
    }));
    EXPECT_NEAR(glm::distance(agent.transform().position(), target), 1.5f, 0.3f);
    target = {10, 0, -12};
    ASSERT_TRUE(agent.setDestination(target));
    run.step(10);
    EXPECT_FALSE(agent.reached());
    EXPECT_GT(glm::length(agent.velocity()), 1.0f);
}

TEST_F(NavAgents, TwoAgentsWalkingHeadOnDoNotPassThroughEachOther) {
    NavMeshAgent& a = raptor("A", {-15, 0, 12});
    NavMeshAgent& b = raptor("B", {15, 0, 12});
    ASSERT_TRUE(a.setDestination({15, 0, 12}));
    ASSERT_TRUE(b.setDestination({-15, 0, 12}));
    float closest = 100.0f;
    ASSERT_TRUE(runUntil(20.0, [&] {
        closest = std::min(closest, glm::distance(a.transform().position(), b.transform().position()));
        return a.reached() && b.reached();
    }));
    EXPECT_GE(closest, 2 * 0.7f * 0.9f) << "their bodies overlapped";
}

TEST_F(NavAgents, MovingTheObjectPutsItsAgentThereAndItCarriesOn) {
    NavMeshAgent& agent = raptor("Raptor", {-15, 0, -15});
    ASSERT_TRUE(agent.setDestination({-15, 0, 15}));
    run.step(30);
    agent.transform().setPosition({12, 0.4f, -10});  // a spawner moving it onto the other side
    run.step(2);
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_LT(glm::distance(agent.transform().position(), glm::vec3(12, 0, -10)), 0.5f);
    EXPECT_TRUE(runUntil(15.0, [&] { return agent.reached(); }));
}

TEST_F(NavAgents, ABaseOffsetLiftsTheObjectOffTheMeshWithoutLosingItsPlaceOnTheCrowd) {
    NavMeshAgent& agent = raptor("Raptor", {-15, 0, -15});
    ASSERT_TRUE(agent.setDestination({-15, 0, 15}));
    run.step(30);
    // Ground that rises under it as it goes, the way scenery slides under a dinosaur.
    float highest = 0.0f;
    ASSERT_TRUE(runUntil(15.0, [&] {
        const float rise = 0.1f * (agent.transform().position().z + 15.0f);
        agent.setBaseOffset(rise);
        highest = std::max(highest, rise);
        return agent.reached();
    }));
    EXPECT_GT(highest, 2.0f);
    EXPECT_TRUE(agent.isOnNavMesh()) << "the lift is not a move by something else";
    EXPECT_NEAR(agent.transform().position().y, agent.baseOffset(), 0.3f);
    EXPECT_NEAR(agent.transform().position().z, 15.0f, 0.5f);

    // Put somewhere else while lifted, it is placed on the mesh below that point, still lifted.
    agent.transform().setPosition({12, 1.0f + agent.baseOffset(), -10});
    run.step(2);
    EXPECT_LT(glm::distance(agent.transform().position(), glm::vec3(12, agent.baseOffset(), -10)), 0.5f);
    agent.setBaseOffset(std::nanf(""));
    EXPECT_EQ(agent.baseOffset(), 0.0f);
}

TEST_F(NavAgents, WithoutAMeshNearbyAgentsWaitAndDestinationsAreRefused) {
    NavMeshAgent& far = raptor("Far Away", {500, 0, 500});
    run.step(2);
    EXPECT_FALSE(far.isOnNavMesh());
    EXPECT_FALSE(far.setDestination({600, 0, 600}));
    EXPECT_FALSE(far.hasDestination());

    run.find("Level")->setActive(false);  // the surface lets go of its mesh
    EXPECT_EQ(NavWorld::of(run.engine()).navMesh(), nullptr);
    NavMeshAgent& near = raptor("Near", {-8, 0, 0});
    EXPECT_FALSE(near.setDestination({8, 0, 0}));
    run.find("Level")->setActive(true);
    run.step(2);
    EXPECT_TRUE(near.isOnNavMesh());
}

// Every agent chasing one point projects it once; when the mesh changes under a point the same
// point is projected onto the new mesh, not answered from the old one.
TEST_F(NavAgents, ADestinationIsProjectedOntoTheMeshInUseEvenAfterItChanges) {
    NavMeshAgent& first = raptor("First", {-15, 0, -15});
    NavMeshAgent& second = raptor("Second", {-15, 0, 15});
    const glm::vec3 insideWall{0.2f, 0, 0};
    ASSERT_TRUE(first.setDestination(insideWall));
    ASSERT_TRUE(second.setDestination(insideWall));
    EXPECT_EQ(first.destination(), second.destination());
    EXPECT_GE(std::abs(first.destination().x), 1.6f) << "beside the wall, where the mesh is";

    run.find("Wall")->transform().setPosition({15, 1.5f, 15});  // the wall moves away; a new bake
    run.step();
    ASSERT_TRUE(run.find("Level")->getComponent<NavMeshSurface>()->bake());
    ASSERT_TRUE(first.setDestination(insideWall));
    EXPECT_LT(glm::distance(first.destination(), insideWall), 0.3f) << "the new mesh covers the point";
}

// A level laid out as before takes the mesh its first bake made; one laid out otherwise bakes anew.
TEST(NavMeshBake, ALayoutBakedBeforeInTheRunIsReusedAndAnotherIsBakedAnew) {
    HeadlessRunner run;
    float wallX = 0.0f;
    run.registerScene("Level", 0, [&](Scene& scene) {
        buildLevel(scene);
        run.find("Wall")->transform().setPosition({wallX, 1.5f, 0});
    });
    const auto meshAfterLoading = [&] {
        run.loadScene("Level");
        run.step();
        return NavWorld::of(run.engine()).navMesh();
    };
    const NavMesh* first = meshAfterLoading();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(meshAfterLoading(), first) << "the same layout: its mesh again, not a new bake";
    EXPECT_EQ(run.engine().context<NavMeshCache>().size(), 1u);

    wallX = 6.0f;
    const NavMesh* moved = meshAfterLoading();
    ASSERT_NE(moved, nullptr);
    EXPECT_NE(moved, first);
    const auto nearest = moved->nearestPoint({0.2f, 0, 0}, {4, 4, 4});
    ASSERT_TRUE(nearest.has_value());
    EXPECT_LT(std::abs(nearest->x - 0.2f), 0.3f) << "baked from the wall where it now stands";
    EXPECT_EQ(run.engine().context<NavMeshCache>().size(), 2u);

    EXPECT_EQ(MemoryRelease::of(run.engine()).releaseAll(), 1u) << "low memory: the mesh not in use goes";
    EXPECT_EQ(run.engine().context<NavMeshCache>().size(), 1u);
    EXPECT_EQ(NavWorld::of(run.engine()).navMesh(), moved) << "the level's own mesh stays";
    wallX = 0.0f;
    EXPECT_NE(meshAfterLoading(), nullptr) << "the dropped layout bakes again";
}

// The first bake runs beside the rest of the load: after the build the surface is still baking,
// no mesh is in use and the dump says so; the level's first frame, before any agent steps, puts
// the mesh in use and places the agents the level was built with. A level unloaded while it
// bakes waits for its thread as it goes.
TEST(NavMeshBake, TheFirstBakeRunsOffTheLoadAndIsInUseFromTheLevelsFirstFrame) {
    HeadlessRunner run;
    run.registerScene("Level", 0, [](Scene& scene) {
        buildLevel(scene);
        GameObject& raptor = createGameObject("Raptor");
        raptor.transform().setPosition({-8, 0, 0});
        raptor.addComponent<NavMeshAgent>();
    });
    run.loadScene("Level");
    run.loadScene("Level");  // the first load goes while its bake runs
    const NavMeshSurface& surface = *run.find("Level")->getComponent<NavMeshSurface>();
    const NavMeshAgent& agent = *run.find("Raptor")->getComponent<NavMeshAgent>();
    EXPECT_TRUE(surface.baking());
    EXPECT_EQ(NavWorld::of(run.engine()).navMesh(), nullptr);
    EXPECT_EQ(surface.describe(), "area=40x40 polygons=0 baking");
    EXPECT_FALSE(agent.isOnNavMesh());

    run.step();
    EXPECT_FALSE(surface.baking());
    ASSERT_NE(surface.navMesh(), nullptr);
    EXPECT_EQ(NavWorld::of(run.engine()).navMesh(), surface.navMesh());
    EXPECT_EQ(surface.describe(), "area=40x40 polygons=" + std::to_string(surface.navMesh()->polygonCount()));
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_EQ(run.engine().context<NavMeshCache>().size(), 1u) << "the finished bake is kept for the layout";
}

TEST(NavMeshBake, NothingWalkableInTheAreaIsReportedAndLeavesNoMesh) {
    HeadlessRunner run;
    log::LogCapture log;
    run.registerScene("Bare", 0, [](Scene&) {
        GameObject& rock = createGameObject("Rock");
        rock.addComponent<BoxCollider>(glm::vec3(2));
        rock.addComponent<NavMeshSource>(NavArea::Obstacle);
        createGameObject("Level").addComponent<NavMeshSurface>(glm::vec3(20, 10, 20));
    });
    run.loadScene("Bare");
    run.step();
    EXPECT_EQ(NavWorld::of(run.engine()).navMesh(), nullptr);
    EXPECT_TRUE(log.contains("navigation mesh of 'Level' not baked: nothing walkable"));
}

}  // namespace
}  // namespace rg
