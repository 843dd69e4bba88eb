// SceneView: everything the 3D pass needs for one frame, gathered from the scene's components.
#pragma once

#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Mesh.h"
#include "engine/render/Material.h"

namespace rg {

struct SunLight {
    glm::vec3 direction{0.0f, -1.0f, 0.0f};  // the way the light travels, unit length
    glm::vec3 color{1.0f};                   // colour times intensity
};

struct DrawItem {
    MeshPtr mesh;
    MaterialPtr material;  // null draws the vertex colours as they are
    glm::mat4 model{1.0f};
    bool castsShadow = true;  // drawn into the shadow map when the view has one
};

// How the scene's objects darken the ground under them.
enum class ShadowStyle {
    None,     // not at all
    Map,      // the first sun's shadow map, over the near part of the view
    Contact,  // a round soft shadow under each ContactShadow, and nothing else
};

struct SceneView {
    // Camera.
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 eye{0.0f};
    // Background: a flat colour, or a sky that fades from the horizon colour up to the top colour.
    bool skyGradient = false;
    glm::vec4 background{0.19f, 0.30f, 0.47f, 1.0f};
    glm::vec4 skyTop{0.56f, 0.79f, 0.94f, 1.0f};
    glm::vec4 skyHorizon{0.96f, 0.91f, 0.76f, 1.0f};
    // Lighting; at most kMaxLights suns are used, the first ones listed.
    static constexpr int kMaxLights = 4;
    glm::vec3 ambient{0.4f};
    std::vector<SunLight> lights;
    // Linear distance fog from the eye: none before fogStart, all fog colour from fogEnd on.
    bool fog = false;
    glm::vec3 fogColor{0.8f};
    float fogStart = 50.0f;
    float fogEnd = 200.0f;
    // Shadows. The map covers the view from the eye out to shadowDistance along its sight.
    ShadowStyle shadows = ShadowStyle::None;
    float shadowDistance = 40.0f;

    std::vector<DrawItem> items;
    // Meshes in the sky (SkyRenderer), their model matrices placing them relative to the eye:
    // drawn after the sky and before the items, with no depth and no fog.
    std::vector<DrawItem> skyItems;
};

}  // namespace rg
