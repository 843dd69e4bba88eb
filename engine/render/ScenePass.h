// ScenePass: draws a SceneView — sky, sky meshes far to near, opaque meshes, then see-through
// ones far to near.
//
// Draws are batched: every copy of a mesh in view goes out in one instanced draw, its model matrix
// and material riding along per instance. One program draws every mesh and a material is
// per-instance data rather than a batch boundary, so the sort that groups the draws needs only
// the mesh: a raptor tinted by a hit flash, blended by Material::lerp or swinging its legs stays
// in its batch. Opaque batches go near to far; see-through copies keep their far-to-near order
// and share a draw only with the copies next to them in it. Meshes and the frame's instance data
// reach the GPU before the first draw of a frame, never in the middle of it.
//
// A view with the shadow map first draws its casters' depth as the first sun sees them
// (ShadowMap.h), batched the same way, and the lit program then darkens what they hide from it.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/render/SceneView.h"

namespace rg {

class ShaderProgram;
class ShadowMap;

class ScenePass {
  public:
    // Setting up: null with `error` set when the shaders do not build. Needs a current context.
    static std::unique_ptr<ScenePass> create(std::string& error);
    ~ScenePass();
    ScenePass(const ScenePass&) = delete;
    ScenePass& operator=(const ScenePass&) = delete;

    // Clears the frame to the view's background and draws its items. A mesh seen for the first
    // time is uploaded before anything is drawn; one that no one holds any more is released.
    void draw(const SceneView& view, glm::ivec2 framebuffer);

    // --- Statistics of the last draw
    // Items drawn, after those outside the view were left out, and the sky meshes.
    int drawnItems() const { return drawnItems_; }
    // GL draw calls that took (the sky counts as one).
    int drawCalls() const { return drawCalls_; }
    // Shared corners and triangles the draws handed the GPU, every copy counted: what its vertex
    // stage works through.
    std::size_t submittedVertices() const { return submittedVertices_; }
    std::size_t submittedTriangles() const { return submittedTriangles_; }
    // The shadow map's pass: its draws and the corners they handed the GPU, 0 when the view had
    // no shadow map. Not counted in the figures above.
    int shadowDrawCalls() const { return shadowDrawCalls_; }
    std::size_t shadowVertices() const { return shadowVertices_; }
    // Meshes held on the GPU: one per distinct mesh, however many items show it.
    std::size_t meshCount() const { return meshes_.size(); }

  private:
    struct GpuMesh;
    struct Queued {
        const DrawItem* item;
        GpuMesh* mesh;
        float distance;  // from the eye to the item's bounds centre
    };
    struct Batch {
        GpuMesh* mesh;
        std::size_t firstInstance;
        std::size_t instanceCount;
        float nearest;  // distance of the nearest copy, for drawing opaque batches near to far
    };
    // One copy of a mesh as the vertex shader reads it (lit.vert, locations 2 to 7).
    struct Instance {
        glm::mat4 model;
        glm::vec4 tint;
        glm::vec4 emissive;  // rgb; a = 1 when unlit
    };

    struct DrawCounts {
        int drawCalls = 0;
        std::size_t vertices = 0;
        std::size_t triangles = 0;
    };

    ScenePass() = default;
    GpuMesh& meshFor(const MeshPtr& mesh);
    void uploadPending();
    void queueVisible(const SceneView& view);
    // Queues the casters inside the sun's box and sets the lit program's shadow uniforms; false,
    // with the shadows off, when the view asks for no map or has no sun.
    bool queueCasters(const SceneView& view);
    void drawShadowMap();
    void batch(std::vector<Queued>& queued, std::vector<Batch>& batches);
    void writeFrameUniforms(const SceneView& view);
    void queueSky(const SceneView& view);
    void drawSky();
    void drawBatches(const std::vector<Batch>& batches, DrawCounts& counts);
    void drawSkyMeshes(const SceneView& view, DrawCounts& counts);
    void releaseUnused();

    std::unique_ptr<ShaderProgram> lit_;
    std::unique_ptr<ShaderProgram> sky_;
    std::unique_ptr<ShaderProgram> shadow_;
    std::unique_ptr<ShadowMap> shadowMap_;
    int sunViewProjUniform_ = -1;   // shadow_'s
    int shadowMatrixUniform_ = -1;  // lit_'s
    int shadowUniform_ = -1;        // lit_'s
    std::unique_ptr<ShaderProgram> skyProp_;
    int skyViewProjLocation_ = -1;
    unsigned int skyVao_ = 0;
    unsigned int frameBuffer_ = 0;     // the Frame uniform block
    unsigned int instanceBuffer_ = 0;  // every Instance of the frame, batch after batch
    std::unordered_map<const Mesh*, std::unique_ptr<GpuMesh>> meshes_;
    std::vector<GpuMesh*> pendingUploads_;
    // Per-frame working lists, kept so that a steady frame allocates nothing.
    std::vector<Queued> opaque_, seeThrough_, casters_, skyQueued_;
    std::vector<Batch> opaqueBatches_, seeThroughBatches_, casterBatches_, skyBatches_;
    glm::mat4 sunViewProj_{1.0f};
    std::vector<Instance> instances_;
    int drawnItems_ = 0;
    int drawCalls_ = 0;
    std::size_t submittedVertices_ = 0;
    std::size_t submittedTriangles_ = 0;
    int shadowDrawCalls_ = 0;
    std::size_t shadowVertices_ = 0;
};

}  // namespace rg
