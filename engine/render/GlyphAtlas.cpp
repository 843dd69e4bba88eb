/*
 * Packs glyph bitmaps into one page, shelf by shelf, and records where each landed. Adding a glyph
 * widens the range of dirty rows, which markClean() empties again. When no shelf space is left the
 * page and its lookup table are wiped together, and the generation counter tells holders of old
 * positions that they are stale.
 */
#include "engine/render/GlyphAtlas.h"

#include <algorithm>

namespace rg {

namespace {
constexpr int kPadding = 1;  // keeps linear filtering from bleeding a neighbour's ink in
}

GlyphAtlas::GlyphAtlas(int pageSize)
    : size_(std::max(pageSize, 16)), pixels_(static_cast<std::size_t>(size_) * size_, 0) {
    markDirty(0, size_);
}

const AtlasGlyph* GlyphAtlas::find(int fontId, char32_t codePoint) const {
    const auto it = glyphs_.find(key(fontId, codePoint));
    return it == glyphs_.end() ? nullptr : &it->second;
}

void GlyphAtlas::wipe() {
    glyphs_.clear();
    std::fill(pixels_.begin(), pixels_.end(), 0);
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    markDirty(0, size_);
    ++generation_;
}

void GlyphAtlas::markDirty(int begin, int end) {
    // An empty range is replaced, not merged: joining 0..0 with 50..60 would mark 0..60.
    if (dirtyBegin_ >= dirtyEnd_) {
        dirtyBegin_ = begin;
        dirtyEnd_ = end;
        return;
    }
    dirtyBegin_ = std::min(dirtyBegin_, begin);
    dirtyEnd_ = std::max(dirtyEnd_, end);
}

void GlyphAtlas::markClean() {
    dirtyBegin_ = dirtyEnd_ = 0;
}

// A bitmap that could never fit is stored without ink, which takes no room.
bool GlyphAtlas::hasRoomFor(const GlyphBitmap& bitmap) const {
    const int w = bitmap.width, h = bitmap.height;
    if (w <= 0 || h <= 0 || w + kPadding > size_ || h + kPadding > size_) return true;
    // Predicts the shelf add() would choose, so the two must change together.
    const int y = shelfX_ + w + kPadding > size_ ? shelfY_ + shelfHeight_ : shelfY_;
    return y + h + kPadding <= size_;
}

const AtlasGlyph& GlyphAtlas::add(int fontId, char32_t codePoint, const GlyphBitmap& bitmap) {
    AtlasGlyph glyph;
    glyph.offset = bitmap.offset;
    // A bitmap larger than the page could never fit; it is stored without ink.
    const int w = bitmap.width, h = bitmap.height;
    if (w > 0 && h > 0 && w + kPadding <= size_ && h + kPadding <= size_) {
        // On a 16-texel page, a 10x12 glyph leaves shelfX_ at 11 and shelfHeight_ at 13. A second
        // one needs 22 across, so it moves to y 13, where it needs 26 down and causes a wipe.
        if (shelfX_ + w + kPadding > size_) {
            shelfY_ += shelfHeight_;
            shelfX_ = 0;
            shelfHeight_ = 0;
        }
        // The wipe resets the shelf position, so it must happen before the origin is read.
        if (shelfY_ + h + kPadding > size_) wipe();
        glyph.origin = {shelfX_, shelfY_};
        glyph.size = {w, h};
        for (int y = 0; y < h; ++y) {
            std::copy_n(bitmap.alpha.begin() + static_cast<std::ptrdiff_t>(y) * w, w,
                        pixels_.begin() + static_cast<std::ptrdiff_t>(shelfY_ + y) * size_ + shelfX_);
        }
        markDirty(shelfY_, shelfY_ + h);
        shelfX_ += w + kPadding;
        shelfHeight_ = std::max(shelfHeight_, h + kPadding);
    }
    // Adding the same key again replaces its entry, but the old ink keeps its room until a wipe.
    // The returned reference holds until then too.
    return glyphs_[key(fontId, codePoint)] = glyph;
}

}  // namespace rg
