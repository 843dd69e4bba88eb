// UiPass: draws the UI's draw list over the frame — SDF shapes, fills, effects, pictures and atlas
// text — as one vertex stream in a handful of draws (UiBatcher.h). A picture gets its GPU copy the
// first time it is drawn and again when its pixels change; the copy goes once the picture is gone.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/UiBatcher.h"
#include "engine/ui/UiDrawList.h"

namespace rg {

class ShaderProgram;
class Texture;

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
    // The batcher, for its text layouts.
    const UiBatcher& batcher() const { return batcher_; }

  private:
    UiPass() = default;
    void uploadAtlas();
    void uploadQuads();
    void drawBatches();
    // Binds the GPU copy of `source` (made or refreshed as needed) on the active texture unit.
    void bindPicture(const std::shared_ptr<const Texture>& source);
    void releasePictures();  // the copies of pictures no one holds any more

    std::unique_ptr<ShaderProgram> program_;
    int screenUniform_ = -1;
    unsigned int vao_ = 0;
    unsigned int vbo_ = 0;
    unsigned int ibo_ = 0;
    std::size_t indexedQuads_ = 0;  // quads the index buffer covers
    unsigned int atlasTexture_ = 0;
    struct Picture {
        std::weak_ptr<const Texture> source;
        unsigned int texture;
        std::uint32_t version;
    };
    std::vector<Picture> pictures_;
    UiBatcher batcher_;
    int drawCalls_ = 0;
};

}  // namespace rg
