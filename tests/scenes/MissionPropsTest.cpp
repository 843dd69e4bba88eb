/*
 * Builds the mission's props one at a time through the fixture and measures what comes out:
 * bounds, origins, child objects, vertices and colours. The tests look parts up by path, such as
 * "board/bullseye", so renaming a child in a builder fails here even if the shape is unchanged.
 * Sizes and directions are checked with tolerances or one-sided limits, which leaves room to
 * restyle a model as long as its origin, facing and footprint hold.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelKit.h"
#include "game/world/Palette.h"
#include "game/world/ProgressRing.h"
#include "scenes/models/MissionProps.h"
#include "scenes/models/TrainModel.h"
#include "tests/scenes/ModelFixture.h"

namespace rg {
namespace {

using MissionProps = ModelFixture;

TEST_F(MissionProps, TheEndPointIsAPadOnTheGroundWithAnArrowPointingDownAtIt) {
    GameObject& point = build([] { buildEndPoint(); });
    for (const char* part : {"marker", "progress", "pointer"}) ASSERT_NE(point.find(part), nullptr) << part;
    const Bounds pad = modelBounds(*point.find("marker"));
    EXPECT_NEAR(pad.min.y, 0.0f, 1e-3f);
    EXPECT_NEAR(pad.size().x, 4.0f, 0.1f);
    const Bounds ring = modelBounds(*point.find("progress"));
    EXPECT_GT(ring.size().x, pad.size().x) << "the ring goes round the pad";

    // The arrow hangs over the middle, its lowest point its tip, right above the pad's centre.
    GameObject& pointer = *point.find("pointer");
    const Bounds arrow = modelBounds(pointer);
    EXPECT_GT(arrow.min.y, pad.max.y + 1.5f);
    EXPECT_LT(glm::length(pointer.transform().position() - arrow.centre()), 0.05f)
        << "its origin at its middle";
    const auto& v = pointer.getComponent<MeshRenderer>()->mesh()->vertices;
    // The vertices are read without the pointer's transform, so this puts the tip on the arrow's
    // own vertical axis; the origin check before it ties that axis to the arrow's middle.
    const auto lowest = std::min_element(
        v.begin(), v.end(), [](const Vertex& a, const Vertex& b) { return a.position.y < b.position.y; });
    EXPECT_LT(std::hypot(lowest->position.x, lowest->position.z), 1e-3f);
}

TEST_F(MissionProps, TheProgressRingShowsItsFillAmountAsAFilledArc) {
    GameObject& point = build([] { buildEndPoint(); });
    GameObject& progress = *point.find("progress");
    ProgressRing& ring = *progress.getComponent<ProgressRing>();
    struct Case {
        float set, shown;
    };
    // The last two cases go out of range: 1.7 must read back as exactly 1 and -0.2 as exactly 0.
    // The drawn arc gets a tolerance, so a quarter passes with a green share between 0.23 and
    // 0.27.
    for (const Case c : {Case{0.0f, 0.0f}, Case{0.25f, 0.25f}, Case{0.5f, 0.5f}, Case{1.0f, 1.0f},
                         Case{1.7f, 1.0f}, Case{-0.2f, 0.0f}}) {
        ring.setFillAmount(c.set);
        EXPECT_EQ(ring.fillAmount(), c.shown) << c.set;
        EXPECT_NEAR(areaShare(progress, palette::tickGreen), c.shown, 0.02f) << c.set;
    }
    // A quarter fills clockwise from the front: the quadrant ahead and to the right.
    ring.setFillAmount(0.25f);
    const auto& v = progress.getComponent<MeshRenderer>()->mesh()->vertices;
    // Each three vertices in a row make one triangle, and the first one's colour stands for all
    // three. The centroid is tested because corners on the quadrant's edges can have x or z at 0,
    // which the strict comparisons would reject.
    for (std::size_t i = 0; i < v.size(); i += 3) {
        if (v[i].color != palette::tickGreen) continue;
        const glm::vec3 centre = (v[i].position + v[i + 1].position + v[i + 2].position) / 3.0f;
        EXPECT_GT(centre.x, 0.0f);
        EXPECT_GT(centre.z, 0.0f);
    }
}

TEST_F(MissionProps, TheTargetBoardStandsOnAWagonRoofFacingForward) {
    GameObject& target = build([] { buildTargetBoard(); });
    const Bounds whole = modelBounds(target);
    EXPECT_NEAR(whole.min.y, 0.0f, 0.01f);
    EXPECT_LT(whole.size().x, 2.4f) << "fits across a wagon's roof";
    EXPECT_LT(whole.size().z, 1.5f);
    GameObject* board = target.find("board");
    GameObject* bullseye = target.find("board/bullseye");
    ASSERT_NE(board, nullptr);
    ASSERT_NE(bullseye, nullptr);
    EXPECT_NE(target.find("stand"), nullptr);
    // With the origin at the board's middle, the position comparisons below speak for the board
    // itself.
    EXPECT_NEAR(glm::length(modelBounds(*board).centre() - board->transform().position()), 0.0f, 0.05f);
    EXPECT_GT(bullseye->transform().position().z, board->transform().position().z)
        << "the face looks along +Z";
    EXPECT_GT(board->transform().position().y, 1.0f);
}

TEST_F(MissionProps, TheLocomotiveHeadlampShinesForwardFromTheFrontOfTheBoiler) {
    GameObject& train = build([] { buildTrain(); });
    GameObject* lamp = train.find("locomotive/headlamp");
    ASSERT_NE(lamp, nullptr);
    const MeshRenderer* renderer = lamp->getComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->material(), nullptr);
    EXPECT_GT(renderer->material()->emissive.r, 0.0f) << "it glows at night";
    // For unit vectors a dot product above 0.999 allows a tilt of about 2.5 degrees.
    EXPECT_GT(glm::dot(lamp->transform().forward(), glm::vec3(0, 0, 1)), 0.999f);
    const Bounds body = modelBounds(*train.find("locomotive/body"));
    EXPECT_NEAR(lamp->transform().position().x, 0.0f, 1e-3f);
    EXPECT_GT(lamp->transform().position().z, body.max.z - 1.0f) << "at the front";
    EXPECT_GT(lamp->transform().position().y, kRailTop + 2.0f) << "up on the smokebox";
}

}  // namespace
}  // namespace rg
