// Renderer: owns the GL passes and turns a SceneView and the UI's draw list into a frame.
#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/render/PixelImage.h"
#include "engine/render/SceneView.h"
#include "engine/ui/UiDrawList.h"

namespace rg {

class ScenePass;
class UiPass;

class Renderer {
  public:
    // Setting up on the current context: null with `error` set when a shader does not build.
    static std::unique_ptr<Renderer> create(std::string& error);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // One frame into the default framebuffer of `framebuffer` pixels: the 3D view (or the view's
    // background alone when `scene` is null), then the UI on top when given.
    void render(const SceneView* scene, const UiDrawList* ui, glm::ivec2 framebuffer);
    // The finished frame, read back before it is presented; top row first.
    PixelImage readPixels(glm::ivec2 framebuffer) const;

    // The 3D pass, for its statistics.
    const ScenePass& scenePass() const { return *scene_; }

  private:
    Renderer() = default;
    std::unique_ptr<ScenePass> scene_;
    std::unique_ptr<UiPass> ui_;
};

}  // namespace rg
