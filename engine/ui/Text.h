// Text: a label. Its text may carry <color=#rrggbb>...</color> tags (see RichText.h); the
// renderer lays it out inside the rect with the alignment and overflow set here.
#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiDrawList.h"

namespace rg {

class Text : public Graphic {
  public:
    Text() = default;
    explicit Text(std::string text, int fontSize = 30, glm::vec4 color = glm::vec4(1.0f),
                  TextAlignment alignment = TextAlignment::MiddleCenter);

    // --- Content
    const std::string& text() const { return text_; }
    void setText(std::string text);              // the same text again changes nothing
    bool richText() const { return richText_; }  // tags parsed (true) or shown as written
    void setRichText(bool parsed);
    std::string plainText() const;  // the text without its colour tags

    // --- Style
    int fontSize() const { return fontSize_; }  // reference pixels
    void setFontSize(int size) { fontSize_ = size; }
    bool bold() const { return bold_; }
    void setBold(bool bold) { bold_ = bold; }
    TextAlignment alignment() const { return alignment_; }
    void setAlignment(TextAlignment alignment) { alignment_ = alignment; }
    TextOverflow overflow() const { return overflow_; }
    void setOverflow(TextOverflow overflow) { overflow_ = overflow; }

    // The coloured runs the player sees (one run unless rich text has tags, none for no text).
    // Kept between calls: parsed again only when the text changes, recoloured when the colour
    // does; valid until the next change.
    const std::vector<UiTextRun>& runs() const;

    // `text="Play" color=(1,1,1,1)`
    std::string describe() const override;

  private:
    std::string text_;
    int fontSize_ = 30;
    bool bold_ = false;
    bool richText_ = true;
    TextAlignment alignment_ = TextAlignment::UpperLeft;
    TextOverflow overflow_ = TextOverflow::Wrap;
    // What runs() returns, and what it was made from.
    mutable std::vector<RichTextSpan> spans_;
    mutable bool spansStale_ = true;
    mutable std::vector<UiTextRun> runs_;
    mutable glm::vec4 runsColor_{-1.0f};  // no colour, so the first call colours
};

}  // namespace rg
