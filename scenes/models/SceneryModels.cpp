/*
 * Makes the valley's terrain and larger scenery from a few low-poly shapes. groundMesh() returns a
 * finished mesh, while the add functions append to the caller's builder, so several props can go
 * into one mesh. SceneryRandom supplies the ground's variation, and because each draw moves its
 * state on, the order and number of draws are part of the result for a seed.
 */
#include "scenes/models/SceneryModels.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/world/Palette.h"

namespace rg {

// Zero would stay zero through every shift and xor, which is why the constructor turns a seed of 0
// into 1.
float SceneryRandom::next() {
    // xorshift32: plenty for placing trees, and the same on every platform.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The upper 24 bits fit a float exactly, so the result can be 0 but stays below 1.
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
}

MeshPtr groundMesh(float size, int cells, float flatHalfWidth, std::uint32_t seed) {
    SceneryRandom random(seed);
    const int n = std::max(cells, 1);
    const float step = size / static_cast<float>(n);
    // Heights are settled for all vertices first, so neighbouring faces read the same corner and
    // leave no cracks.
    std::vector<float> heights(static_cast<std::size_t>((n + 1) * (n + 1)));
    const float phase = random.range(0.0f, 6.28f);
    for (int j = 0; j <= n; ++j) {
        for (int i = 0; i <= n; ++i) {
            const float x = -size * 0.5f + step * static_cast<float>(i);
            const float z = -size * 0.5f + step * static_cast<float>(j);
            // Gentle swells that grow away from the line, plus a little jitter per vertex.
            const float away = std::clamp((std::abs(x) - flatHalfWidth) / 25.0f, 0.0f, 1.0f);
            const float swell = 1.6f * std::sin(x * 0.09f + phase) * std::cos(z * 0.07f) +
                                1.1f * std::sin(z * 0.13f + x * 0.05f);
            // Inside the level strip away is 0 and the height is -0.02. Halfway up the 25-unit
            // ramp, with swell and jitter at 0, it is 0.5 * 1.2 - 0.02 = 0.58. The jitter is drawn
            // even where it has no effect, so the strip's width doesn't shift later draws.
            heights[static_cast<std::size_t>(j * (n + 1) + i)] =
                away * (swell + 1.2f + random.range(-0.35f, 0.35f)) - 0.02f;
        }
    }
    MeshBuilder b;
    const auto vertex = [&](int i, int j) {
        return glm::vec3(-size * 0.5f + step * static_cast<float>(i),
                         heights[static_cast<std::size_t>(j * (n + 1) + i)],
                         -size * 0.5f + step * static_cast<float>(j));
    };
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            const glm::vec3 a = vertex(i, j), bx = vertex(i + 1, j), c = vertex(i + 1, j + 1),
                            d = vertex(i, j + 1);
            const bool darker = random.next() < 0.35f;
            const glm::vec4 tone = darker ? palette::grassDark : palette::grass;
            // Faces must point up: with Z growing away, that is a, d, c then a, c, b.
            b.triangle(a, d, c, tone);
            // A light cell may get one dark half; a dark cell stays dark, but still uses up its
            // draw.
            b.triangle(a, c, bx, random.next() < 0.3f ? palette::grassDark : tone);
        }
    }
    return b.share();
}

void addPine(MeshBuilder& b, glm::vec3 base, float height, float turnDegrees) {
    using namespace palette;
    const glm::vec3 turn{0.0f, turnDegrees, 0.0f};
    b.cylinder(height * 0.05f, height * 0.3f, 6, barkBrown,
               Place{base + glm::vec3(0, height * 0.15f, 0), turn});
    // Each tier is bottom, height and radius as shares of the pine's height. At height 10 the
    // cones span 2.2 to 6.7, 4.5 to 8.3 and 6.6 to 9.6, overlapping each other and the trunk's top
    // at 3.
    const float tiers[3][3] = {{0.22f, 0.45f, 0.3f}, {0.45f, 0.38f, 0.26f}, {0.66f, 0.3f, 0.2f}};
    int k = 0;
    for (const auto& tier : tiers) {
        b.cone(height * tier[2], height * tier[1], 7, (k++ % 2 == 0) ? pine : pineLight,
               Place{base + glm::vec3(0, height * (tier[0] + tier[1] * 0.5f), 0), turn});
    }
}

void addRock(MeshBuilder& b, glm::vec3 base, float size, float turnDegrees) {
    addRock(b, base, size, turnDegrees, palette::rock, rgb(0x9A9283));
}

void addRock(MeshBuilder& b, glm::vec3 base, float size, float turnDegrees, glm::vec4 stone, glm::vec4 chip) {
    // Squashing makes the half height 0.31 of size around a centre at 0.18, so before the tilt the
    // stone reaches about 0.13 of size below base.
    b.sphere(size * 0.5f, 6, 4, stone,
             Place{base + glm::vec3(0, size * 0.18f, 0), {8, turnDegrees, -6}, {1.0f, 0.62f, 0.8f}});
    b.sphere(
        size * 0.28f, 5, 3, chip,
        Place{
            base + glm::vec3(size * 0.35f, size * 0.1f, size * 0.1f), {0, turnDegrees * 2, 0}, {1, 0.7f, 1}});
}

void addHill(MeshBuilder& b, glm::vec3 base, float radius, float height, glm::vec4 color) {
    // A unit sphere scaled to size and centred on base, so its lower half lies underground. The
    // turn comes from the radius, so hills of different sizes show different sides.
    b.sphere(1.0f, 14, 6, color, Place{base, {0, radius * 7.0f, 0}, {radius, height, radius * 0.8f}});
}

}  // namespace rg
