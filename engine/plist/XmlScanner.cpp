#include "engine/plist/XmlScanner.h"

#include <array>
#include <cstring>

namespace rg::plist {

namespace {

// Character classes, looked up once per byte: text is most of a document, and a table beats a
// chain of comparisons for each of its bytes.
enum : unsigned char { kSpace = 1, kPlain = 2, kNameStart = 4, kName = 8, kMarkup = 16 };

constexpr std::array<unsigned char, 256> kClasses = [] {
    std::array<unsigned char, 256> classes{};
    for (int c = 0x20; c < 0x7F; ++c) classes[c] |= kPlain;
    classes['&'] &= ~kPlain;
    classes['<'] = kMarkup;
    for (unsigned char c : {' ', '\t', '\n', '\r'}) classes[c] |= kSpace;
    for (int c = 'a'; c <= 'z'; ++c) classes[c] |= kNameStart | kName;
    for (int c = 'A'; c <= 'Z'; ++c) classes[c] |= kNameStart | kName;
    for (int c = 0x80; c < 0x100; ++c) classes[c] |= kNameStart | kName;
    for (unsigned char c : {'_', ':'}) classes[c] |= kNameStart | kName;
    for (int c = '0'; c <= '9'; ++c) classes[c] |= kName;
    for (unsigned char c : {'-', '.'}) classes[c] |= kName;
    return classes;
}();

bool is(char c, unsigned char classes) {
    return (kClasses[static_cast<unsigned char>(c)] & classes) != 0;
}

bool startsWith(const char* at, const char* end, std::string_view prefix) {
    return static_cast<size_t>(end - at) >= prefix.size() &&
           std::memcmp(at, prefix.data(), prefix.size()) == 0;
}

// Sets a Text or CData token's blank and plain flags from its characters.
void classify(XmlScanner::Token& token) {
    unsigned char common = kSpace | kPlain;
    for (char c : token.text) common &= kClasses[static_cast<unsigned char>(c)];
    token.blank = (common & kSpace) != 0;
    token.plain = (common & kPlain) != 0;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kCDataOpen = "<![CDATA[";
constexpr std::string_view kDoctypeOpen = "<!DOCTYPE";

}  // namespace

XmlScanner::XmlScanner(std::string_view document)
    : m_begin(document.data()), m_at(document.data()), m_end(document.data() + document.size()) {
    if (document.starts_with(kByteOrderMark)) m_at += kByteOrderMark.size();
    // XML cannot hold a NUL anywhere, not even in a comment, and text that has one is not an XML
    // document at all: it is refused before anything else is looked at.
    if (const void* nul = std::memchr(m_at, '\0', static_cast<size_t>(m_end - m_at)))
        malformed(static_cast<const char*>(nul), "NUL character in the document");
}

XmlScanner::Piece XmlScanner::next(Blanks blanks) {
    if (!m_error.empty()) return Piece::Malformed;
    if (m_closePending) {
        m_closePending = false;
        const std::string_view name = m_open.back();
        m_open.pop_back();
        return set(Piece::EndTag, name, m_at);
    }
    while (m_at != m_end) {
        if (*m_at != '<') {
            if (text(blanks)) return Piece::Text;
            continue;
        }
        if (markup()) return m_token.piece;
    }
    if (!m_open.empty()) return malformed(m_end, "Start-end tags mismatch");
    return set(Piece::End, {}, m_end);
}

XmlScanner::Piece XmlScanner::set(Piece piece, std::string_view text, const char* at) {
    m_token.piece = piece;
    m_token.text = text;
    m_token.offset = offsetOf(at);
    return piece;
}

// Returns false when the text was blank and blanks are skipped. One pass finds the end of the text
// and classifies it.
bool XmlScanner::text(Blanks blanks) {
    const char* start = m_at;
    const char* at = m_at;
    unsigned char common = kSpace | kPlain;
    for (; at < m_end; ++at) {
        const unsigned char classes = kClasses[static_cast<unsigned char>(*at)];
        if (classes & kMarkup) break;
        common &= classes;
    }
    m_at = at;
    m_token.blank = (common & kSpace) != 0;
    if (m_token.blank && blanks == Blanks::Skip) return false;
    m_token.plain = (common & kPlain) != 0;
    set(Piece::Text, std::string_view(start, static_cast<size_t>(at - start)), start);
    return true;
}

// m_at is at a '<'. Returns false when the construct is one the reader never sees (a comment, a
// processing instruction, the DOCTYPE) and has been skipped.
bool XmlScanner::markup() {
    const char* at = m_at;
    const char kind = at + 1 < m_end ? at[1] : '\0';
    if (kind == '/') {
        endTag();
        return true;
    }
    if (kind == '?') {
        m_at += 2;
        if (m_at < m_end && is(*m_at, kNameStart) && skipPast("?>")) return false;
        malformed(at, "Error parsing document declaration/processing instruction");
        return true;
    }
    if (kind == '!') {
        if (startsWith(at, m_end, "<!--")) {
            m_at += 4;
            if (skipPast("-->")) return false;
            malformed(at, "Error parsing comment");
            return true;
        }
        if (startsWith(at, m_end, kCDataOpen)) {
            const char* contents = at + kCDataOpen.size();
            m_at = contents;
            if (!skipPast("]]>")) {
                malformed(at, "Error parsing CDATA section");
                return true;
            }
            set(Piece::CData, std::string_view(contents, static_cast<size_t>(m_at - 3 - contents)), contents);
            classify(m_token);
            return true;
        }
        if (startsWith(at, m_end, kDoctypeOpen) && m_open.empty()) {
            m_at += kDoctypeOpen.size();
            if (skipDoctype()) return false;
            malformed(at, "Error parsing document type declaration");
            return true;
        }
        const char third = at + 2 < m_end ? at[2] : '\0';
        malformed(at, third == '-'   ? "Error parsing comment"
                      : third == '[' ? "Error parsing CDATA section"
                      : third == 'D' ? "Error parsing document type declaration"
                                     : "Could not determine tag type");
        return true;
    }
    if (is(kind, kNameStart)) {
        startTag();
    } else {
        malformed(at, "Could not determine tag type");
    }
    return true;
}

XmlScanner::Piece XmlScanner::startTag() {
    const char* tag = m_at;
    const char* at = tag + 1;
    while (at < m_end && is(*at, kName)) ++at;
    const std::string_view name(tag + 1, static_cast<size_t>(at - tag - 1));
    while (true) {
        if (at == m_end) return malformed(at, "Error parsing start element tag");
        if (*at == '>') {
            ++at;
            break;
        }
        if (*at == '/') {
            if (at + 1 == m_end || at[1] != '>') return malformed(at, "Error parsing start element tag");
            at += 2;
            m_closePending = true;
            break;
        }
        if (!is(*at, kSpace)) return malformed(at, "Error parsing start element tag");
        while (at < m_end && is(*at, kSpace)) ++at;
        if (at == m_end || !is(*at, kNameStart)) continue;

        // An attribute. Its value is not needed, only its end.
        while (at < m_end && is(*at, kName)) ++at;
        while (at < m_end && is(*at, kSpace)) ++at;
        if (at == m_end || *at != '=') return malformed(at, "Error parsing element attribute");
        ++at;
        while (at < m_end && is(*at, kSpace)) ++at;
        if (at == m_end || (*at != '"' && *at != '\''))
            return malformed(at, "Error parsing element attribute");
        const void* close = std::memchr(at + 1, *at, static_cast<size_t>(m_end - at - 1));
        if (!close) return malformed(at, "Error parsing element attribute");
        at = static_cast<const char*>(close) + 1;
        if (at < m_end && !is(*at, kSpace) && *at != '/' && *at != '>')
            return malformed(at, "Error parsing element attribute");
    }
    m_open.push_back(name);
    m_at = at;
    return set(Piece::StartTag, name, tag);
}

// The only name that may close here is the innermost open one, so it is compared whole rather than
// scanned for byte by byte.
XmlScanner::Piece XmlScanner::endTag() {
    const char* tag = m_at;
    const char* at = tag + 2;
    if (m_open.empty()) return malformed(tag, "Start-end tags mismatch");
    const std::string_view name = m_open.back();
    if (static_cast<size_t>(m_end - at) < name.size() || std::memcmp(at, name.data(), name.size()) != 0)
        return malformed(tag, "Start-end tags mismatch");
    at += name.size();
    if (at < m_end && is(*at, kName)) return malformed(tag, "Start-end tags mismatch");
    while (at < m_end && is(*at, kSpace)) ++at;
    if (at == m_end || *at != '>') return malformed(at, "Error parsing end element tag");
    m_open.pop_back();
    m_at = at + 1;
    return set(Piece::EndTag, name, tag);
}

XmlScanner::Piece XmlScanner::malformed(const char* at, std::string_view error) {
    m_error = error;
    m_errorOffset = offsetOf(at);
    m_at = m_end;
    return set(Piece::Malformed, {}, at);
}

// Moves past the next occurrence of `terminator`; false when there is none.
bool XmlScanner::skipPast(std::string_view terminator) {
    const std::string_view rest(m_at, static_cast<size_t>(m_end - m_at));
    const size_t found = rest.find(terminator);
    if (found == std::string_view::npos) return false;
    m_at += found + terminator.size();
    return true;
}

// The DOCTYPE's declarations are not needed, only its end: the '>' that is not inside quotes, a
// comment, a processing instruction, a nested declaration or the internal subset's brackets.
bool XmlScanner::skipDoctype() {
    int brackets = 0;
    int declarations = 0;
    while (m_at < m_end) {
        const char c = *m_at;
        if (c == '"' || c == '\'') {
            const void* close = std::memchr(m_at + 1, c, static_cast<size_t>(m_end - m_at - 1));
            if (!close) return false;
            m_at = static_cast<const char*>(close) + 1;
            continue;
        }
        if (startsWith(m_at, m_end, "<!--")) {
            m_at += 4;
            if (!skipPast("-->")) return false;
            continue;
        }
        if (startsWith(m_at, m_end, "<?")) {
            m_at += 2;
            if (!skipPast("?>")) return false;
            continue;
        }
        ++m_at;
        if (c == '[') {
            ++brackets;
        } else if (c == ']') {
            --brackets;
        } else if (c == '<') {
            if (m_at == m_end || *m_at != '!') return false;
            ++declarations;
        } else if (c == '>') {
            if (declarations > 0) {
                --declarations;
            } else if (brackets <= 0) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace rg::plist
