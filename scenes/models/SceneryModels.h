// SceneryModels: the valley's pieces — rolling ground, pine trees, rocks and far hills.
#pragma once

#include <cstdint>

#include "engine/core/Mesh.h"
#include "engine/render/MeshBuilder.h"

namespace rg {

// Rolling grass ground `size` square, centred on the origin, `cells` faces along each side.
// The strip |x| < flatHalfWidth stays level (the railway bed runs there). Faces alternate
// between the two grass greens by height so the slopes read.
MeshPtr groundMesh(float size, int cells, float flatHalfWidth, std::uint32_t seed);

// Adds one pine (trunk and stacked cones, `height` tall) standing at `base`.
void addPine(MeshBuilder& builder, glm::vec3 base, float height, float turnDegrees);
// Adds one rock, a squashed low-poly boulder about `size` across, in the valley's grey or in
// `stone` with a lighter `chip` beside it.
void addRock(MeshBuilder& builder, glm::vec3 base, float size, float turnDegrees);
void addRock(MeshBuilder& builder, glm::vec3 base, float size, float turnDegrees, glm::vec4 stone,
             glm::vec4 chip);
// A far hill: a broad low dome `radius` wide, `height` tall.
void addHill(MeshBuilder& builder, glm::vec3 base, float radius, float height, glm::vec4 color);

// Deterministic pseudo-random numbers for laying out scenery: the same seed, the same valley.
class SceneryRandom {
  public:
    explicit SceneryRandom(std::uint32_t seed) : state_(seed ? seed : 1u) {}
    float next();  // 0..1
    float range(float low, float high) { return low + (high - low) * next(); }

  private:
    std::uint32_t state_;
};

}  // namespace rg
