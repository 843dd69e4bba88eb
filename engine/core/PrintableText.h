// PrintableText: text from outside the game (a save, a script, a command line) made safe to quote
// in a log line, on the terminal or on screen.
#pragma once

#include <string>
#include <string_view>

namespace rg {

// The text with every control character written as a visible escape: "\n", "\r", "\t", "\xHH"
// for the other C0 bytes and DEL, "\u0080".."\u009f" for the C1 controls, and "\xHH" for each
// byte that is not part of well-formed UTF-8. Everything else, other languages' letters
// included, stays as it is, and so does '\': quoting a message twice changes nothing more.
std::string printable(std::string_view text);

}  // namespace rg
