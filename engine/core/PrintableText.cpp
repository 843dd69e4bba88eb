/*
 * Turns untrusted bytes into text that can be shown on one line. printable walks the input once:
 * ASCII goes through appendAscii, and other bytes go through decodeAt, which either accepts a
 * whole UTF-8 sequence or reports length 0.
 */
#include "engine/core/PrintableText.h"

#include <cstdint>

namespace rg {

namespace {

constexpr char kHex[] = "0123456789abcdef";

// Writes exactly two digits, so value must be below 0x100: 0x1b gives "1b".
void appendHex(std::string& out, const char* prefix, std::uint32_t value) {
    out += prefix;
    out += kHex[(value >> 4) & 0xf];
    out += kHex[value & 0xf];
}

// One well-formed UTF-8 sequence: its length in bytes (0 when the bytes at `at` are none: overlong
// forms, surrogates and code points past U+10FFFF included) and the code point it encodes.
struct Sequence {
    std::size_t length = 0;
    std::uint32_t codePoint = 0;
};

Sequence decodeAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<std::uint8_t>(text[at]);
    Sequence s;
    std::uint32_t lowest = 0;
    // The lead byte sets the length and supplies the top bits. 0xc0 and 0xc1 are left out because
    // they could only start overlong forms. lowest is the smallest code point that needs this
    // length.
    if (lead >= 0xc2 && lead <= 0xdf) {
        s = {2, lead & 0x1fu};
        lowest = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        s = {3, lead & 0x0fu};
        lowest = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        s = {4, lead & 0x07u};
        lowest = 0x10000;
    } else {
        return {};
    }
    if (at + s.length > text.size()) return {};
    for (std::size_t i = 1; i < s.length; ++i) {
        const auto next = static_cast<std::uint8_t>(text[at + i]);
        if ((next & 0xc0) != 0x80) return {};
        // Each continuation byte adds six bits: e2 82 ac starts as 0x2, becomes 0x82, then 0x20ac,
        // the euro sign.
        s.codePoint = (s.codePoint << 6) | (next & 0x3fu);
    }
    const bool surrogate = s.codePoint >= 0xd800 && s.codePoint <= 0xdfff;
    // e0 80 80 decodes to 0, below 0x800, so it is refused as overlong; f4 90 80 80 gives
    // 0x110000, past the last code point.
    if (s.codePoint < lowest || surrogate || s.codePoint > 0x10ffff) return {};
    return s;
}

void appendAscii(std::string& out, char c) {
    switch (c) {
        case '\n':
            out += "\\n";
            return;
        case '\r':
            out += "\\r";
            return;
        case '\t':
            out += "\\t";
            return;
        default:
            if (c >= 0x20 && c < 0x7f) {
                out += c;
            } else {
                appendHex(out, "\\x", static_cast<std::uint8_t>(c));
            }
    }
}

}  // namespace

std::string printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        if (static_cast<std::uint8_t>(text[at]) < 0x80) {
            appendAscii(out, text[at++]);
            continue;
        }
        const Sequence s = decodeAt(text, at);
        if (s.length == 0) {
            // Skips a single byte, so a good character after a broken one survives: e2 41 becomes
            // "\xe2A".
            appendHex(out, "\\x", static_cast<std::uint8_t>(text[at++]));
        } else if (s.codePoint <= 0x9f) {
            // C1 controls such as U+009B, a one-character escape sequence on many terminals.
            appendHex(out, "\\u00", s.codePoint);
            at += s.length;
        } else {
            out.append(text.substr(at, s.length));
            at += s.length;
        }
    }
    return out;
}

}  // namespace rg
