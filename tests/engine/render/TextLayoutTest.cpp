/*
 * Checks how text is broken into lines and placed in a rectangle, how UTF-8 bytes become code
 * points, and how glyph bitmaps are packed into a square page. The layout tests share one font,
 * opened once for the suite and kept in static members; the decoder and atlas tests stand alone
 * and need no font. Expected positions come from the font's own metrics or from a probe layout
 * rather than from fixed glyph widths.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/FileReader.h"
#include "engine/render/Font.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/TextLayout.h"

namespace rg {
namespace {

class TextLayoutTest : public ::testing::Test {
  protected:
    // Nothing is asserted here: a failed read or open leaves the pointer null and keeps the
    // message for SetUp to report. On success the font is released into a raw static, so the suite
    // owns it until TearDownTestSuite deletes it.
    static void SetUpTestSuite() {
        // The face the game ships, as the build assembles it.
        const std::string file = RAILGUARD_BINARY_DIR "/content/fonts/DejaVuSans.ttf";
        std::string error;
        auto bytes = readFileBytes(file, error);
        if (bytes) font_ = Font::open(std::make_shared<const std::string>(std::move(*bytes)), file, 20, error).release();
        if (font_ == nullptr) error_ = error;
    }
    static void TearDownTestSuite() {
        delete font_;
        font_ = nullptr;
    }
    // A fatal failure here keeps the test body from running, so the bodies can use font_ without
    // checking it.
    void SetUp() override {
        ASSERT_NE(font_, nullptr) << error_;
    }
    static TextBlock layout(const std::string& text, UiRect rect,
                            TextAlignment alignment = TextAlignment::UpperLeft,
                            TextOverflow overflow = TextOverflow::Wrap) {
        return layoutText(*font_, {UiTextRun{text, glm::vec4(1.0f)}}, rect, alignment, overflow);
    }
    static float rightEdge(const TextBlock& block) {
        const PlacedGlyph& last = block.glyphs.back();
        return last.pen.x + static_cast<float>(font_->advance(last.codePoint));
    }
    static inline Font* font_ = nullptr;
    static inline std::string error_;
};

TEST_F(TextLayoutTest, WrapsAtSpacesWithinTheWidth) {
    const UiRect rect{0, 0, 120, 400};
    const TextBlock block = layout("the train keeps rolling through the valley", rect);
    EXPECT_GT(block.lineCount, 2);
    EXPECT_LE(block.width, rect.width);
    for (const PlacedGlyph& g : block.glyphs)
        EXPECT_LE(g.pen.x + font_->advance(g.codePoint), rect.width + 0.5f);
    // Every line starts at the left edge with a letter, never with the space it broke at.
    int starts = 0;
    // Comparing with exactly zero works because the rect starts at x 0 and the text is
    // left-aligned. A line that began with a gap would have no glyph at 0, and the sum would fall
    // short of the line count.
    for (const PlacedGlyph& g : block.glyphs) starts += g.pen.x == 0.0f ? 1 : 0;
    EXPECT_EQ(starts, block.lineCount);
}

TEST_F(TextLayoutTest, BreaksAWordWiderThanTheRectBetweenLetters) {
    const TextBlock block = layout("Thunder2000Thunder2000", {0, 0, 60, 400});
    EXPECT_GT(block.lineCount, 1);
    EXPECT_EQ(block.glyphs.size(), 22u);
    EXPECT_LE(block.width, 60.0f);
}

TEST_F(TextLayoutTest, OverflowAndTruncateOnlyBreakAtNewlines) {
    for (TextOverflow overflow : {TextOverflow::Overflow, TextOverflow::Truncate}) {
        const TextBlock block = layout("a long line that does not fit\nsecond", {0, 0, 40, 10},
                                       TextAlignment::UpperLeft, overflow);
        EXPECT_EQ(block.lineCount, 2);
        EXPECT_GT(block.width, 40.0f);
    }
}

TEST_F(TextLayoutTest, WrapDropsLinesBelowTheRectButKeepsTheFirst) {
    const float line = static_cast<float>(font_->lineSkip());
    // A height of 2.2 lines holds two whole ones, as a third would need 3. In the next check 4 px
    // cannot hold even one line, yet the first is still laid out.
    EXPECT_EQ(layout("one two three four", {0, 0, 30, line * 2.2f}).lineCount, 2);
    EXPECT_EQ(layout("one two three four", {0, 0, 30, 4}).lineCount, 1);
}

TEST_F(TextLayoutTest, AlignsInsideTheRect) {
    const UiRect rect{100, 50, 300, 200};
    struct Case {
        TextAlignment alignment;
        float left;  // expected start of the line, or -1 to check the right edge instead
        float right;
        float top;
    };
    // The probe supplies the text's size for the expected values. The rect spans x 100 to 400 and
    // y 50 to 250, so a line aligned to the lower right ends at 400 and starts 250 less its height
    // down.
    const TextBlock probe = layout("Coupé", rect);
    const float width = probe.width, height = probe.height;
    const Case cases[] = {
        {TextAlignment::UpperLeft, 100, -1, 50},
        {TextAlignment::MiddleCenter, 100 + (300 - width) / 2, -1, 50 + (200 - height) / 2},
        {TextAlignment::LowerRight, -1, 400, 250 - height},
    };
    for (const Case& c : cases) {
        const TextBlock block = layout("Coupé", rect, c.alignment);
        ASSERT_EQ(block.glyphs.size(), 5u);
        if (c.left >= 0) {
            EXPECT_NEAR(block.glyphs.front().pen.x, c.left, 1.0f);
        } else {
            EXPECT_NEAR(rightEdge(block), c.right, 1.0f);
        }
        // The pen sits on the baseline, so taking off the ascent gives the top of the line.
        EXPECT_NEAR(block.glyphs.front().pen.y - font_->ascent(), c.top, 1.0f);
    }
}

TEST_F(TextLayoutTest, GlyphsKeepTheColourOfTheirRun) {
    const glm::vec4 gold{1.0f, 0.82f, 0.25f, 1.0f};
    const TextBlock block = layoutText(*font_, {UiTextRun{"Gold ", glm::vec4(1.0f)}, UiTextRun{"250", gold}},
                                       {0, 0, 500, 50}, TextAlignment::UpperLeft, TextOverflow::Wrap);
    // Eight characters give seven glyphs because the space places none, so index 3 is the "d" and
    // index 4 the "2".
    ASSERT_EQ(block.glyphs.size(), 7u);
    EXPECT_EQ(block.glyphs[3].color, glm::vec4(1.0f));
    EXPECT_EQ(block.glyphs[4].color, gold);
}

TEST(DecodeUtf8, ReadsCodePointsAndReplacesMalformedBytes) {
    struct Case {
        std::string text;
        std::u32string expected;
    };
    // Malformed input is replaced byte by byte, not once per sequence: the two-byte overlong form
    // gives two U+FFFD and the three-byte surrogate gives three.
    const Case cases[] = {
        {"Coup\xC3\xA9", U"Coupé"},
        {"\xE2\x82\xAC 5", U"\u20AC 5"},
        {"\xF0\x9F\xA6\x96", U"\U0001F996"},
        {"a\xFFz", U"a\uFFFDz"},
        {"\xC3", U"\uFFFD"},                      // cut short
        {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong '/'
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate half
    };
    for (const Case& c : cases) EXPECT_EQ(decodeUtf8(c.text), c.expected) << c.text;
}

TEST(GlyphAtlas, PacksWithoutOverlapAndWipesWhenFull) {
    GlyphAtlas atlas(64);
    GlyphBitmap bitmap;
    bitmap.width = 20;
    bitmap.height = 20;
    bitmap.alpha.assign(400, 255);
    std::vector<AtlasGlyph> placed;
    // Nine glyphs fill a grid of three by three: three of 20 px take 60 of the 64, and a fourth
    // would need 80. The generation must still be 0 afterwards, since a wipe in between would let
    // old and new origins coincide.
    for (char32_t c = U'a'; c < U'a' + 9; ++c) placed.push_back(atlas.add(0, c, bitmap));
    EXPECT_EQ(atlas.generation(), 0);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            const bool apart = placed[i].origin.x + 20 <= placed[j].origin.x ||
                               placed[j].origin.x + 20 <= placed[i].origin.x ||
                               placed[i].origin.y + 20 <= placed[j].origin.y ||
                               placed[j].origin.y + 20 <= placed[i].origin.y;
            EXPECT_TRUE(apart) << i << " overlaps " << j;
        }
    }
    ASSERT_NE(atlas.find(0, U'a'), nullptr);
    atlas.add(0, U'z', bitmap);  // a tenth 20 px glyph cannot fit 64 px with padding
    EXPECT_EQ(atlas.generation(), 1);
    EXPECT_EQ(atlas.find(0, U'a'), nullptr);
    ASSERT_NE(atlas.find(0, U'z'), nullptr);
    EXPECT_EQ(atlas.find(0, U'z')->origin, glm::ivec2(0, 0));
}

}  // namespace
}  // namespace rg
