/*
 * Lays out one slice's land as a grid of corner heights, filled once by the constructor from the
 * style and seed and only read afterwards. heightAt and mesh share that grid and split its cells
 * the same way, so a height asked for matches the face drawn there. ownLook weighs the slice's own
 * shape and colours against those shared at the ends.
 */
#include "scenes/models/SliceGround.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/render/MeshBuilder.h"
#include "scenes/models/SceneryModels.h"

namespace rg {

namespace {

// kCell has to divide the width and length exactly, or the cast drops the remainder and the grid
// stops short: 200 / 4 gives 50 columns, 120 / 4 gives 30 rows.
constexpr int kColumns = static_cast<int>(2.0f * SliceGround::kHalfWidth / SliceGround::kCell);
constexpr int kRows = static_cast<int>(SliceGround::kLength / SliceGround::kCell);

// The edges may come in falling order, which turns the ramp round: with 13 and 6, as for the river
// bank, x = 13 gives 0, 9.5 gives 0.5 and 6 gives 1. Equal edges would divide by zero.
float smoothstep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Rising gently away from the railway bed.
float away(float x) {
    return std::clamp((std::abs(x) - SliceGround::kBedHalfWidth) / 25.0f, 0.0f, 1.0f);
}

// The profile every slice shares at both ends.
float edgeHeight(float x) {
    return away(x) * (1.0f + 0.6f * std::sin(x * 0.11f)) + SliceGround::kBedHeight;
}

float columnX(int i) {
    return -SliceGround::kHalfWidth + SliceGround::kCell * static_cast<float>(i);
}

float rowZ(int j) {
    return SliceGround::kCell * static_cast<float>(j);
}

}  // namespace

SliceGround::SliceGround(const GroundStyle& style, std::uint32_t seed) : style_(style), seed_(seed) {
    SceneryRandom random(seed);
    const float phase = random.range(0.0f, 6.28f), phase2 = random.range(0.0f, 6.28f);
    heights_.resize(static_cast<std::size_t>((kColumns + 1) * (kRows + 1)));
    for (int j = 0; j <= kRows; ++j) {
        for (int i = 0; i <= kColumns; ++i) {
            const float x = columnX(i), z = rowZ(j);
            // Drawn even on the bed, where away() cancels it; adding, skipping or reordering draws
            // changes the land a seed gives.
            const float jitter = random.range(-1.0f, 1.0f) * style.roughness;
            // Swells that stay above the bed: a dip never sinks below the line's level.
            const float swell = 0.5f * std::sin(x * 0.09f + phase) * std::cos(z * 0.07f + phase2) +
                                0.35f * std::sin(z * 0.13f + x * 0.05f) + 0.9f;
            float h = away(x) * (style.swell * swell + jitter) + kBedHeight;
            if (style.channelDepth > 0.0f) {
                const float bank =
                    smoothstep(kChannelHalfWidth + 5.0f, kChannelHalfWidth - 2.0f, std::abs(z - 60.0f));
                // Coming after the flattening by away(), this cuts through the railway bed too:
                // within 6 of z = 60 the ground lies at -channelDepth right across.
                h = h + (-style.channelDepth - h) * bank;
            }
            const float inward = ownLook(z);
            heights_[static_cast<std::size_t>(j * (kColumns + 1) + i)] =
                edgeHeight(x) + (h - edgeHeight(x)) * inward;
        }
    }
}

float SliceGround::ownLook(float z) {
    return smoothstep(0.0f, kEdgeBlend, std::min(z, kLength - z));
}

float SliceGround::grid(int i, int j) const {
    return heights_[static_cast<std::size_t>(j * (kColumns + 1) + i)];
}

float SliceGround::heightAt(float x, float z) const {
    // Stopping just short of the last grid line keeps i + 1 in range: x = 100 gives u = 49.999, so
    // i = 49 and i + 1 = 50.
    const float u = std::clamp((x + kHalfWidth) / kCell, 0.0f, static_cast<float>(kColumns) - 1e-3f);
    const float v = std::clamp(z / kCell, 0.0f, static_cast<float>(kRows) - 1e-3f);
    const int i = static_cast<int>(u), j = static_cast<int>(v);
    const float fu = u - static_cast<float>(i), fv = v - static_cast<float>(j);
    const float a = grid(i, j), b = grid(i + 1, j), c = grid(i + 1, j + 1), d = grid(i, j + 1);
    // Each cell is split along its a-c diagonal, as the mesh draws it.
    return fv > fu ? a + fu * (c - d) + fv * (d - a) : a + fu * (b - a) + fv * (c - b);
}

MeshPtr SliceGround::mesh() const {
    // A fresh generator on each call repeats the same colours, and the altered seed sets them
    // apart from the constructor's draws.
    SceneryRandom random(seed_ ^ 0x9E3779B9u);
    MeshBuilder b;
    const auto vertex = [&](int i, int j) { return glm::vec3(columnX(i), grid(i, j), rowZ(j)); };
    for (int j = 0; j < kRows; ++j) {
        for (int i = 0; i < kColumns; ++i) {
            const glm::vec3 a = vertex(i, j), bx = vertex(i + 1, j), c = vertex(i + 1, j + 1),
                            d = vertex(i, j + 1);
            const auto colour = [&](glm::vec3 p, glm::vec3 q, glm::vec3 r) {
                // Returns before drawing a random number, so a change in which faces are low also
                // changes the shading of later ones.
                if (style_.channelDepth > 0.0f && (p.y + q.y + r.y) / 3.0f < -0.5f) return style_.low;
                const bool shaded = random.next() < 0.35f;
                const glm::vec4 own = shaded ? style_.shade : style_.tone;
                if (!style_.seam) return own;
                const glm::vec4 seam = shaded ? style_.seam->second : style_.seam->first;
                // By its corner nearest an end: the first and last rows are the seam's colours.
                return glm::mix(seam, own, std::min({ownLook(p.z), ownLook(q.z), ownLook(r.z)}));
            };
            // Faces must point up: with Z growing away, that is a, d, c then a, c, b.
            b.triangle(a, d, c, colour(a, d, c));
            b.triangle(a, c, bx, colour(a, c, bx));
        }
    }
    return b.share();
}

}  // namespace rg
