// Rich text: splits a label's text at <color=#rrggbb> / <color=#rrggbbaa> ... </color> tags into
// coloured runs. Anything that is not a well-formed colour tag stays in the text as written.
#pragma once

#include <glm/vec4.hpp>

#include <string_view>
#include <vector>

#include "engine/ui/UiDrawList.h"

namespace rg {

// A stretch of text between tags, with the colour of the innermost tag open around it.
struct RichTextSpan {
    std::string text;
    bool tagged = false;
    glm::vec4 tagColor{1.0f};  // as the tag wrote it; used when tagged
};

// Runs of `text` in order. Untagged text has `baseColor`; a tag's colour keeps the base alpha as a
// factor (so fading a label fades its coloured parts too). Tags nest; a tag left open colours the
// rest of the text; a closing tag with nothing open is kept as text. Empty runs are dropped and
// neighbours of the same colour merged.
std::vector<UiTextRun> parseRichText(std::string_view text, glm::vec4 baseColor);

// The same in two steps, so a label parses its text once and only recolours it when its colour
// changes: the non-empty stretches of `text` with their tags' colours, then their runs for
// `baseColor`. Each is written over its output, reusing the strings there, so a label whose text
// keeps its length allocates nothing.
void splitRichText(std::string_view text, std::vector<RichTextSpan>& spans);
void colourRichText(const std::vector<RichTextSpan>& spans, glm::vec4 baseColor,
                    std::vector<UiTextRun>& runs);

// The text with every well-formed colour tag removed (what the player reads).
std::string plainRichText(std::string_view text);

// Parses "#rrggbb" or "#rrggbbaa" (hex digits of either case). Returns false for anything else.
bool parseHexColor(std::string_view code, glm::vec4& color);

}  // namespace rg
