// GlyphAtlas: glyph bitmaps packed into one square coverage page on the CPU; the UI pass uploads it.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/Font.h"

namespace rg {

struct AtlasGlyph {
    glm::ivec2 origin{0};  // top-left texel in the page
    glm::ivec2 size{0};    // zero for glyphs without ink
    glm::ivec2 offset{0};  // from the pen on the baseline to the bitmap's top-left, y down
};

class GlyphAtlas {
  public:
    explicit GlyphAtlas(int pageSize = 2048);

    // Glyphs by (font id, code point): the stored glyph, or null when it was never added.
    const AtlasGlyph* find(int fontId, char32_t codePoint) const;
    // Stores a bitmap. When the page is full it is wiped first (every earlier glyph is gone and
    // generation() moves on), so callers add all glyphs of a text before drawing any of them.
    const AtlasGlyph& add(int fontId, char32_t codePoint, const GlyphBitmap& bitmap);
    // Whether add() would place `bitmap` without wiping the page.
    bool hasRoomFor(const GlyphBitmap& bitmap) const;
    // Wipes the page now, as a full page would: every glyph is gone and generation() moves on.
    void clear() { wipe(); }

    // The page: pageSize() squared coverage bytes, rows top to bottom; the rows changed since the
    // last markClean() are [dirtyBegin(), dirtyEnd()), an empty range when nothing changed.
    int pageSize() const { return size_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    int dirtyBegin() const { return dirtyBegin_; }
    int dirtyEnd() const { return dirtyEnd_; }
    void markClean();
    int generation() const { return generation_; }

  private:
    static std::uint64_t key(int fontId, char32_t codePoint) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(fontId)) << 32) | codePoint;
    }
    void wipe();
    void markDirty(int begin, int end);

    int size_;
    std::vector<std::uint8_t> pixels_;
    std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
    // Shelf packing: glyphs fill a row left to right; a new shelf opens below the tallest so far.
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
    int dirtyBegin_ = 0;
    int dirtyEnd_ = 0;
    int generation_ = 0;
};

}  // namespace rg
