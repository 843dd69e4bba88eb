// SliceGround: the ground of one scenery slice — a height grid 200 wide (x) and 120 long (z, from
// 0 at the slice's start), level along the railway bed and the same at both ends for every
// slice, so any slice follows any other without a step.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Mesh.h"

namespace rg {

// How a slice's land lies between its ends.
struct GroundStyle {
    float swell = 1.6f;         // height of the rolling swells away from the line
    float roughness = 0.35f;    // random jitter per grid point
    float channelDepth = 0.0f;  // a river's bed across the middle this far down; 0 for none
    glm::vec4 tone;             // the two colours the faces take in turn
    glm::vec4 shade;
    glm::vec4 low;  // faces below the water line (river banks)
    // The two colours every slice's ground fades to towards both its ends, so that any slice
    // meets any other without a seam of colour; unset, the ends keep tone and shade.
    std::optional<std::pair<glm::vec4, glm::vec4>> seam;
};

class SliceGround {
  public:
    static constexpr float kLength = 120.0f;
    static constexpr float kHalfWidth = 100.0f;
    static constexpr float kCell = 4.0f;
    static constexpr float kBedHalfWidth = 4.0f;  // the level strip the track lies on
    static constexpr float kBedHeight = -0.02f;
    static constexpr float kChannelHalfWidth = 8.0f;  // a river's banks either side of z = 60
    static constexpr float kEdgeBlend = 14.0f;        // how far in from each end the ends' looks reach

    // How much of the slice's own look shows `z` along it: 0 at both ends, rising smoothly to 1
    // at kEdgeBlend from them. The land's heights and colours and the props' density follow it.
    static float ownLook(float z);

    SliceGround(const GroundStyle& style, std::uint32_t seed);

    // The ground's height under (x, z), on the faces as drawn; outside the grid, its nearest edge.
    float heightAt(float x, float z) const;
    // The mesh, one flat-shaded face pair per cell, each face tone or shade (or low), faded to
    // the seam's colours towards the ends.
    MeshPtr mesh() const;

  private:
    float grid(int i, int j) const;

    GroundStyle style_;
    std::uint32_t seed_;
    std::vector<float> heights_;
};

}  // namespace rg
