/*
 * Turns UTF-8 runs into lines of glyph positions. The shaper first decodes all runs into one
 * character list, then cuts that list into lines, drops lines that do not fit when wrapping, and
 * finally aligns each line and records its glyphs. Positions stay relative to the rect until pen()
 * adds the rect's corner. The shaper's lists are overwritten by each call, so one shaper serves
 * one text at a time.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace rg {

namespace {

// Both helpers rely on the enum listing its values row by row, three to a row: value 5 gives
// column 2 and row 1, so right and middle.
int column(TextAlignment a) {
    return static_cast<int>(a) % 3;
}  // 0 left, 1 centre, 2 right
int row(TextAlignment a) {
    return static_cast<int>(a) / 3;
}  // 0 top, 1 middle, 2 bottom

}  // namespace

char32_t nextCodePoint(std::string_view text, std::size_t& at) {
    const auto b0 = static_cast<unsigned char>(text[at]);
    // The lead byte's high bits give the sequence length. A stray continuation byte, or 0xF8 and
    // above, gets 0 and is treated as malformed.
    const int length = b0 < 0x80           ? 1
                       : (b0 >> 5) == 0x6  ? 2
                       : (b0 >> 4) == 0xE  ? 3
                       : (b0 >> 3) == 0x1E ? 4
                                           : 0;
    char32_t cp = length == 1 ? b0 : length == 2 ? (b0 & 0x1F) : length == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    // The length is checked against the text before any further byte is read, so a sequence cut
    // off at the end is never read past it.
    bool ok = length > 0 && at + length <= text.size();
    for (int k = 1; ok && k < length; ++k) {
        const auto b = static_cast<unsigned char>(text[at + k]);
        ok = (b & 0xC0) == 0x80;
        // Each continuation byte adds six bits: E2 82 AC starts as 0x2, becomes 0x82 and ends as
        // 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are as malformed as a bad byte.
    static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    // C0 AF decodes to 0x2F, below the two-byte minimum of 0x80, and is refused.
    ok = ok && cp >= kMinimum[length] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
    if (!ok) {
        // Skipping a single byte lets decoding pick up again at once: in E2 41 the letter A
        // survives.
        ++at;
        return U'\uFFFD';
    }
    at += static_cast<std::size_t>(length);
    return cp;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    // Each code point uses at least one byte, so the byte count is enough room.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) out.push_back(nextCodePoint(text, i));
    return out;
}

glm::vec2 TextShape::pen(const Glyph& g, const UiRect& rect) const {
    // The line's start is rounded once and whole-pixel offsets are added, so the spacing inside a
    // line does not change as the rect moves by fractions.
    const float x = std::round(rect.x + lineX[g.line]) + static_cast<float>(g.x);
    const float baseline = std::round(rect.y + top) + static_cast<float>(ascent) +
                           static_cast<float>(lineSkip) * static_cast<float>(g.line);
    return {x, baseline};
}

// The width of chars [begin, end) set one after another with kerning.
float TextShaper::measure(const Font& font, std::size_t begin, std::size_t end) const {
    // Must add up advances and kerning just as shape() moves its pen, or centred and right-aligned
    // lines would sit off their place.
    float width = 0.0f;
    for (std::size_t i = begin; i < end; ++i) {
        if (i > begin)
            width += static_cast<float>(font.kerning(chars_[i - 1].codePoint, chars_[i].codePoint));
        width += static_cast<float>(font.advance(chars_[i].codePoint));
    }
    return width;
}

std::size_t TextShaper::trimEnd(std::size_t begin, std::size_t end) const {
    while (end > begin && chars_[end - 1].codePoint == U' ') --end;
    return end;
}

// Greedy breaking of one paragraph (no '\n' inside) to `width`.
void TextShaper::wrapParagraph(const Font& font, std::size_t begin, std::size_t end, float width) {
    std::size_t start = begin;
    // With a width of 50, advances of 10 and no kerning, "ab cde fg" breaks at the e, goes back to
    // the space and yields "ab"; the next lines are "cde" and "fg".
    do {
        float x = 0.0f;
        std::size_t lastSpace = end;
        std::size_t i = start;
        for (; i < end; ++i) {
            const char32_t c = chars_[i].codePoint;
            float step = static_cast<float>(font.advance(c));
            if (i > start) step += static_cast<float>(font.kerning(chars_[i - 1].codePoint, c));
            // A space never causes a break, so spaces may hang past the width and are trimmed
            // later. Requiring i > start puts at least one character on a line, which keeps the
            // loop advancing even when the width is zero.
            if (c != U' ' && x + step > width && i > start) break;
            if (c == U' ') lastSpace = i;
            x += step;
        }
        if (i == end) {
            lines_.push_back({start, trimEnd(start, end)});
            return;
        }
        // Here lastSpace equal to end means no space was seen, so the word itself is cut before
        // the character that did not fit.
        const std::size_t cut = lastSpace != end ? lastSpace : i;
        lines_.push_back({start, trimEnd(start, cut)});
        start = cut;
        while (start < end && chars_[start].codePoint == U' ') ++start;
    } while (start < end);
}

void TextShaper::shape(const Font& font, std::span<const UiTextRun> runs, glm::vec2 size,
                       TextAlignment alignment, TextOverflow overflow, TextShape& out) {
    chars_.clear();
    // All runs share one list, so kerning and line breaking work across run borders; the run index
    // kept with each character leads back to its colour.
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const std::string_view text = runs[r].text;
        for (std::size_t i = 0; i < text.size();) {
            const char32_t c = nextCodePoint(text, i);
            // Dropping '\r' makes "\r\n" a single line break. A tab becomes one ordinary space, so
            // lines can break there too.
            if (c == U'\r') continue;
            chars_.push_back({c == U'\t' ? U' ' : c, static_cast<std::uint32_t>(r)});
        }
    }

    lines_.clear();
    std::size_t begin = 0;
    // The step past the last character acts as a closing '\n'. Empty text therefore gives one
    // empty line, and "a\n" gives two lines.
    for (std::size_t i = 0; i <= chars_.size(); ++i) {
        if (i < chars_.size() && chars_[i].codePoint != U'\n') continue;
        if (overflow == TextOverflow::Wrap && i > begin) {
            wrapParagraph(font, begin, i, size.x);
        } else {
            lines_.push_back({begin, trimEnd(begin, i)});
        }
        begin = i + 1;
    }

    const float skip = static_cast<float>(font.lineSkip());
    const float lineHeight = static_cast<float>(font.lineHeight());
    if (overflow == TextOverflow::Wrap) {
        const float room = size.y - lineHeight;
        // The first line needs lineHeight and each further one a skip: for height 70, lineHeight
        // 20 and skip 24, floor(50 / 24) + 1 = 3 lines, 68 pixels tall.
        const std::size_t fit = room < 0.0f ? 1 : static_cast<std::size_t>(std::floor(room / skip)) + 1;
        if (lines_.size() > fit) lines_.resize(fit);
    }

    out.glyphs.clear();
    out.lineX.clear();
    out.ascent = font.ascent();
    out.lineSkip = font.lineSkip();
    out.width = 0.0f;
    out.height = lines_.empty() ? 0.0f : lineHeight + skip * static_cast<float>(lines_.size() - 1);
    out.top = 0.0f;
    // Without wrapping the text may be taller than the rect, and top then goes negative: height 68
    // in a rect of 40 gives -14, an equal overhang above and below. The x offsets below behave the
    // same way.
    if (row(alignment) == 1) out.top = (size.y - out.height) * 0.5f;
    if (row(alignment) == 2) out.top = size.y - out.height;

    for (std::size_t l = 0; l < lines_.size(); ++l) {
        const Line& line = lines_[l];
        const float width = measure(font, line.begin, line.end);
        out.width = std::max(out.width, width);
        float x = 0.0f;
        if (column(alignment) == 1) x = (size.x - width) * 0.5f;
        if (column(alignment) == 2) x = size.x - width;
        out.lineX.push_back(x);
        int pen = 0;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            if (i > line.begin) pen += font.kerning(chars_[i - 1].codePoint, chars_[i].codePoint);
            // Spaces move the pen but leave no glyph.
            if (chars_[i].codePoint != U' ') {
                out.glyphs.push_back(
                    {chars_[i].codePoint, chars_[i].run, static_cast<std::uint32_t>(l), pen});
            }
            pen += font.advance(chars_[i].codePoint);
        }
    }
}

TextBlock layoutText(const Font& font, const std::vector<UiTextRun>& runs, const UiRect& rect,
                     TextAlignment alignment, TextOverflow overflow) {
    // Uses a fresh shaper for each call, so nothing is reused between calls. The rect's position
    // matters only in pen().
    TextShaper shaper;
    TextShape shape;
    shaper.shape(font, runs, {rect.width, rect.height}, alignment, overflow, shape);
    TextBlock block;
    block.lineCount = shape.lineCount();
    block.width = shape.width;
    block.height = shape.height;
    for (const TextShape::Glyph& g : shape.glyphs) {
        block.glyphs.push_back({g.codePoint, shape.pen(g, rect), runs[g.run].color});
    }
    return block;
}

}  // namespace rg
