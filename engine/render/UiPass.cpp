/*
 * Draws a frame's UI draw list with GL, one call per batch that UiBatcher makes. create() compiles
 * the shader and sets up the buffers, vertex layout and glyph page texture once; draw() then
 * builds quads, uploads the page's changed rows and the vertices, and draws, going round again
 * when the page filled up partway. Textures shown by shapes have GL copies, made when first bound
 * and deleted after their source is gone. Creating, drawing and destroying all need the GL context
 * to be current.
 */
#include "engine/render/UiPass.h"

#include <algorithm>
#include <vector>

#include "engine/render/GlApi.h"

#include "engine/render/ShaderDefines.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/ShaderSources.h"
#include "engine/ui/Texture.h"

namespace rg {

namespace {

struct Attribute {
    GLuint location;
    GLint size;
    GLenum type;
    bool integer;     // read as uvec4 rather than converted to float
    bool normalized;  // bytes read as 0..1
    std::size_t offset;
};

// ui.vert's inputs, in UiVertex.
constexpr Attribute kAttributes[] = {
    {0, 2, GL_FLOAT, false, false, offsetof(UiVertex, position)},
    {1, 2, GL_FLOAT, false, false, offsetof(UiVertex, uv)},
    {2, 4, GL_FLOAT, false, false, offsetof(UiVertex, rect)},
    {3, 4, GL_FLOAT, false, false, offsetof(UiVertex, glyphBox)},
    {4, 4, GL_FLOAT, false, false, offsetof(UiVertex, params)},
    {5, 1, GL_FLOAT, false, false, offsetof(UiVertex, shineWidth)},
    {6, 4, GL_UNSIGNED_BYTE, false, true, offsetof(UiVertex, color)},
    {7, 4, GL_UNSIGNED_BYTE, false, true, offsetof(UiVertex, color2)},
    {8, 4, GL_UNSIGNED_BYTE, false, true, offsetof(UiVertex, outlineColor)},
    {9, 4, GL_UNSIGNED_BYTE, false, true, offsetof(UiVertex, shineColor)},
    {10, 4, GL_UNSIGNED_BYTE, true, false, offsetof(UiVertex, kind)},
    {11, 4, GL_UNSIGNED_BYTE, true, false, offsetof(UiVertex, fill)},
};

}  // namespace

std::unique_ptr<UiPass> UiPass::create(std::string& error) {
    std::unique_ptr<UiPass> pass(new UiPass());
    pass->program_ =
        ShaderProgram::compile("UI", shaders::kUiVert, shaders::kUiFrag, uiShaderDefines(), {}, error);
    if (!pass->program_) return nullptr;
    pass->screenUniform_ = pass->program_->uniform("uScreen");
    // glUniform1i acts on the program in use. The values are texture units, which the program
    // keeps: 0 for the glyph page, 1 for pictures, as draw() and drawBatches() select them.
    pass->program_->use();
    glUniform1i(pass->program_->uniform("uAtlas"), 0);
    glUniform1i(pass->program_->uniform("uPicture"), 1);

    glGenVertexArrays(1, &pass->vao_);
    glGenBuffers(1, &pass->vbo_);
    glGenBuffers(1, &pass->ibo_);
    glBindVertexArray(pass->vao_);
    // Each attribute remembers the buffer bound to GL_ARRAY_BUFFER when its pointer is set, so
    // this comes before the loop.
    glBindBuffer(GL_ARRAY_BUFFER, pass->vbo_);
    for (const Attribute& a : kAttributes) {
        glEnableVertexAttribArray(a.location);
        const void* offset = reinterpret_cast<const void*>(a.offset);
        if (a.integer) {
            glVertexAttribIPointer(a.location, a.size, a.type, sizeof(UiVertex), offset);
        } else {
            glVertexAttribPointer(a.location, a.size, a.type, a.normalized ? GL_TRUE : GL_FALSE,
                                  sizeof(UiVertex), offset);
        }
    }
    // This binding belongs to the vertex array, so uploadQuads and drawBatches reach the index
    // buffer just by having vao_ bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, pass->ibo_);
    glBindVertexArray(0);

    glGenTextures(1, &pass->atlasTexture_);
    glBindTexture(GL_TEXTURE_2D, pass->atlasTexture_);
    const int page = pass->batcher_.atlas().pageSize();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, page, page, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps, and this texture has none.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return pass;
}

UiPass::~UiPass() {
    for (const Picture& picture : pictures_) glDeleteTextures(1, &picture.texture);
    glDeleteTextures(1, &atlasTexture_);
    glDeleteBuffers(1, &ibo_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

// Sends rows dirtyBegin up to but not including dirtyEnd, at full width so they lie in one
// unbroken block: rows 100 to 140 of a 2048 page are 40 rows from byte 204800. The glyph page must
// be bound on the active unit.
void UiPass::uploadAtlas() {
    GlyphAtlas& atlas = batcher_.atlas();
    if (atlas.dirtyBegin() >= atlas.dirtyEnd()) return;
    const int page = atlas.pageSize();
    // GL by default takes rows as padded to 4 bytes; these have one byte per texel and no padding.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, atlas.dirtyBegin(), page, atlas.dirtyEnd() - atlas.dirtyBegin(),
                    GL_RED, GL_UNSIGNED_BYTE,
                    atlas.pixels().data() + static_cast<std::size_t>(atlas.dirtyBegin()) * page);
    atlas.markClean();
}

void UiPass::uploadQuads() {
    const std::vector<UiVertex>& vertices = batcher_.vertices();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(UiVertex)),
                 vertices.data(), GL_STREAM_DRAW);
    // Every quad is corners 0-1-2 and 0-2-3, so the indices only change when there are more quads.
    const std::size_t quads = batcher_.quadCount();
    if (quads <= indexedQuads_) return;
    // Room for a busy HUD from the start, so a label that grows a glyph rarely grows the indices.
    constexpr std::size_t kFirstQuads = 2048;
    // At least doubles: the first need makes room for 2048 quads, 2100 then makes it 4096, and
    // 10000 after that makes it exactly 10000.
    indexedQuads_ = std::max({quads, indexedQuads_ * 2, kFirstQuads});
    std::vector<std::uint32_t> indices;
    indices.reserve(indexedQuads_ * 6);
    for (std::uint32_t q = 0; q < indexedQuads_; ++q) {
        for (std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(q * 4 + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
}

void UiPass::drawBatches() {
    for (const UiBatch& batch : batcher_.batches()) {
        if (batch.clipped) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(batch.scissor.x, batch.scissor.y, batch.scissor.z, batch.scissor.w);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        if (batch.picture) {
            glActiveTexture(GL_TEXTURE1);
            bindPicture(batch.picture);
            // Back to unit 0, where the glyph page is bound, so that a second round's uploadAtlas
            // writes to it and not to the picture.
            glActiveTexture(GL_TEXTURE0);
        }
        // The last argument is a byte offset into the indices: a batch starting at quad 10 begins
        // at byte 240.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.firstQuad * 6 * sizeof(std::uint32_t)));
        ++drawCalls_;
    }
}

void UiPass::draw(const UiDrawList& list, glm::ivec2 framebuffer) {
    drawCalls_ = 0;
    if (list.commands.empty() || framebuffer.x <= 0 || framebuffer.y <= 0) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // This blend expects the shader's colours already multiplied by alpha, although the vertices
    // carry straight ones.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_->use();
    glUniform2f(screenUniform_, static_cast<float>(framebuffer.x), static_cast<float>(framebuffer.y));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);

    // Usually one round; more only when the frame's glyphs do not fit in one page.
    std::size_t next = 0;
    while (next < list.commands.size()) {
        next = batcher_.build(list, next, framebuffer);
        uploadAtlas();
        uploadQuads();
        drawBatches();
        // Only after drawBatches(), as the quads just drawn sample the old page; with nothing left
        // to build, the page is kept for the next frame.
        if (next < list.commands.size()) batcher_.freshPage();
    }
    batcher_.endFrame();
    // glClear obeys the scissor and the depth mask, so both are put back for what follows;
    // blending stays on, and depth test and culling stay off.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    releasePictures();
}

void UiPass::bindPicture(const std::shared_ptr<const Texture>& source) {
    // Compares owners instead of addresses: the entry's weak reference keeps the control block, so
    // a new texture at a freed address can't be mistaken for the old one.
    auto found = std::find_if(pictures_.begin(), pictures_.end(), [&](const Picture& p) {
        return !p.source.owner_before(source) && !source.owner_before(p.source);
    });
    if (found == pictures_.end()) {
        Picture made{source, 0, 0};
        glGenTextures(1, &made.texture);
        glBindTexture(GL_TEXTURE_2D, made.texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        pictures_.push_back(made);
        found = pictures_.end() - 1;
    }
    glBindTexture(GL_TEXTURE_2D, found->texture);
    // A new copy starts at version 0, so it is filled now if the source's version differs, and
    // later only when that changes.
    if (found->version != source->version()) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, source->width(), source->height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, source->pixels().data());
        found->version = source->version();
    }
}

// Entries don't own their source, but the batcher's batches do: a picture drawn in the last round
// lives at least until the next build().
void UiPass::releasePictures() {
    const auto gone = std::remove_if(pictures_.begin(), pictures_.end(), [](const Picture& p) {
        if (!p.source.expired()) return false;
        glDeleteTextures(1, &p.texture);
        return true;
    });
    pictures_.erase(gone, pictures_.end());
}

}  // namespace rg
