/*
 * Decides which characters XML text may hold and converts code points to UTF-8. findXmlTextFault
 * walks the bytes from front to back, passing plain ASCII eight bytes at a time and decoding the
 * rest one sequence at a time. Each decoded code point is put to isXmlChar, and the first fault
 * ends the walk. appendUtf8 goes the other way, from code point to bytes, without checking its
 * input.
 */
#include "engine/plist/XmlText.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace rg::plist {

namespace {

std::string describeCodePoint(char32_t codePoint) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(codePoint));
    return buffer;
}

// Most of our text is plain ASCII, so check eight bytes at a time and only look at single bytes
// around anything above 0x7F or below 0x20.
bool isPlainAsciiWord(const char* bytes) {
    uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    constexpr uint64_t kHighBits = 0x8080808080808080ull;
    constexpr uint64_t kSpaces = 0x2020202020202020ull;
    // Taking 0x20 from a smaller byte borrows and sets its high bit: 0x1F becomes 0xFF. The borrow
    // may also mark the byte above, but only when a lower byte is already too small, so a zero
    // result is exact.
    const uint64_t belowSpace = (word - kSpaces) & ~word & kHighBits;
    return ((word & kHighBits) | belowSpace) == 0;
}

}  // namespace

bool isXmlChar(char32_t c) {
    if (c < 0x20) return c == '\t' || c == '\n' || c == '\r';
    if (c >= 0xD800 && c <= 0xDFFF) return false;
    return c != 0xFFFE && c != 0xFFFF && c <= 0x10FFFF;
}

// The lead byte tells the length and each later byte carries six bits: U+20AC becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string findXmlTextFault(std::string_view text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const size_t size = text.size();
    size_t i = 0;
    while (i < size) {
        if (i + 8 <= size && isPlainAsciiWord(text.data() + i)) {
            i += 8;
            continue;
        }
        // Tabs and line breaks also land here, as the word test refuses them; after one step the
        // word test is tried again.
        const unsigned char lead = bytes[i];
        char32_t codePoint;
        size_t length;
        if (lead < 0x80) {
            codePoint = lead;
            length = 1;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            // Leads C0 and C1 are refused because they could only begin overlong ASCII. C3 A9
            // gives 3, then 3 << 6 | 0x29 = 0xE9.
            codePoint = lead & 0x1F;
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            codePoint = lead & 0x0F;
            length = 3;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            codePoint = lead & 0x07;
            length = 4;
        } else {
            return "text is not valid UTF-8";
        }
        // Must come before the loop below, which would otherwise read past the end of a sequence
        // cut short.
        if (i + length > size) return "text is not valid UTF-8";
        for (size_t k = 1; k < length; ++k) {
            if ((bytes[i + k] & 0xC0) != 0x80) return "text is not valid UTF-8";
            codePoint = (codePoint << 6) | (bytes[i + k] & 0x3F);
        }
        // The lead alone cannot rule these out: E0 9F BF decodes to 0x7FF, which fits in two
        // bytes.
        const bool overlong = (length == 3 && codePoint < 0x800) || (length == 4 && codePoint < 0x10000);
        if (overlong || (codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF) {
            return "text is not valid UTF-8";
        }
        if (!isXmlChar(codePoint))
            return "character " + describeCodePoint(codePoint) + " is not allowed in XML";
        i += length;
    }
    return {};
}

}  // namespace rg::plist
