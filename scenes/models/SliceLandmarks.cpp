#include "scenes/models/SliceLandmarks.h"

#include <array>
#include <cmath>
#include <vector>

#include "engine/render/MeshBuilder.h"
#include "engine/render/ModelKit.h"
#include "game/world/Palette.h"

namespace rg {

namespace {

// Where the wall's inner face stands at height y: the x of the rising face, read off its outline.
float innerFaceAt(const std::vector<glm::vec2>& face, float y) {
    for (std::size_t i = 1; i < face.size(); ++i) {
        if (face[i].y >= y) {
            const float t = (y - face[i - 1].y) / (face[i].y - face[i - 1].y);
            return face[i - 1].x + t * (face[i].x - face[i - 1].x);
        }
    }
    return face.back().x;
}

}  // namespace

MeshPtr canyonWallMesh(int variant, float length) {
    using namespace palette;
    struct Skyline {
        float height;
        std::array<float, 4> jag;  // how far each step of the face stands out
    };
    constexpr std::array<Skyline, 3> skylines = {{
        {16.0f, {0.0f, 0.6f, -0.4f, 0.3f}},
        {20.0f, {0.4f, -0.3f, 0.5f, -0.2f}},
        {13.0f, {-0.3f, 0.4f, 0.0f, 0.6f}},
    }};
    const Skyline& s = skylines[static_cast<std::size_t>(variant) % skylines.size()];
    const float h = s.height;
    // The face rises in steps from the foot at x = 0 to a ragged top, then the back falls away.
    const std::vector<glm::vec2> face = {{0.0f, 0.0f},
                                         {0.6f + s.jag[0], h * 0.14f},
                                         {1.6f + s.jag[1], h * 0.3f},
                                         {3.2f, h * 0.5f},
                                         {5.0f + s.jag[2], h * 0.62f},
                                         {7.0f, h * 0.8f},
                                         {10.5f + s.jag[3], h * 0.93f}};
    std::vector<glm::vec2> outline = {{26.0f, -1.0f}, {26.0f, h}, {20.0f, h * 0.96f}, {15.0f, h}};
    for (auto it = face.rbegin(); it != face.rend(); ++it) outline.push_back(*it);
    outline.push_back({0.0f, -1.0f});

    MeshBuilder b;
    b.extrusion(outline, length, sandstone);
    // Ledges of lighter and darker stone mark the layers.
    int band = 0;
    for (float y : {h * 0.22f, h * 0.45f, h * 0.7f}) {
        const float x = innerFaceAt(face, y);
        b.box({1.2f, h * 0.07f, length}, band++ % 2 == 0 ? sandstoneLight : sandstoneDark,
              Place{{x + 0.2f, y, 0.0f}});
    }
    b.box({12.0f, 0.5f, length}, sandstoneDark, Place{{19.0f, h + 0.1f, 0.0f}});
    return b.share();
}

MeshPtr riverMesh(float width, float breadth) {
    using namespace palette;
    MeshBuilder b;
    b.box({width, 0.1f, breadth}, water, Place{{0, -0.05f, 0}});
    // Ripples: pale streaks drifting with the current, across the line.
    constexpr float kStreaks[][3] = {{-70, -4.5f, 9}, {-38, 2.5f, 7}, {-12, -1.0f, 8}, {16, 4.0f, 6},
                                     {44, -3.0f, 10}, {71, 1.5f, 8},  {-55, 5.5f, 6},  {58, -6.0f, 7}};
    for (const auto& s : kStreaks) b.box({s[2], 0.03f, 0.3f}, waterLight, Place{{s[0], 0.01f, s[1]}});
    return b.share();
}

MeshPtr bridgeMesh(float length, float depth) {
    using namespace palette;
    MeshBuilder b;
    const float mid = length * 0.5f;
    // Two deep girders under the sleepers, cross beams beneath them, plank walkways beside.
    for (float x : {-0.85f, 0.85f}) b.box({0.35f, 0.7f, length}, steel, Place{{x, -0.37f, mid}});
    for (float z = 1.0f; z < length; z += 2.0f) b.box({3.0f, 0.2f, 0.25f}, steel, Place{{0, -0.62f, z}});
    for (float x : {-1.75f, 1.75f}) b.box({0.8f, 0.06f, length}, wagonWood, Place{{x, 0.0f, mid}});

    // Low trusses either side, open above so the train and the sniper on its roof pass free.
    constexpr float kSide = 2.45f, kTop = 1.6f, kPanel = 3.5f;
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * kSide;
        b.box({0.22f, 0.3f, length}, steel, Place{{x, 0.1f, mid}});
        b.box({0.22f, 0.22f, length - 2.0f * kPanel}, steel, Place{{x, kTop, mid}});
        beam(b, {x, 0.1f, 0.0f}, {x, kTop, kPanel}, {0.2f, 0.2f}, steel);
        beam(b, {x, 0.1f, length}, {x, kTop, length - kPanel}, {0.2f, 0.2f}, steel);
        for (float z = kPanel; z < length - kPanel + 0.01f; z += kPanel) {
            beam(b, {x, 0.1f, z}, {x, kTop, z}, {0.16f, 0.16f}, steel);
            if (z + kPanel < length - kPanel + 0.01f) {
                beam(b, {x, 0.1f, z}, {x, kTop, z + kPanel}, {0.12f, 0.12f}, steel);
            }
        }
    }
    // Stone piers down into the water: at both banks and in the middle.
    for (float z : {1.0f, mid, length - 1.0f}) {
        b.box({5.6f, depth, 2.2f}, stone, Place{{0, -0.7f - depth * 0.5f, z}});
        b.box({6.0f, 0.3f, 2.6f}, rgb(0x9A9283), Place{{0, -0.75f, z}});
    }
    return b.share();
}

