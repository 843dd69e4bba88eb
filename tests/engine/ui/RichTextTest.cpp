/*
 * Checks how colour tags in a string are split into runs of text with one colour each, and how the
 * plain text is recovered. A table drives the parser with white as the base colour and compares
 * every run in order. Anything that isn't a well-formed colour tag has to come through as ordinary
 * text. Two further tests cover a half-transparent base colour and tag removal.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

namespace rg {
namespace {

const glm::vec4 kWhite{1.0f};
// Hex 80 is 128. Written as the same division by 255 because the runs are compared exactly,
// without a tolerance.
const glm::vec4 kGrey{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1.0f};
const glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};

struct ExpectedRun {
    std::string text;
    glm::vec4 color;
};

struct RichCase {
    const char* name;
    std::string input;
    std::vector<ExpectedRun> runs;
};

// Needs no scene: the parser works on a string and a colour alone.
class RichTextParse : public ::testing::TestWithParam<RichCase> {};

TEST_P(RichTextParse, SplitsIntoColouredRuns) {
    const auto runs = parseRichText(GetParam().input, kWhite);
    // Must stop the test on a mismatch, because the loop uses the same index for both lists.
    ASSERT_EQ(runs.size(), GetParam().runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].text, GetParam().runs[i].text) << "run " << i;
        EXPECT_EQ(runs[i].color, GetParam().runs[i].color) << "run " << i;
    }
}

// In Nested, each closing tag returns to the colour around it, so "d" is red again after the grey
// "c" and "e" is white. Neighbouring runs of equal colour are joined, which is why a white tag
// inside white text yields the single run "abc".
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextParse,
    ::testing::Values(
        RichCase{"Plain", "Play", {{"Play", kWhite}}},
        RichCase{"StatCell", "850<color=#808080> /1200</color>", {{"850", kWhite}, {" /1200", kGrey}}},
        RichCase{"Nested",
                 "a<color=#ff0000>b<color=#808080>c</color>d</color>e",
                 {{"a", kWhite}, {"b", kRed}, {"c", kGrey}, {"d", kRed}, {"e", kWhite}}},
        RichCase{"UnclosedColoursTheRest", "a<color=#FF0000>bc", {{"a", kWhite}, {"bc", kRed}}},
        RichCase{"StrayCloseKeptAsText", "a</color>b", {{"a</color>b", kWhite}}},
        RichCase{"BadDigitsKeptAsText", "<color=#gg0000>x</color>", {{"<color=#gg0000>x</color>", kWhite}}},
        RichCase{"ShortCodeKeptAsText", "<color=#fff>x", {{"<color=#fff>x", kWhite}}},
        RichCase{"NamedColourKeptAsText", "<color=red>x", {{"<color=red>x", kWhite}}},
        RichCase{"UnterminatedTagKeptAsText", "a<color=#ff0000", {{"a<color=#ff0000", kWhite}}},
        RichCase{"AlphaDigits", "<color=#ff000080>x</color>", {{"x", {1.0f, 0.0f, 0.0f, 128 / 255.0f}}}},
        RichCase{"EmptyTagsDropped", "<color=#ff0000></color>x", {{"x", kWhite}}},
        RichCase{"SameColourMerged", "a<color=#ffffff>b</color>c", {{"abc", kWhite}}},
        RichCase{"OtherTagsKept", "<b>x</b>", {{"<b>x</b>", kWhite}}}),
    [](const auto& info) { return info.param.name; });

TEST(RichText, TagColoursFadeWithTheLabel) {
    // The tag has six digits and so no alpha of its own; the run takes the label's 0.5.
    const auto runs = parseRichText("<color=#ff0000>x</color>", {1.0f, 1.0f, 1.0f, 0.5f});
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_FLOAT_EQ(runs[0].color.a, 0.5f);
}

TEST(RichText, PlainTextDropsOnlyWellFormedTags) {
    EXPECT_EQ(plainRichText("12.5%<color=#808080> /100.0%</color>"), "12.5% /100.0%");
    // Since the malformed opening tag opened nothing, its closing tag has no partner and stays in
    // the text too.
    EXPECT_EQ(plainRichText("<color=#zz>a</color>"), "<color=#zz>a</color>");
}

}  // namespace
}  // namespace rg
