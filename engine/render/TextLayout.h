// TextLayout: places the glyphs of coloured UTF-8 runs inside a rect (alignment, wrapping, lines).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Font.h"
#include "engine/ui/UiDrawList.h"

namespace rg {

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

// Lays `runs` out with `font` in `rect`: Wrap breaks at spaces (a word wider than the rect is
// broken between letters) and drops the lines that do not fit below, always keeping the first;
// Overflow and Truncate only break at '\n' (clipping to the rect is the drawer's job).
TextBlock layoutText(const Font& font, const std::vector<UiTextRun>& runs, const UiRect& rect,
                     TextAlignment alignment, TextOverflow overflow);

// UTF-8 to code points; each byte of a malformed sequence reads as U+FFFD.
std::u32string decodeUtf8(std::string_view text);

}  // namespace rg
