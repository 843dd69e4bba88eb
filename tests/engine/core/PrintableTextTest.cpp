// Outside text quoted in messages: control characters become visible escapes, the rest stays.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/PrintableText.h"

namespace rg {
namespace {

TEST(PrintableText, EscapesEveryControlCharacterAndKeepsTheRest) {
    struct Case {
        const char* what;
        std::string text;
        std::string shown;
    };
    // The row with NUL passes its length of 6, since a string built from the bare literal would
    // end at the NUL.
    const Case cases[] = {
        {"plain words and punctuation", "tap \"Canvas/Play\" at 3.5 # ok", "tap \"Canvas/Play\" at 3.5 # ok"},
        {"letters of other languages", "Coup\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\xA6\x96",
         "Coup\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\xA6\x96"},
        {"a terminal title change", "\x1B]0;owned\x07", "\\x1b]0;owned\\x07"},
        {"a screen clear", "\x1B[2J\x1B[H", "\\x1b[2J\\x1b[H"},
        {"a forged log line", "bad\r\n[12:00:00.000] [info] all fine",
         "bad\\r\\n[12:00:00.000] [info] all fine"},
        {"tab, NUL and DEL", std::string("a\tb\0c\x7F", 6), "a\\tb\\x00c\\x7f"},
        // In octal, since a hex escape would swallow the "2" that follows.
        {"the one-character escape U+009B", "\302\2332J", "\\u009b2J"},
        {"a stray continuation byte", "\2332J", "\\x9b2J"},
        {"a byte that never starts UTF-8", "a\xFF", "a\\xff"},
        {"a sequence cut short", "\xE6\x97", "\\xe6\\x97"},
        {"an overlong slash", "\xC0\xAF", "\\xc0\\xaf"},
        {"a surrogate", "\xED\xA0\x80", "\\xed\\xa0\\x80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(printable(c.text), c.shown);
        // Holds because a backslash is left as it is. Were it escaped too, each pass would double
        // it.
        EXPECT_EQ(printable(printable(c.text)), c.shown) << "quoting twice changes nothing more";
    }
}

}  // namespace
}  // namespace rg
