// TextLayoutCache: each label's text laid out once and kept while the label is drawn, so a frame
// in which a label's text, font, size and box stay as they were costs it no layout work.
//
// Layouts are kept by the label a command came from (UiTextCommand::owner) and checked against
// what they were made from every time they are asked for, so a label whose text changed, or a new
// label that took a gone one's address, is laid out afresh rather than shown stale.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/GlyphAtlas.h"
#include "engine/render/TextLayout.h"

namespace rg {

// A laid-out text and, kept beside it for the drawer, its glyphs' places in the atlas.
struct CachedText {
    TextShape shape;
    std::vector<AtlasGlyph> atlasGlyphs;  // one per shape glyph, valid while atlasGeneration holds
    int atlasGeneration = -1;             // the atlas generation they were found in; -1: not yet
};

class TextLayoutCache {
  public:
    // Frames a layout is kept after its label was last drawn.
    static constexpr std::uint64_t kKeepFrames = 120;

    // The layout of `runs` set with `font` (numbered `fontId`) in a box of `size`, made now only
    // when `owner`'s text, font, size, alignment or overflow differ from the last call for it.
    // A null owner is laid out on every call.
    CachedText& layout(const void* owner, const Font& font, int fontId, std::span<const UiTextRun> runs,
                       glm::vec2 size, TextAlignment alignment, TextOverflow overflow);
    // Ends a frame: forgets the layouts of labels not drawn for kKeepFrames frames.
    void endFrame();

    // Layouts made since the cache was created, and layouts held now.
    std::uint64_t layoutsMade() const { return layoutsMade_; }
    std::size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        int fontId = -1;
        glm::vec2 size{0.0f};
        TextAlignment alignment = TextAlignment::UpperLeft;
        TextOverflow overflow = TextOverflow::Wrap;
        std::string text;                  // the runs' texts one after another
        std::vector<std::size_t> runEnds;  // where each run's text ends in `text`
        std::uint64_t lastFrame = 0;
        CachedText cached;
    };
    static bool madeFrom(const Entry& entry, int fontId, std::span<const UiTextRun> runs, glm::vec2 size,
                         TextAlignment alignment, TextOverflow overflow);

    static constexpr std::size_t kShortLabel = 24;  // characters

    std::unordered_map<const void*, Entry> entries_;
    Entry scratch_;  // for texts without an owner
    TextShaper shaper_;
    std::uint64_t frame_ = 0;
    std::uint64_t layoutsMade_ = 0;
};

}  // namespace rg
