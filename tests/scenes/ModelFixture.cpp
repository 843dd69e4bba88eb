/*
 * Builds a model inside a one-scene headless run and measures the meshes of its parts. The colour
 * measurements share one step that sums triangle areas per vertex colour; one picks the largest
 * sum, the other divides a colour's sum by the total.
 */
#include "tests/scenes/ModelFixture.h"

#include <map>
#include <tuple>

#include <glm/geometric.hpp>

#include "engine/render/MeshRenderer.h"

namespace rg {

namespace {

using ColorKey = std::tuple<float, float, float, float>;

std::map<ColorKey, float> areaByColor(const GameObject& part) {
    std::map<ColorKey, float> areas;
    const MeshRenderer* renderer = part.getComponent<MeshRenderer>();
    if (renderer == nullptr || !renderer->mesh()) return areas;
    const auto& v = renderer->mesh()->vertices;
    // Every three vertices in a row form one triangle; stopping at i + 2 skips an incomplete last
    // one.
    for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
        const float area = 0.5f * glm::length(glm::cross(v[i + 1].position - v[i].position,
                                                         v[i + 2].position - v[i].position));
        // The first vertex's colour stands for the whole triangle.
        const glm::vec4 c = v[i].color;
        areas[{c.r, c.g, c.b, c.a}] += area;
    }
    return areas;
}

}  // namespace

GameObject& ModelFixture::build(std::function<void()> make) {
    run_.registerScene("Models", 0, [make](Scene&) { make(); });
    run_.loadScene("Models");
    return run_.activeScene().root(0);
}

Bounds ModelFixture::meshBounds(const GameObject& part) {
    const MeshRenderer* renderer = part.getComponent<MeshRenderer>();
    return renderer != nullptr && renderer->mesh() ? renderer->mesh()->bounds() : Bounds{};
}

glm::vec4 ModelFixture::dominantColor(const GameObject& part) {
    ColorKey best{};
    // Starting below zero lets even a zero-area colour win; with no mesh the result stays all
    // zeros.
    float bestArea = -1.0f;
    for (const auto& [color, area] : areaByColor(part)) {
        if (area > bestArea) std::tie(best, bestArea) = std::tie(color, area);
    }
    return {std::get<0>(best), std::get<1>(best), std::get<2>(best), std::get<3>(best)};
}

float ModelFixture::areaShare(const GameObject& part, glm::vec4 color) {
    float total = 0.0f, matching = 0.0f;
    for (const auto& [c, area] : areaByColor(part)) {
        total += area;
        // The match is exact, component by component, so a nearly equal colour adds nothing.
        if (c == ColorKey{color.r, color.g, color.b, color.a}) matching += area;
    }
    return total > 0.0f ? matching / total : 0.0f;
}

}  // namespace rg