MeshPtr swampPoolMesh() {
    MeshBuilder b;
    b.cylinder(0.5f, 0.06f, 14, palette::swampWater, Place{{0, 0.03f, 0}});
    return b.share();
}

MeshPtr lilyPadMesh() {
    MeshBuilder b;
    b.cylinder(0.3f, 0.02f, 8, palette::lily, Place{{0, 0.07f, 0}});
    return b.share();
}

MeshPtr volcanoMesh(float height) {
    using namespace palette;
    const float h = height;
    const glm::vec2 flanks[] = {{1.0f * h, -0.05f * h}, {0.78f * h, 0.18f * h}, {0.52f * h, 0.48f * h}};
    const glm::vec2 summit[] = {{0.53f * h, 0.47f * h},
                                {0.32f * h, 0.78f * h},
                                {0.18f * h, 0.97f * h},
                                {0.12f * h, 0.93f * h},
                                {0.0f, 0.9f * h}};
    MeshBuilder b;
    b.lathe(flanks, 18, ash);
    b.lathe(summit, 18, basalt);
    return b.share();
}

MeshPtr lavaMesh(float height) {
    const float h = height;
    MeshBuilder b;
    b.cylinder(0.125f * h, 0.01f * h, 12, palette::lava, Place{{0, 0.905f * h, 0}});
    // One flow spilling over the rim down the flank that faces +X.
    const glm::vec3 flow[] = {{0.17f * h, 0.965f * h, 0.0f},
                              {0.3f * h, 0.8f * h, 0.02f * h},
                              {0.5f * h, 0.5f * h, -0.01f * h},
                              {0.62f * h, 0.36f * h, 0.02f * h}};
    for (std::size_t i = 1; i < std::size(flow); ++i) {
        beam(b, flow[i - 1] + glm::vec3(0.01f * h, 0, 0), flow[i] + glm::vec3(0.01f * h, 0, 0),
             {0.035f * h / static_cast<float>(i), 0.012f * h}, palette::lava);
    }
    return b.share();
}

MeshPtr smokePlumeMesh(float height) {
    const float h = height;
    MeshBuilder b;
    // Puffs that swell and pale as they climb, bending away on the wind; each with a smaller
    // twin beside it so the column reads as one billowing plume.
    constexpr int kPuffs = 10;
    for (int k = 0; k < kPuffs; ++k) {
        const float t = static_cast<float>(k) / (kPuffs - 1);
        const glm::vec4 shade = palette::smoke + (palette::smokeLight - palette::smoke) * t;
        const glm::vec3 at{0.0f, h * (0.97f + 0.9f * t), h * 0.55f * t * t};
        const float radius = h * (0.06f + 0.09f * t);
        b.sphere(radius, 8, 5, shade, Place{at});
        const float side = k % 2 == 0 ? 1.0f : -1.0f;
        b.sphere(radius * 0.7f, 7, 4, shade,
                 Place{at + glm::vec3(side * radius * 0.6f, radius * 0.3f, -radius * 0.4f)});
    }
    return b.share();
}

}  // namespace rg
