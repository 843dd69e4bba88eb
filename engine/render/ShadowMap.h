// ShadowMap: the first sun's depth, seen from the sun over the near part of a view, for the lit
// pass to test its fragments against.
//
// The sun's box is fitted round the sphere that holds the view's frustum from the near plane out
// to its shadow distance; only receivers within that distance of the eye are shaded, so only
// casters whose shadows can fall there are drawn. The sphere keeps its size however the camera turns, and its centre moves
// in whole texels of the map, so the shadows' edges stay put rather than crawl as the view moves.
// The box reaches further towards the sun than the sphere, so tall casters outside the view still
// throw their shadows into it.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace rg {

struct SceneView;

struct ShadowBox {
    glm::mat4 lightViewProj{1.0f};  // world to the map's clip space
    glm::vec3 centre{0.0f};         // the covered sphere's centre, snapped
    float radius = 0.0f;            // the covered sphere's radius
    // World to a box as the sun sees it that holds every point of the view nearer than its
    // shadow distance, reaching towards the sun: what casts into that part of the view. Tighter
    // than the map's box, to leave out casters whose shadows only the map's corners would hold.
    glm::mat4 casterViewProj{1.0f};
    float coveredDistance = 0.0f;  // from the eye: receivers further than this take no shadow
};

// The box of `view`'s first sun for a square map `mapSize` texels wide. False when the view has
// no sun.
bool fitShadowBox(const SceneView& view, int mapSize, ShadowBox& box);

class ShadowMap {
  public:
    static constexpr int kSize = 768;

    // Needs a current context.
    ShadowMap();
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Binds the map's framebuffer, cleared, for the casters' depth to be drawn into.
    void beginDrawing();
    // The depth texture, to be read through a shadow sampler.
    unsigned int texture() const { return texture_; }

  private:
    unsigned int texture_ = 0;
    unsigned int framebuffer_ = 0;
};

}  // namespace rg
