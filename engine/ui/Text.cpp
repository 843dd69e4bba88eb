/*
 * Setters only mark the parsed spans stale; the work waits until runs() is called. That method
 * caches in two stages, text into spans and then spans plus displayed colour into runs, so a
 * colour fade recolours without parsing the tags again.
 */
#include "engine/ui/Text.h"

#include "engine/ui/RichText.h"

namespace rg {

Text::Text(std::string text, int fontSize, glm::vec4 color, TextAlignment alignment)
    : text_(std::move(text)), fontSize_(fontSize), alignment_(alignment) {
    // The colour is not among this class's own members, so it is set through the setter rather
    // than the initializer list.
    setColor(color);
}

std::string Text::plainText() const {
    return richText_ ? plainRichText(text_) : text_;
}

void Text::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    spansStale_ = true;
}

void Text::setRichText(bool parsed) {
    if (parsed == richText_) return;
    richText_ = parsed;
    spansStale_ = true;
}

const std::vector<UiTextRun>& Text::runs() const {
    const glm::vec4 color = displayedColor();
    if (!spansStale_ && color == runsColor_) return runs_;
    if (spansStale_) {
        if (richText_) {
            splitRichText(text_, spans_);
        } else {
            // Plain text is one untagged span, or none when empty. Resizing and assigning, rather
            // than building a new span, lets an existing string keep its storage.
            spans_.resize(text_.empty() ? 0 : 1);
            if (!text_.empty()) {
                spans_[0].text.assign(text_);
                spans_[0].tagged = false;
            }
        }
        spansStale_ = false;
    }
    colourRichText(spans_, color, runs_);
    runsColor_ = color;
    return runs_;
}

std::string Text::describe() const {
    std::string quoted;
    quoted.reserve(text_.size() + 2);
    // Line breaks, quotes and backslashes are escaped so the description stays on one line and its
    // closing quote is unambiguous.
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
