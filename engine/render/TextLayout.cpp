#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace rg {

namespace {

struct Char {
    char32_t codePoint;
    glm::vec4 color;
};

struct Line {
    std::size_t begin;
    std::size_t end;  // exclusive; trailing spaces are not part of the line
};

// The width of chars [begin, end) set one after another with kerning.
float measure(const Font& font, const std::vector<Char>& chars, std::size_t begin, std::size_t end) {
    float width = 0.0f;
    for (std::size_t i = begin; i < end; ++i) {
        if (i > begin) width += static_cast<float>(font.kerning(chars[i - 1].codePoint, chars[i].codePoint));
        width += static_cast<float>(font.advance(chars[i].codePoint));
    }
    return width;
}

std::size_t trimEnd(const std::vector<Char>& chars, std::size_t begin, std::size_t end) {
    while (end > begin && chars[end - 1].codePoint == U' ') --end;
    return end;
}

// Greedy breaking of one paragraph (no '\n' inside) to `width`.
void wrapParagraph(const Font& font, const std::vector<Char>& chars, std::size_t begin, std::size_t end,
                   float width, std::vector<Line>& lines) {
    std::size_t start = begin;
    do {
        float x = 0.0f;
        std::size_t lastSpace = end;
        std::size_t i = start;
        for (; i < end; ++i) {
            const char32_t c = chars[i].codePoint;
            float step = static_cast<float>(font.advance(c));
            if (i > start) step += static_cast<float>(font.kerning(chars[i - 1].codePoint, c));
            if (c != U' ' && x + step > width && i > start) break;
            if (c == U' ') lastSpace = i;
            x += step;
        }
        if (i == end) {
            lines.push_back({start, trimEnd(chars, start, end)});
            return;
        }
        const std::size_t cut = lastSpace != end ? lastSpace : i;
        lines.push_back({start, trimEnd(chars, start, cut)});
        start = cut;
        while (start < end && chars[start].codePoint == U' ') ++start;
    } while (start < end);
}

int column(TextAlignment a) {
    return static_cast<int>(a) % 3;
}  // 0 left, 1 centre, 2 right
int row(TextAlignment a) {
    return static_cast<int>(a) / 3;
}  // 0 top, 1 middle, 2 bottom

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        const int length = b0 < 0x80           ? 1
                           : (b0 >> 5) == 0x6  ? 2
                           : (b0 >> 4) == 0xE  ? 3
                           : (b0 >> 3) == 0x1E ? 4
                                               : 0;
        char32_t cp = length == 1 ? b0 : length == 2 ? (b0 & 0x1F) : length == 3 ? (b0 & 0x0F) : (b0 & 0x07);
        bool ok = length > 0 && i + length <= text.size();
        for (int k = 1; ok && k < length; ++k) {
            const auto b = static_cast<unsigned char>(text[i + k]);
            ok = (b & 0xC0) == 0x80;
            cp = (cp << 6) | (b & 0x3F);
        }
        // Overlong forms, surrogates and values past Unicode are as malformed as a bad byte.
        static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
        ok = ok && cp >= kMinimum[length] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        if (!ok) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

TextBlock layoutText(const Font& font, const std::vector<UiTextRun>& runs, const UiRect& rect,
                     TextAlignment alignment, TextOverflow overflow) {
    std::vector<Char> chars;
    for (const UiTextRun& run : runs) {
        for (char32_t c : decodeUtf8(run.text)) {
            if (c == U'\r') continue;
            chars.push_back({c == U'\t' ? U' ' : c, run.color});
        }
    }

    std::vector<Line> lines;
    std::size_t begin = 0;
    for (std::size_t i = 0; i <= chars.size(); ++i) {
        if (i < chars.size() && chars[i].codePoint != U'\n') continue;
        if (overflow == TextOverflow::Wrap && i > begin) {
            wrapParagraph(font, chars, begin, i, rect.width, lines);
        } else {
            lines.push_back({begin, trimEnd(chars, begin, i)});
        }
        begin = i + 1;
    }

    const float skip = static_cast<float>(font.lineSkip());
    const float lineHeight = static_cast<float>(font.lineHeight());
    if (overflow == TextOverflow::Wrap) {
        const float room = rect.height - lineHeight;
        const std::size_t fit = room < 0.0f ? 1 : static_cast<std::size_t>(std::floor(room / skip)) + 1;
        if (lines.size() > fit) lines.resize(fit);
    }

    TextBlock block;
    block.lineCount = static_cast<int>(lines.size());
    block.height = lines.empty() ? 0.0f : lineHeight + skip * static_cast<float>(lines.size() - 1);
    float top = rect.y;
    if (row(alignment) == 1) top += (rect.height - block.height) * 0.5f;
    if (row(alignment) == 2) top += rect.height - block.height;
    top = std::round(top);

    for (std::size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        const float width = measure(font, chars, line.begin, line.end);
        block.width = std::max(block.width, width);
        float x = rect.x;
        if (column(alignment) == 1) x += (rect.width - width) * 0.5f;
        if (column(alignment) == 2) x += rect.width - width;
        x = std::round(x);
        const float baseline = top + static_cast<float>(font.ascent()) + skip * static_cast<float>(l);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            if (i > line.begin)
                x += static_cast<float>(font.kerning(chars[i - 1].codePoint, chars[i].codePoint));
            if (chars[i].codePoint != U' ')
                block.glyphs.push_back({chars[i].codePoint, {x, baseline}, chars[i].color});
            x += static_cast<float>(font.advance(chars[i].codePoint));
        }
    }
    return block;
}

}  // namespace rg
