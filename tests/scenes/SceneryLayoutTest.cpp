#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/render/MeshRenderer.h"
#include "scenes/models/ScenerySlice.h"
#include "scenes/models/ValleyBackdrop.h"
#include "tests/scenes/ModelFixture.h"

namespace rg {
namespace {

// The scenery a seed lays out is the same on every machine: a replay, a screenshot or a test on
// the phone must see what it saw on the desktop. The figures below come from the desktop build.
// When only one machine fails, some draw's order is the compiler's choice (two draws in the
// arguments of one call, or in both operands of an operator); when the scenery was changed on
// purpose, take the new figures.
constexpr float kSameOnEveryMachine = 1e-3f;  // far above rounding, far below a prop moved

// Where a merged part's vertices lie on average, and how far they spread round that: one or the
// other moves when any piece of the part is placed, sized or turned otherwise.
struct Spread {
    glm::vec3 mean{0.0f};
    float distance = 0.0f;  // the vertices' mean distance from `mean`
};

Spread spreadOf(const GameObject& part) {
    const MeshRenderer* renderer = part.getComponent<MeshRenderer>();
    if (renderer == nullptr || !renderer->mesh() || renderer->mesh()->vertices.empty()) return {};
    const std::vector<Vertex>& vertices = renderer->mesh()->vertices;
    glm::dvec3 sum(0.0);
    for (const Vertex& v : vertices) sum += glm::dvec3(v.position);
    const glm::dvec3 mean = sum / static_cast<double>(vertices.size());
    double away = 0.0;
    for (const Vertex& v : vertices) away += glm::distance(glm::dvec3(v.position), mean);
    return {glm::vec3(mean), static_cast<float>(away / static_cast<double>(vertices.size()))};
}

// Where each prop's own (1, 0, 0) lands, on average: moves when any prop is placed, turned or
// scaled otherwise.
glm::vec3 meanPropPoint(const GameObject& props) {
    glm::dvec3 sum(0.0);
    int count = 0;
    for (const GameObject& prop : props.children()) {
        sum += glm::dvec3(prop.transform().transformPoint({1.0f, 0.0f, 0.0f}));
        ++count;
    }
    return count == 0 ? glm::vec3(0.0f) : glm::vec3(sum / static_cast<double>(count));
}

void expectNear(glm::vec3 actual, glm::vec3 expected, const std::string& what) {
    EXPECT_LT(glm::distance(actual, expected), kSameOnEveryMachine)
        << what << " averages (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

using SceneryLayout = ModelFixture;

TEST_F(SceneryLayout, TheValleysTreesRocksAndHillsStandWhereTheyAlwaysStood) {
    build([] { buildValleyBackdrop(); });
    const struct {
        const char* part;
        Spread figures;
    } kParts[] = {
        {"Valley/Trees", {{8.61334f, 3.37985f, 4.64566f}, 110.39020f}},
        {"Valley/Rocks", {{3.50729f, 0.21090f, -2.01679f}, 57.04214f}},
        {"Valley/Hills", {{-27.74767f, -4.0f, 37.64529f}, 156.27214f}},
    };
    for (const auto& c : kParts) {
        const GameObject* part = run_.find(c.part);
        ASSERT_NE(part, nullptr) << c.part;
        const Spread actual = spreadOf(*part);
        expectNear(actual.mean, c.figures.mean, c.part);
        EXPECT_NEAR(actual.distance, c.figures.distance, kSameOnEveryMachine) << c.part;
    }
}

TEST_F(SceneryLayout, EverySliceKindLaysOutTheSamePropsFromTheSameSeed) {
    const struct {
        SliceKind kind;
        glm::vec3 mean;
    } kSlices[] = {
        {SliceKind::Forest, {3.58761f, 1.44951f, 61.63345f}},
        {SliceKind::Meadow, {2.34701f, 0.52510f, 61.70865f}},
        {SliceKind::Canyon, {0.33463f, -0.04338f, 53.17734f}},
        {SliceKind::RiverBridge, {-4.17480f, 0.30859f, 58.37424f}},
        {SliceKind::Swamp, {2.61349f, 0.28822f, 55.71601f}},
        {SliceKind::VolcanoFoothills, {2.59852f, 1.71279f, 55.61595f}},
    };
    build([&] {
        for (const auto& c : kSlices) buildScenerySlice(c.kind, 7u);
    });
    for (const auto& c : kSlices) {
        const std::string name(sliceName(c.kind));
        const GameObject* props = run_.find(name + " Slice/Props");
        ASSERT_NE(props, nullptr) << name;
        expectNear(meanPropPoint(*props), c.mean, name);
    }
}

}  // namespace
}  // namespace rg
