/*
 * Builds scenery slices from a kind and a seed and checks the resulting object trees, meshes and
 * positions. The parameterised checks take one kind at a time and read a single lazily built
 * slice. The remaining checks build several slices together and compare them, for ends that join,
 * colours that blend and layouts that repeat. The helpers between them turn meshes into plain
 * data, namely triangles in world space, ground heights, end profiles and mean colours, and the
 * tests compare that data with fixed tolerances.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelKit.h"
#include "game/world/Palette.h"
#include "scenes/models/ScenerySlice.h"
#include "tests/scenes/ModelFixture.h"

namespace rg {
namespace {

struct SliceCase {
    SliceKind kind;
    std::vector<std::string> landmarks;  // the parts that make it this slice
};

// Landmark strings are paths looked up from the slice's root, so "Volcano/Lava" must be a child of
// "Volcano". An empty list adds no demand beyond the parts common to all kinds.
const SliceCase kSlices[] = {
    {SliceKind::Forest, {}},
    {SliceKind::Meadow, {}},
    {SliceKind::Canyon, {"Walls"}},
    {SliceKind::RiverBridge, {"River", "Bridge"}},
    {SliceKind::Swamp, {"Pools"}},
    {SliceKind::VolcanoFoothills, {"Volcano", "Volcano/Lava", "Volcano/Smoke"}},
};

// Every face of a part in world space.
std::vector<std::array<glm::vec3, 3>> worldFaces(const GameObject& part) {
    std::vector<std::array<glm::vec3, 3>> faces;
    const MeshRenderer* renderer = part.getComponent<MeshRenderer>();
    if (renderer == nullptr || !renderer->mesh()) return faces;
    const glm::mat4& m = part.transform().localToWorldMatrix();
    const auto& v = renderer->mesh()->vertices;
    // Three consecutive vertices make one triangle, as no index list is read. Writing the bound as
    // i + 2 < size, not i < size - 2, keeps an empty mesh from wrapping the unsigned size round to
    // a huge number.
    for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
        faces.push_back({glm::vec3(m * glm::vec4(v[i].position, 1)),
                         glm::vec3(m * glm::vec4(v[i + 1].position, 1)),
                         glm::vec3(m * glm::vec4(v[i + 2].position, 1))});
    }
    return faces;
}

// The ground's height under (x, z), read off its faces; empty outside them.
std::optional<float> groundHeight(const std::vector<std::array<glm::vec3, 3>>& ground, float x, float z) {
    for (const auto& f : ground) {
        const glm::vec2 a{f[0].x, f[0].z}, b{f[1].x, f[1].z}, c{f[2].x, f[2].z}, p{x, z};
        // Barycentric weights in plan view, with z held in the vec2's y. For corners (0,0), (4,0),
        // (0,4) and the point (1,1), d is 16, u is 0.5 and v is 0.25, leaving 0.25 for the third
        // corner; corner heights 0, 2 and 4 then give 1.5. A face standing upright has d of zero,
        // and the infinite or NaN weights fail the test below.
        const float d = (b.y - c.y) * (a.x - c.x) + (c.x - b.x) * (a.y - c.y);
        const float u = ((b.y - c.y) * (p.x - c.x) + (c.x - b.x) * (p.y - c.y)) / d;
        const float v = ((c.y - a.y) * (p.x - c.x) + (a.x - c.x) * (p.y - c.y)) / d;
        // The small slack lets a point on an edge shared by two faces count as inside, where
        // rounding could otherwise put it outside both. The first face that matches gives the
        // height.
        if (u >= -1e-4f && v >= -1e-4f && u + v <= 1.0001f)
            return u * f[0].y + v * f[1].y + (1 - u - v) * f[2].y;
    }
    return std::nullopt;
}

// GoogleTest makes a new fixture object for each test and parameter, so the cached slice is not
// shared between cases.
class EverySlice : public ModelFixture, public ::testing::WithParamInterface<SliceCase> {
  protected:
    GameObject& slice() {
        // Built on the first call and reused afterwards, so repeated calls within a test see the
        // same objects. The fixed seed keeps a failure repeatable.
        if (slice_ == nullptr) slice_ = &build([this] { buildScenerySlice(GetParam().kind, 11u); });
        return *slice_;
    }
    GameObject* slice_ = nullptr;
};

TEST_P(EverySlice, HasItsGroundTrackLandmarksAndTheThreeMarkersAlongTheLine) {
    GameObject& s = slice();
    EXPECT_EQ(s.name(), std::string(sliceName(GetParam().kind)) + " Slice");
    for (const char* part : {"Ground", "Track"}) {
        // Has to be an ASSERT, since the next line dereferences the result of the same lookup.
        ASSERT_NE(s.find(part), nullptr) << part;
        EXPECT_NE(s.find(part)->getComponent<MeshRenderer>(), nullptr) << part;
    }
    ASSERT_NE(s.find("Props"), nullptr);
    for (const std::string& landmark : GetParam().landmarks) EXPECT_NE(s.find(landmark), nullptr) << landmark;

    struct Marker {
        const char* name;
        float z;
    };
    // These depths are literals, not derived from kSliceLength, and the position check below is an
    // exact float comparison.
    for (const Marker m : {Marker{"Enter", 0.0f}, Marker{"Mid", 60.0f}, Marker{"Exit", 120.0f}}) {
        GameObject* marker = s.find(m.name);
        ASSERT_NE(marker, nullptr) << m.name;
        EXPECT_EQ(marker->tag(), m.name);
        EXPECT_EQ(marker->parent(), &s);
        EXPECT_EQ(marker->transform().position(), glm::vec3(0, 0, m.z)) << m.name;
    }
    // The track runs the slice's whole length.
    const Bounds track = modelBounds(*s.find("Track"));
    EXPECT_NEAR(track.min.z, 0.0f, 0.01f);
    EXPECT_NEAR(track.max.z, kSliceLength, 0.01f);
}

TEST_P(EverySlice, LeavesTheLineClearAndTheBedLevel) {
    GameObject& s = slice();
    // Nothing but the track rises within reach of the train: not a branch, a wall or a girder.
    for (MeshRenderer* renderer : s.getComponentsInChildren<MeshRenderer>()) {
        const GameObject& part = renderer->gameObject();
        if (part.name() == "Track") continue;
        for (const auto& face : worldFaces(part)) {
            for (const glm::vec3& p : face) {
                // The ground is tested here too; its bed at -0.02 passes under the 0.1 limit.
                if (std::abs(p.x) < 2.2f && p.z > 0.0f && p.z < kSliceLength) {
                    ASSERT_LT(p.y, 0.1f)
                        << part.path() << " stands in the train's way at " << p.x << ", " << p.z;
                }
            }
        }
    }
    // The bed is level wherever the ground carries it (over the river, the bridge does).
    const bool river = GetParam().kind == SliceKind::RiverBridge;
    for (const auto& face : worldFaces(*s.find("Ground"))) {
        for (const glm::vec3& p : face) {
            // Points further than 4 units from the centre line may rise and fall freely. For the
            // river kind, the stretch between z 45 and 75 is left out as well.
            if (std::abs(p.x) > 4.0f || (river && std::abs(p.z - 60.0f) < 15.0f)) continue;
            ASSERT_NEAR(p.y, -0.02f, 1e-4f) << "at " << p.x << ", " << p.z;
        }
    }
    // The 4-unit limit matches the half-width of the level bed checked above, and it applies to a
    // prop's origin, not to its outline.
    for (GameObject& prop : s.find("Props")->children()) {
        ASSERT_GE(std::abs(prop.transform().position().x), 4.0f)
            << "a " << prop.name() << " on the railway bed";
    }
}

TEST_P(EverySlice, PropsStandOnTheGroundAndShareAFewMeshes) {
    GameObject& s = slice();
    const auto ground = worldFaces(*s.find("Ground"));
    std::set<const Mesh*> looks;
    int copies = 0;
    for (GameObject& prop : s.find("Props")->children()) {
        const glm::vec3 at = prop.transform().position();
        const std::optional<float> under = groundHeight(ground, at.x, at.z);
        // Stops the test before the empty optional is dereferenced below.
        ASSERT_TRUE(under.has_value()) << prop.name() << " off the ground's edge";
        EXPECT_NEAR(at.y, *under, 0.35f) << prop.name() << " floats or sinks at " << at.x << ", " << at.z;
        // Collects mesh addresses, so copies that point to one mesh count once: 30 props drawn
        // from 6 meshes give 30 copies and 6 looks.
        looks.insert(prop.getComponent<MeshRenderer>()->mesh().get());
        ++copies;
    }
    EXPECT_GE(copies, 30);
    EXPECT_LE(looks.size(), 10u) << "each look is one mesh, however many copies";
}

// GoogleTest does not accept spaces in parameter names, so "Volcano Foothills" becomes
// "VolcanoFoothills". The results must also stay unique among the cases.
std::string sliceCaseName(const ::testing::TestParamInfo<SliceCase>& info) {
    std::string name;
    for (char c : sliceName(info.param.kind)) {
        if (c != ' ') name += c;
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Line, EverySlice, ::testing::ValuesIn(kSlices), sliceCaseName);

using RiverCrossing = ModelFixture;

TEST_F(RiverCrossing, TheRailsCrossOnTheBridgeWithNoBallastOverTheWater) {
    GameObject& s = build([] { buildScenerySlice(SliceKind::RiverBridge, 4u); });
    // The river's z range found here decides below which ballast faces count as being over water.
    const Bounds bridge = modelBounds(*s.find("Bridge")), river = modelBounds(*s.find("River"));
    EXPECT_LT(bridge.min.z, river.min.z) << "the bridge spans the water";
    EXPECT_GT(bridge.max.z, river.max.z);
    EXPECT_LT(river.max.y, -0.9f) << "the water runs under the deck";
    const MeshRenderer& track = *s.find("Track")->getComponent<MeshRenderer>();
    int ballastFaces = 0;
    const auto& v = track.mesh()->vertices;
    for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
        // The first vertex's colour stands for the whole face, and it must equal the palette entry
        // exactly.
        if (v[i].color != palette::ballast) continue;
        ++ballastFaces;
        const float from = std::min({v[i].position.z, v[i + 1].position.z, v[i + 2].position.z});
        const float to = std::max({v[i].position.z, v[i + 1].position.z, v[i + 2].position.z});
        // The whole face must lie before or after the water. With water from z 50 to 70, a face
        // from 40 to 80 fails even though its corners are all on dry ground.
        EXPECT_TRUE(to < river.min.z || from > river.max.z)
            << "ballast over the water from z " << from << " to " << to;
    }
    // Without this count, a track with no ballast-coloured faces would pass the loop unchecked.
    EXPECT_GT(ballastFaces, 0) << "the bed still runs up to both ends of the bridge";
}

using SliceJoins = ModelFixture;

// The heights of the ground's points at one end, by x.
std::map<int, float> endProfile(const GameObject& slice, float z) {
    std::map<int, float> heights;
    for (const auto& face : worldFaces(*slice.find("Ground"))) {
        for (const glm::vec3& p : face) {
            // Neighbouring faces repeat their shared corners, and rounding x to a whole number
            // folds these into one entry, so 12.0001 and 12 both land on key 12. The last height
            // read wins.
            if (std::abs(p.z - z) < 1e-3f) heights[static_cast<int>(std::lround(p.x))] = p.y;
        }
    }
    return heights;
}

TEST_F(SliceJoins, AnySliceMeetsAnyOtherWithoutAStep) {
    std::vector<GameObject*> slices;
    build([&] {
        createGameObject("Pool");
        for (std::uint32_t seed : {3u, 8u}) {
            for (SliceKind kind : kSliceKinds) slices.push_back(&buildScenerySlice(kind, seed));
        }
    });
    // One end of one slice is the reference for all the others. Since both ends of each slice are
    // held to it within 1e-4, any two ends differ by at most about twice that, without comparing
    // them pair by pair.
    const std::map<int, float> start = endProfile(*slices.front(), 0.0f);
    ASSERT_EQ(start.size(), 51u);
    for (const GameObject* s : slices) {
        for (float z : {0.0f, kSliceLength}) {
            const std::map<int, float> end = endProfile(*s, z);
            ASSERT_EQ(end.size(), start.size()) << s->name();
            for (const auto& [x, y] : start)
                EXPECT_NEAR(end.at(x), y, 1e-4f) << s->name() << " at x " << x << ", z " << z;
        }
    }
}

// The mean colour of the ground's faces whose middles lie from z0 to z1 along the slice, leaving
// out a river's banks under the water line.
glm::vec4 groundColour(const GameObject& slice, float z0, float z1) {
    const MeshRenderer& ground = *slice.find("Ground")->getComponent<MeshRenderer>();
    const auto& v = ground.mesh()->vertices;
    glm::vec4 sum(0.0f);
    int faces = 0;
    for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
        const glm::vec3 middle = (v[i].position + v[i + 1].position + v[i + 2].position) / 3.0f;
        // A face belongs to the band that holds its centroid, with both limits included.
        if (middle.z < z0 || middle.z > z1 || middle.y < -0.5f) continue;
        sum += v[i].color;
        ++faces;
    }
    // With no matching face the zero sum is returned, which avoids dividing by zero.
    return faces > 0 ? sum / static_cast<float>(faces) : sum;
}

// Alpha is ignored. Colours (0.4, 0.5, 0.2) and (0.3, 0.2, 0.25) give 0.3, from green.
float largestChannelGap(glm::vec4 a, glm::vec4 b) {
    const glm::vec4 d = glm::abs(a - b);
    return std::max({d.r, d.g, d.b});
}

TEST_F(SliceJoins, EveryKindsGroundFadesIntoTheNextsWithoutASeamOfColour) {
    std::vector<GameObject*> slices;
    build([&] {
        for (SliceKind kind : kSliceKinds) slices.push_back(&buildScenerySlice(kind, 5u));
    });
    // The indices depend on the order of kSliceKinds, so the names are asserted before the colours
    // are compared.
    const GameObject& meadow = *slices[1];
    const GameObject& volcano = *slices[5];
    ASSERT_EQ(meadow.name(), "Meadow Slice");
    ASSERT_EQ(volcano.name(), "Volcano Foothills Slice");
    EXPECT_GT(largestChannelGap(groundColour(meadow, 40, 80), groundColour(volcano, 40, 80)), 0.15f)
        << "green meadow and grey ash are far apart";
    for (const GameObject* from : slices) {
        // Row by row from the middle to the end, the colour changes a little at a time: no step
        // takes as much as half the way (a little more for the faces' own mix of two colours).
        const float change = largestChannelGap(groundColour(*from, 40, 80), groundColour(*from, 116, 120));
        // Compares two adjoining bands 4 units deep, stopping while the second still ends within
        // the slice. A total change of 0.2 allows a step of less than 0.13.
        for (float z = 92.0f; z + 8.0f <= kSliceLength; z += 4.0f) {
            EXPECT_LT(largestChannelGap(groundColour(*from, z, z + 4), groundColour(*from, z + 4, z + 8)),
                      0.5f * change + 0.03f)
                << from->name() << " from z " << z;
        }
        // And its last row meets the first row of every other.
        for (const GameObject* to : slices) {
            // Runs over all ordered pairs, a slice followed by its own kind included.
            EXPECT_LT(largestChannelGap(groundColour(*from, kSliceLength - 4, kSliceLength), groundColour(*to, 0, 4)),
                      0.02f)
                << from->name() << " into " << to->name();
        }
    }
}

TEST_F(SliceJoins, PropsThinOutTowardsBothEnds) {
    std::vector<GameObject*> slices;
    build([&] {
        for (std::uint32_t seed : {3u, 8u}) {
            for (SliceKind kind : kSliceKinds) slices.push_back(&buildScenerySlice(kind, seed));
        }
    });
    // Bands of the same width: the last four units at either end, and two away from the ends.
    int atTheEnds = 0, awayFromThem = 0;
    for (const GameObject* s : slices) {
        for (const GameObject& prop : s->find("Props")->children()) {
            // The local position measures z along the slice itself, wherever the slice has been
            // placed.
            const float z = prop.transform().localPosition().z;
            atTheEnds += z < 4.0f || z > kSliceLength - 4.0f ? 1 : 0;
            awayFromThem += (z > 26.0f && z < 30.0f) || (z > 90.0f && z < 94.0f) ? 1 : 0;
        }
    }
    EXPECT_GT(awayFromThem, 100);
    // Multiplying avoids integer division: with 101 props in the middle bands, 20 at the ends pass
    // (100 < 101) and 21 fail. The check above keeps the sample from being too small to mean
    // anything.
    EXPECT_LT(atTheEnds * 5, awayFromThem);
}

TEST_F(SliceJoins, TheSameSeedLaysOutTheSameSliceAndAnotherSeedAnother) {
    GameObject *first = nullptr, *again = nullptr, *other = nullptr;
    build([&] {
        // The repeat is built straight after the first in the same run, so any random state
        // carried over from one build to the next would show up as a different layout.
        first = &buildScenerySlice(SliceKind::Forest, 21u);
        again = &buildScenerySlice(SliceKind::Forest, 21u);
        other = &buildScenerySlice(SliceKind::Forest, 22u);
    });
    const auto layout = [](GameObject* s) {
        std::vector<glm::vec3> at;
        // Positions are compared exactly and in child order, so the number and sequence of props
        // must match too. Rotation and scale are not part of this comparison.
        for (GameObject& prop : s->find("Props")->children()) at.push_back(prop.transform().localPosition());
        return at;
    };
    EXPECT_EQ(layout(first), layout(again));
    EXPECT_NE(layout(first), layout(other));
}

}  // namespace
}  // namespace rg
