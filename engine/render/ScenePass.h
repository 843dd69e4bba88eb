// ScenePass: draws a SceneView — sky, opaque meshes, then see-through ones far to near.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include <glm/vec2.hpp>

#include "engine/render/SceneView.h"

namespace rg {

class ShaderProgram;

class ScenePass {
  public:
    // Setting up: null with `error` set when the shaders do not build. Needs a current context.
    static std::unique_ptr<ScenePass> create(std::string& error);
    ~ScenePass();
    ScenePass(const ScenePass&) = delete;
    ScenePass& operator=(const ScenePass&) = delete;

    // Clears the frame to the view's background and draws its items. Meshes are uploaded on
    // first sight and released once no one holds them any more.
    void draw(const SceneView& view, glm::ivec2 framebuffer);

    // Statistics of the last draw: items drawn after those outside the view were left out, and
    // the GL draw calls that took (the sky counts as one).
    int drawnItems() const { return drawnItems_; }
    int drawCalls() const { return drawCalls_; }

  private:
    struct GpuMesh;
    ScenePass() = default;
    GpuMesh& upload(const MeshPtr& mesh);
    void releaseUnused();
    void drawSky(const SceneView& view);

    std::unique_ptr<ShaderProgram> lit_;
    std::unique_ptr<ShaderProgram> sky_;
    unsigned int skyVao_ = 0;
    std::unordered_map<const Mesh*, std::unique_ptr<GpuMesh>> meshes_;
    int drawnItems_ = 0;
    int drawCalls_ = 0;
};

}  // namespace rg
