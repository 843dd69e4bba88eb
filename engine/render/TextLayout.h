// TextLayout: places the glyphs of coloured UTF-8 runs inside a rect (alignment, wrapping, lines).
//
// The work is split in two so a label can keep its layout while it moves: shapeText finds the
// lines and where each glyph sits in them, which depends only on the text, the font, the rect's
// size and the alignment; placing a shape at a rect is a few additions and the pixel rounding.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Font.h"
#include "engine/ui/UiDrawList.h"

namespace rg {

// A laid-out text that does not depend on where its rect stands.
struct TextShape {
    struct Glyph {
        char32_t codePoint = 0;
        std::uint32_t run = 0;   // index of the run it came from (its colour)
        std::uint32_t line = 0;  // index into lineX
        int x = 0;               // whole pixels from its line's start to its pen
    };
    std::vector<Glyph> glyphs;  // spaces and line breaks left out
    std::vector<float> lineX;   // each line's start from the rect's left edge, before rounding
    float top = 0.0f;           // the first line's top from the rect's top, before rounding
    int ascent = 0;             // the font's metrics, to find each baseline
    int lineSkip = 0;
    float width = 0.0f;   // of the widest line
    float height = 0.0f;  // from the first line's top to the last line's bottom

    int lineCount() const { return static_cast<int>(lineX.size()); }
    // Where glyph `g` stands when the shape is placed at `rect`: its pen on the baseline, in the
    // rect's pixel space, whole pixels.
    glm::vec2 pen(const Glyph& g, const UiRect& rect) const;
};

// Lays text out. It keeps its working lists from one text to the next, so once they have grown
// (and `out` has room) laying out allocates nothing.
class TextShaper {
  public:
    // Lays `runs` out with `font` in a rect of `size` into `out`: Wrap breaks at spaces (a word
    // wider than the rect is broken between letters) and drops the lines that do not fit below,
    // always keeping the first; Overflow and Truncate only break at '\n' (clipping to the rect is
    // the drawer's job).
    void shape(const Font& font, std::span<const UiTextRun> runs, glm::vec2 size, TextAlignment alignment,
               TextOverflow overflow, TextShape& out);

  private:
    struct Char {
        char32_t codePoint;
        std::uint32_t run;
    };
    struct Line {
        std::size_t begin;
        std::size_t end;  // exclusive; trailing spaces are not part of the line
    };
    float measure(const Font& font, std::size_t begin, std::size_t end) const;
    std::size_t trimEnd(std::size_t begin, std::size_t end) const;
    void wrapParagraph(const Font& font, std::size_t begin, std::size_t end, float width);

    std::vector<Char> chars_;
    std::vector<Line> lines_;
};

struct PlacedGlyph {
    char32_t codePoint = 0;
    glm::vec2 pen{0.0f};  // on the baseline, in the rect's pixel space, whole pixels
    glm::vec4 color{1.0f};
};

struct TextBlock {
    std::vector<PlacedGlyph> glyphs;  // spaces and line breaks left out
    int lineCount = 0;
    float width = 0.0f;   // of the widest line
    float height = 0.0f;  // from the first line's top to the last line's bottom
};

// The shape of `runs` placed at `rect`, each glyph in its run's colour.
TextBlock layoutText(const Font& font, const std::vector<UiTextRun>& runs, const UiRect& rect,
                     TextAlignment alignment, TextOverflow overflow);

// UTF-8 to code points; each byte of a malformed sequence reads as U+FFFD.
std::u32string decodeUtf8(std::string_view text);
// One code point of `text` from byte `at`, which moves past it (one byte for a malformed one,
// read as U+FFFD). `at` must be inside the text.
char32_t nextCodePoint(std::string_view text, std::size_t& at);

}  // namespace rg
