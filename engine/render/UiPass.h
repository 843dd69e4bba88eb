// UiPass: draws the UI's draw list over the frame — SDF shapes, fills, effects and atlas text.
#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/render/FontLibrary.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/ui/UiDrawList.h"

namespace rg {

class ShaderProgram;

class UiPass {
  public:
    // Setting up: null with `error` set when the shaders do not build. Needs a current context.
    static std::unique_ptr<UiPass> create(std::string& error);
    ~UiPass();
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    // Draws every command in list order, scaled from the list's screen size to `framebuffer`.
    void draw(const UiDrawList& list, glm::ivec2 framebuffer);

    // GL draw calls the last draw took.
    int drawCalls() const { return drawCalls_; }

  private:
    UiPass() = default;
    void drawShape(const UiShapeCommand& shape, float scale);
    void drawText(const UiTextCommand& text, float scale);
    bool applyClip(bool clipped, const UiRect& clip, float scale);
    void setEffects(const UiEffects& effects, const UiRect& rect, glm::vec4 color, float scale);
    void uploadAtlas();

    std::unique_ptr<ShaderProgram> program_;
    unsigned int vao_ = 0;
    unsigned int vbo_ = 0;
    unsigned int atlasTexture_ = 0;
    glm::ivec2 framebuffer_{0};
    int drawCalls_ = 0;
    FontLibrary fonts_;
    GlyphAtlas atlas_;
};

}  // namespace rg
