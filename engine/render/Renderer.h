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

    // One frame of the current engine into the default framebuffer of `framebuffer` pixels: its
    // loaded scenes as the drawing camera sees them (only the clear colour without a camera),
    // then their UI. What it gathers is kept for the next frame, so a steady frame allocates nothing.
    void renderScenes(glm::ivec2 framebuffer);
    // One frame of given content: the 3D view (or the view's background alone when `scene` is
    // null), then the UI on top when given.
    void render(const SceneView* scene, const UiDrawList* ui, glm::ivec2 framebuffer);
    // The finished frame, read back before it is presented; top row first.
    PixelImage readPixels(glm::ivec2 framebuffer) const;
    // Draws the stage pictures the current engine asked for (StagePicture.h) into their textures,
    // each once, drawn at twice the size and shrunk for smooth edges. A picture that cannot be
    // drawn is logged and its texture left empty.
    void drawStagePictures();

    // The passes, for their statistics.
    const ScenePass& scenePass() const { return *scene_; }
    const UiPass& uiPass() const { return *ui_; }

  private:
    Renderer() = default;
    std::unique_ptr<ScenePass> scene_;
    std::unique_ptr<UiPass> ui_;
    SceneView view_;  // renderScenes' gathering, kept for its storage
};

}  // namespace rg
