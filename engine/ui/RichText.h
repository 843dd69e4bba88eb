// Rich text: splits a label's text at <color=#rrggbb> / <color=#rrggbbaa> ... </color> tags into
// coloured runs. Anything that is not a well-formed colour tag stays in the text as written.
#pragma once

#include <glm/vec4.hpp>

#include <string_view>
#include <vector>

#include "engine/ui/UiDrawList.h"

namespace rg {

// Runs of `text` in order. Untagged text has `baseColor`; a tag's colour keeps the base alpha as a
// factor (so fading a label fades its coloured parts too). Tags nest; a tag left open colours the
// rest of the text; a closing tag with nothing open is kept as text. Empty runs are dropped and
// neighbours of the same colour merged.
std::vector<UiTextRun> parseRichText(std::string_view text, glm::vec4 baseColor);

// The text with every well-formed colour tag removed (what the player reads).
std::string plainRichText(std::string_view text);

// Parses "#rrggbb" or "#rrggbbaa" (hex digits of either case). Returns false for anything else.
bool parseHexColor(std::string_view code, glm::vec4& color);

}  // namespace rg
