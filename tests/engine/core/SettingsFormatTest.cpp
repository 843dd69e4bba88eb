/*
 * Checks the text form of the settings: a header line, then one setting per line as a type letter,
 * a key and a value. parseSettings returns a map, or nothing with a message in its error argument
 * that begins with the line number. serializeSettings is its inverse, and the round trip must be
 * exact for integers, floats and strings alike.
 */
#include "engine/core/SettingsFormat.h"

#include <gtest/gtest.h>

namespace rg {
namespace {

constexpr const char* kHeader = "# railguard settings 1\n";

TEST(SettingsFormatTest, ReadsEachTypeAndIgnoresBlankAndCommentLines) {
    std::string error;
    // The first setting ends in \r\n, so the carriage return must not become part of the value. An
    // empty string may be written with or without the space after its key. Escapes work in keys as
    // well as values: two\swords is the key "two words".
    const auto parsed = parseSettings(std::string(kHeader) +
                                          "i music 1\r\n"
                                          "\n"
                                          "# written by hand\n"
                                          "f volume -0.5\n"
                                          "s GDPRShown\n"
                                          "s empty \n"
                                          "s two\\swords a\\sb\\\\c\\x7F\n",
                                      error);
    ASSERT_TRUE(parsed.has_value()) << error;
    const SettingsMap expected{{"music", 1},          {"volume", -0.5f}, {"GDPRShown", std::string()},
                               {"empty", std::string()}, {"two words", std::string("a b\\c\x7f")}};
    EXPECT_EQ(*parsed, expected);
}

TEST(SettingsFormatTest, WritesWhatItReadsBack) {
    // The string holds a leading space, line breaks, a tab, a backslash, control bytes and a
    // two-byte UTF-8 letter. The least int is written as a subtraction because 2147483648 does not
    // fit an int. The floats must come back equal, not merely close: 1e-45f is the smallest a
    // float can hold.
    const SettingsMap settings{{"a key", std::string(" \n\r\t\\\x01\x7f\xc3\xa9")},
                               {"max", 2147483647},
                               {"min", -2147483647 - 1},
                               {"tiny", 1e-45f},
                               {"third", 1.0f / 3.0f}};
    std::string error;
    const auto parsed = parseSettings(serializeSettings(settings), error);
    ASSERT_TRUE(parsed.has_value()) << error;
    EXPECT_EQ(*parsed, settings);
}

TEST(SettingsFormatTest, RejectsTextThatDoesNotFollowTheFormat) {
    struct Case {
        std::string text;
        const char* error;
    };
    const std::string h = kHeader;
    const std::string longKey(kMaxSettingKeyBytes + 1, 'k');
    // An escape such as \x7F spends four characters on one byte, so five times both limits is
    // longer than a line with every byte escaped.
    const std::string longLine(5 * (kMaxSettingKeyBytes + kMaxSettingValueBytes), 'x');
    const Case cases[] = {
        {"\n", "line 1: not a settings file"},
        {"i x 1\n", "line 1: not a settings file"},
        {h + "x key 1\n", "line 2: unknown type letter"},
        {h + "i\n", "line 2: expected a type letter"},
        {h + "i key\n", "line 2: missing value"},
        {h + "i key 1.5\n", "line 2: bad value"},
        {h + "i key 99999999999\n", "line 2: bad value"},
        {h + "f key fast\n", "line 2: bad value"},
        {h + "s key two words\n", "line 2: raw space"},
        {h + "s key bad\\q\n", "line 2: bad value"},
        {h + "s key cut\\x4\n", "line 2: bad value"},
        {h + "s key end\\\n", "line 2: bad value"},
        {h + "s key tab\there\n", "line 2: bad value"},
        {h + "i " + longKey + " 1\n", "line 2: bad key"},
        {h + "i a 1\ni a 2\n", "line 3: key appears twice"},
        {h + "i ok 1\n" + longLine + "\n", "line 3: line too long"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(parseSettings(c.text, error).has_value()) << c.text.substr(0, 60);
        // Only the start of the message is compared, leaving the parser free to add detail after
        // it.
        EXPECT_TRUE(error.starts_with(c.error)) << c.text.substr(0, 60) << " -> " << error;
    }
}

TEST(SettingsFormatTest, BoundsTheNumberOfSettings) {
    std::string text = kHeader;
    // The loop includes the limit itself, so it writes one setting too many. The keys all differ,
    // so the duplicate check cannot be what refuses them.
    for (std::size_t i = 0; i <= kMaxSettingCount; ++i) text += "i k" + std::to_string(i) + " 1\n";
    std::string error;
    EXPECT_FALSE(parseSettings(text, error).has_value());
    EXPECT_NE(error.find("too many settings"), std::string::npos) << error;
}

// Text of no bytes is the one input accepted without a header; a lone line break is refused above.
TEST(SettingsFormatTest, EmptyTextIsNoSettings) {
    std::string error;
    const auto parsed = parseSettings("", error);
    ASSERT_TRUE(parsed.has_value()) << error;
    EXPECT_TRUE(parsed->empty());
}

}  // namespace
}  // namespace rg
