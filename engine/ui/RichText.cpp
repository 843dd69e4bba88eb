/*
 * Scans text once for colour tags and reports literals, openings and closings to callbacks, so
 * splitting and plain-text extraction agree on what counts as a tag. Splitting stores each literal
 * with its innermost tag colour, independent of the label's own colour. Colouring then turns those
 * spans into runs and can be repeated alone when the base colour changes. Both steps overwrite
 * existing output elements first and trim the leftovers at the end.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <string>

namespace rg {

namespace {

constexpr std::string_view kOpenPrefix = "<color=";
constexpr std::string_view kClose = "</color>";

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Calls onText for each literal stretch, onOpen for each well-formed opening tag and onClose for
// each closing tag that matches an open one; the parser keeps the nesting depth itself.
template <typename OnText, typename OnOpen, typename OnClose>
void scanRichText(std::string_view text, OnText onText, OnOpen onOpen, OnClose onClose) {
    int depth = 0;
    std::size_t literalStart = 0;
    std::size_t i = 0;
    auto flush = [&](std::size_t end) {
        // Adjacent tags leave an empty stretch, which is not reported.
        if (end > literalStart) onText(text.substr(literalStart, end - literalStart));
    };
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const std::string_view rest = text.substr(i);
        // With nothing open, a closing tag falls through and stays literal, so onClose is never
        // called more often than onOpen.
        if (rest.starts_with(kClose) && depth > 0) {
            flush(i);
            onClose();
            --depth;
            i += kClose.size();
            literalStart = i;
            continue;
        }
        if (rest.starts_with(kOpenPrefix)) {
            const std::size_t end = rest.find('>');
            glm::vec4 color;
            if (end != std::string_view::npos &&
                parseHexColor(rest.substr(kOpenPrefix.size(), end - kOpenPrefix.size()), color)) {
                flush(i);
                onOpen(color);
                ++depth;
                i += end + 1;
                literalStart = i;
                continue;
            }
        }
        // A rejected '<' advances by one character only, so a valid tag inside a broken one is
        // still found: "<color=<color=#ff0000>" keeps the first "<color=" as text and opens the
        // second.
        ++i;
    }
    flush(text.size());
}

}  // namespace

bool parseHexColor(std::string_view code, glm::vec4& color) {
    if ((code.size() != 7 && code.size() != 9) || code[0] != '#') return false;
    float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    // Reads two digits per channel: three pairs for 7 characters, leaving alpha at 1, and four for
    // 9. "#ff8000" gives 1, 128/255 and 0.
    for (std::size_t c = 0; c * 2 + 1 < code.size(); ++c) {
        const int high = hexDigit(code[1 + c * 2]);
        const int low = hexDigit(code[2 + c * 2]);
        if (high < 0 || low < 0) return false;
        channels[c] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    // Written only on success, so a failed parse leaves the caller's colour as it was.
    color = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

void splitRichText(std::string_view text, std::vector<RichTextSpan>& spans) {
    // The colours of the tags open around the scan; labels nest a tag or two, so the first few
    // are kept here and only a deeper nesting goes to the heap.
    std::array<glm::vec4, 8> near;
    std::vector<glm::vec4> deeper;
    std::size_t open = 0;
    std::size_t count = 0;
    scanRichText(
        text,
        [&](std::string_view literal) {
            if (count == spans.size()) spans.emplace_back();
            RichTextSpan& span = spans[count++];
            span.text.assign(literal);
            span.tagged = open > 0;
            // The innermost colour is at open - 1 up to depth 8; from depth 9 on it is the last
            // one in deeper.
            span.tagColor = open == 0             ? glm::vec4(1.0f)
                            : open <= near.size() ? near[open - 1]
                                                  : deeper.back();
        },
        [&](glm::vec4 color) {
            if (open < near.size()) {
                near[open] = color;
            } else {
                deeper.push_back(color);
            }
            ++open;
        },
        [&] {
            // Tested before the decrement: going from depth 9 to 8 must drop the heap entry, while
            // going from 8 to 7 has none to drop.
            if (open > near.size()) deeper.pop_back();
            --open;
        });
    // Removes spans left over from an earlier, longer text.
    spans.erase(spans.begin() + static_cast<std::ptrdiff_t>(count), spans.end());
}

void colourRichText(const std::vector<RichTextSpan>& spans, glm::vec4 baseColor,
                    std::vector<UiTextRun>& runs) {
    std::size_t count = 0;
    for (const RichTextSpan& span : spans) {
        // Only alpha is combined with the base: a tag alpha of 0.5 under a base alpha of 0.5 gives
        // 0.25.
        const glm::vec4 color = span.tagged ? glm::vec4(span.tagColor.r, span.tagColor.g, span.tagColor.b,
                                                        span.tagColor.a * baseColor.a)
                                            : baseColor;
        // Compares final colours, so a tagged span that comes out equal to the base colour also
        // joins its untagged neighbour. The run at count - 1 was written in this call, so
        // appending never extends stale text.
        if (count > 0 && runs[count - 1].color == color) {
            runs[count - 1].text += span.text;
            continue;
        }
        if (count < runs.size()) {
            runs[count].text.assign(span.text);
            runs[count].color = color;
        } else {
            runs.push_back({span.text, color});
        }
        ++count;
    }
    runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(count), runs.end());
}

std::vector<UiTextRun> parseRichText(std::string_view text, glm::vec4 baseColor) {
    std::vector<UiTextRun> runs;
    std::vector<RichTextSpan> spans;
    splitRichText(text, spans);
    colourRichText(spans, baseColor, runs);
    return runs;
}

std::string plainRichText(std::string_view text) {
    std::string plain;
    scanRichText(
        text, [&](std::string_view literal) { plain += literal; }, [](glm::vec4) {}, [] {});
    return plain;
}

}  // namespace rg
