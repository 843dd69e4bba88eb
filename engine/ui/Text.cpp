#include "engine/ui/Text.h"

#include "engine/ui/RichText.h"

namespace rg {

Text::Text(std::string text, int fontSize, glm::vec4 color, TextAlignment alignment)
    : text_(std::move(text)), fontSize_(fontSize), alignment_(alignment) {
    setColor(color);
}

std::string Text::plainText() const {
    return richText_ ? plainRichText(text_) : text_;
}

std::vector<UiTextRun> Text::runs() const {
    if (richText_) return parseRichText(text_, displayedColor());
    if (text_.empty()) return {};
    return {UiTextRun{text_, displayedColor()}};
}

std::string Text::describe() const {
    std::string quoted;
    quoted.reserve(text_.size() + 2);
    for (char c : text_) {
        if (c == '\n') {
            quoted += "\\n";
        } else {
            if (c == '"' || c == '\\') quoted += '\\';
            quoted += c;
        }
    }
    return "text=\"" + quoted + "\" color=" + formatColor(displayedColor());
}

}  // namespace rg
