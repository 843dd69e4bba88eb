/*
 * Looks up a label's entry by its owner pointer, compares the stored inputs with the new ones and
 * runs the shaper only on a difference. The frame counter advanced by endFrame() decides when
 * unused entries are erased. Texts without an owner share one scratch entry, so the next such call
 * overwrites their result.
 */
#include "engine/render/TextLayoutCache.h"

#include <string_view>

namespace rg {

bool TextLayoutCache::madeFrom(const Entry& entry, int fontId, std::span<const UiTextRun> runs,
                               glm::vec2 size, TextAlignment alignment, TextOverflow overflow) {
    // Run colours are not compared: a shape stores only run indices, so a recoloured label keeps
    // its layout.
    if (entry.fontId != fontId || entry.size != size || entry.alignment != alignment ||
        entry.overflow != overflow || entry.runEnds.size() != runs.size()) {
        return false;
    }
    std::size_t start = 0;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        // Comparing run by run also catches text that is merely split differently: "ab" + "c" does
        // not match "a" + "bc". Equal run counts, checked above, keep runEnds[r] in range.
        const std::string_view kept = std::string_view(entry.text).substr(start, entry.runEnds[r] - start);
        if (kept != runs[r].text) return false;
        start = entry.runEnds[r];
    }
    return true;
}

CachedText& TextLayoutCache::layout(const void* owner, const Font& font, int fontId,
                                    std::span<const UiTextRun> runs, glm::vec2 size, TextAlignment alignment,
                                    TextOverflow overflow) {
    const auto [slot, added] =
        owner != nullptr ? entries_.try_emplace(owner) : std::pair{entries_.end(), false};
    Entry& entry = owner != nullptr ? slot->second : scratch_;
    if (added) {
        // Room for a short label from the start, so a number that grows a digit lays out in place.
        entry.text.reserve(kShortLabel);
        entry.cached.shape.glyphs.reserve(kShortLabel);
        entry.cached.atlasGlyphs.reserve(kShortLabel);
    }
    // Stamped before the early return, so a reused layout counts as drawn too.
    entry.lastFrame = frame_;
    if (owner != nullptr && madeFrom(entry, fontId, runs, size, alignment, overflow)) return entry.cached;

    entry.fontId = fontId;
    entry.size = size;
    entry.alignment = alignment;
    entry.overflow = overflow;
    entry.text.clear();
    entry.runEnds.clear();
    for (const UiTextRun& run : runs) {
        entry.text += run.text;
        entry.runEnds.push_back(entry.text.size());
    }
    shaper_.shape(font, runs, size, alignment, overflow, entry.cached.shape);
    // The shape's glyphs have changed, so their atlas places must be looked up again.
    entry.cached.atlasGeneration = -1;
    ++layoutsMade_;
    return entry.cached;
}

void TextLayoutCache::endFrame() {
    ++frame_;
    // Keeps the unsigned subtraction below from wrapping. A label last drawn in frame 0 goes when
    // frame_ reaches 121 and oldest is 1.
    if (frame_ <= kKeepFrames) return;
    const std::uint64_t oldest = frame_ - kKeepFrames;
    std::erase_if(entries_, [oldest](const auto& entry) { return entry.second.lastFrame < oldest; });
}

}  // namespace rg
