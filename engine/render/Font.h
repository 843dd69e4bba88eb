// Font: one TrueType face at one pixel size (SDL2_ttf): metrics for layout and glyph coverage bitmaps.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

typedef struct _TTF_Font TTF_Font;

namespace rg {

// A glyph's coverage, cropped to its ink. `offset` places the bitmap's top-left corner relative
// to the pen on the baseline (y down), so glyphs line up however tall their ink is.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    glm::ivec2 offset{0};
    std::vector<std::uint8_t> alpha;  // width * height, rows top to bottom
};

class Font {
  public:
    // Opening a face from a font file's bytes, which the font shares and keeps (SDL_ttf reads
    // glyphs from them as it goes): null with `error` naming `name` when they are no font.
    static std::unique_ptr<Font> open(std::shared_ptr<const std::string> bytes, const std::string& name,
                                      int pixelSize, std::string& error);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Metrics in pixels. Lines are lineSkip() apart; the baseline is ascent() below a line's top.
    int pixelSize() const { return pixelSize_; }
    int ascent() const;
    int lineHeight() const;
    int lineSkip() const;

    // Glyphs. A code point the face lacks is drawn as '?' (see glyphFor).
    char32_t glyphFor(char32_t codePoint) const;
    int advance(char32_t codePoint) const;
    int kerning(char32_t previous, char32_t codePoint) const;
    // An empty bitmap for glyphs without ink (space).
    GlyphBitmap render(char32_t codePoint) const;

  private:
    Font(std::shared_ptr<const std::string> bytes, TTF_Font* font, int pixelSize)
        : bytes_(std::move(bytes)), font_(font), pixelSize_(pixelSize) {}
    std::shared_ptr<const std::string> bytes_;
    TTF_Font* font_;
    int pixelSize_;
};

}  // namespace rg
