// XmlText: the character rules shared by the property-list reader and writer.
#pragma once

#include <string>
#include <string_view>

namespace rg::plist {

// Checks that text can stand in an XML 1.0 document: well-formed UTF-8 (no overlong forms,
// surrogates or code points past U+10FFFF) and no control characters other than tab, line feed
// and carriage return. Returns an empty string when it can, else what is wrong with it.
std::string findXmlTextFault(std::string_view text);

// Whether a code point may appear in an XML 1.0 document, written literally or as a reference.
bool isXmlChar(char32_t codePoint);

// Appends the UTF-8 form of a code point that isXmlChar accepts.
void appendUtf8(std::string& out, char32_t codePoint);

}  // namespace rg::plist
