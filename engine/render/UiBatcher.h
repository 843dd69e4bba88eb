// UiBatcher: turns a frame's UI draw list into one vertex stream and the few draws that show it,
// the way Dear ImGui's draw lists work: every element becomes quads whose corners carry its whole
// look (shape, colours, fill, effects), and consecutive elements share a draw for as long as they
// share a texture and a clip rectangle. All of it is CPU work; UiPass uploads and draws the result.
//
// Every quad samples the one glyph page (shapes sample nothing, but for a picture), so in practice
// a run breaks only where the clip rectangle changes or a picture comes in — and where the page
// fills up in the middle of a frame: then build() stops, the caller draws what was made, empties
// the page and builds on from there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/gtc/type_precision.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/FontLibrary.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/TextLayoutCache.h"
#include "engine/ui/UiDrawList.h"

namespace rg {

// What a quad is, for the fragment shader (UI_* in ui.frag).
enum class UiQuadKind : std::uint8_t { Shape, Glyph, OutlinedGlyph };

// Bits of UiVertex::kind[3] (UI_FLAG_* in ui.frag).
inline constexpr std::uint8_t kUiFlagGradientPerGlyph = 1;
inline constexpr std::uint8_t kUiFlagFillClockwise = 2;
inline constexpr std::uint8_t kUiFlagShine = 4;
inline constexpr std::uint8_t kUiFlagPicture = 8;  // a shape showing a picture; glyphBox is its uv rect

// One corner of a quad, as ui.vert reads it. Positions and sizes are framebuffer pixels, y down;
// colours are straight-alpha RGBA bytes.
struct UiVertex {
    glm::vec2 position{0.0f};
    glm::vec2 uv{0.0f};        // glyphs: where this corner samples the page, 0..1
    glm::vec4 rect{0.0f};      // the element's rect: x, y, width, height
    glm::vec4 glyphBox{0.0f};  // glyphs: the glyph's bitmap in the page, u0, v0, u1, v1
    glm::vec4 params{0.0f};    // corner radius, outline width, fill amount (0..1), shine position (0..1)
    float shineWidth = 0.0f;   // share of the rect's width
    glm::u8vec4 color{255};
    glm::u8vec4 color2{255};  // the gradient's second colour
    glm::u8vec4 outlineColor{0};
    glm::u8vec4 shineColor{0};
    glm::u8vec4 kind{0};  // UiQuadKind, ImageShape, GradientDirection, kUiFlag* bits
    glm::u8vec4 fill{0};  // FillMethod, FillOrigin, the shape's turn (256ths of a full turn,
                          // anticlockwise as seen, about the rect's centre), unused
};

// A run of quads drawn in one call.
struct UiBatch {
    std::size_t firstQuad = 0;
    std::size_t quadCount = 0;
    bool clipped = false;
    glm::ivec4 scissor{0};  // x, y (from the framebuffer's bottom, as GL counts), width, height
    std::shared_ptr<const Texture> picture;  // what the run's picture shapes show; null for none
};

class UiBatcher {
  public:
    // `glyphPageSize`: the glyph page's side in texels.
    explicit UiBatcher(int glyphPageSize = 2048) : atlas_(glyphPageSize) {}

    // Builds the commands of `list` from index `first` on, for a framebuffer of `framebuffer`
    // pixels, into vertices() and batches() (replacing what the last call made). Returns the
    // index past the last command built: list.commands.size() unless the glyph page filled up
    // while earlier commands of this call already used it — then draw what was made, call
    // freshPage() and build again from the index returned. Each call builds at least one command.
    std::size_t build(const UiDrawList& list, std::size_t first, glm::ivec2 framebuffer);
    // Empties the glyph page for the rest of a frame whose glyphs did not fit in one.
    void freshPage() { atlas_.clear(); }
    // Ends the frame: text layouts of labels no longer drawn are let go after a while.
    void endFrame() { layouts_.endFrame(); }

    // --- What the last build made: four vertices per quad, in draw order
    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<UiBatch>& batches() const { return batches_; }
    std::size_t quadCount() const { return vertices_.size() / 4; }

    // --- Shared with the pass and with tests
    GlyphAtlas& atlas() { return atlas_; }
    const TextLayoutCache& layouts() const { return layouts_; }

  private:
    void addShape(const UiShapeCommand& shape, float scale);
    // False when the text's glyphs do not fit in what is left of a page that earlier commands use.
    bool addText(const UiTextCommand& text, float scale);
    bool placeGlyphs(CachedText& text, const Font& font, int fontId);
    // Starts a new batch unless the last one has the same clip and, for a picture shape, shows the
    // same picture. False when the clip is empty.
    bool clipTo(bool clipped, const UiRect& clip, float scale,
                const std::shared_ptr<const Texture>& picture = {});
    void pushQuad(const UiVertex& look, glm::vec2 p0, glm::vec2 p1, glm::vec2 uv0, glm::vec2 uv1);
    // An ellipse hole (a scope's window) is mostly its clear middle, which would cost a whole
    // screen of shading for nothing: its quads, p0 to p1, go round the middle in bands and leave
    // out what lies `inset` inside the ellipse, beyond its anti-aliasing and outline.
    void pushAroundEllipse(const UiVertex& look, glm::vec2 p0, glm::vec2 p1, const UiRect& rect, float inset);

    FontLibrary fonts_;
    GlyphAtlas atlas_;
    TextLayoutCache layouts_;
    std::vector<UiVertex> vertices_;
    std::vector<UiBatch> batches_;
    glm::ivec2 framebuffer_{0};
    bool pageUsed_ = false;  // glyph quads of this build sample the page as it is now
};

}  // namespace rg
