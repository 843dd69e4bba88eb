#include "engine/plist/PlistReader.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>
#include <utility>

#include "engine/plist/XmlScanner.h"
#include "engine/plist/XmlText.h"

namespace rg::plist {

namespace {

// We read the text in one pass, building the tree as the scanner goes, rather than have an XML
// library build its own tree for us to walk: walking such a tree alone cost as much as parsing,
// and our documents use a small, fixed part of XML.

using Piece = XmlScanner::Piece;
using Token = XmlScanner::Token;

enum class Tag { Dict, Array, Key, String, Integer, True, False, Real, Date, Data, Unknown };

// One comparison per element: the length and first letter leave at most one candidate name.
Tag tagOf(std::string_view name) {
    switch (name.size()) {
        case 3:
            if (name == "key") return Tag::Key;
            break;
        case 4:
            if (name == "dict") return Tag::Dict;
            if (name == "true") return Tag::True;
            if (name == "real") return Tag::Real;
            if (name == "date") return Tag::Date;
            if (name == "data") return Tag::Data;
            break;
        case 5:
            if (name == "array") return Tag::Array;
            if (name == "false") return Tag::False;
            break;
        case 6:
            if (name == "string") return Tag::String;
            break;
        case 7:
            if (name == "integer") return Tag::Integer;
            break;
    }
    return Tag::Unknown;
}

constexpr std::string_view kXmlSpaces = " \t\n\r";

bool isXmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

int lineAt(std::string_view source, size_t offset) {
    const size_t end = std::min(offset, source.size());
    return 1 + static_cast<int>(std::count(source.begin(), source.begin() + end, '\n'));
}

std::string quoted(std::string_view text) {
    constexpr size_t kShown = 40;
    std::string shown(text.substr(0, kShown));
    if (text.size() > kShown) shown += "...";
    return "\"" + shown + "\"";
}

std::string element(std::string_view name) {
    return "<" + std::string(name) + ">";
}

// Builds the tree from the scanner's pieces, stopping at the first fault. Every failure records
// the byte offset it concerns so the message can name a line.
class Reader {
  public:
    explicit Reader(std::string_view source)
        : m_source(source), m_scanner(source), m_token(m_scanner.token()) {}

    ParseResult read();

  private:
    bool fail(size_t offset, std::string message);
    bool advance(XmlScanner::Blanks blanks = XmlScanner::Blanks::Keep);
    bool nextElement();
    bool nextTopLevelElement();
    bool strayText();

    bool readDocument(TablePtr& root);
    bool readTable(Table& out, int depth);
    bool readList(List& out, int depth);
    bool readValue(Value& out, int depth);
    bool readText(std::string& out);
    bool readInteger(int32_t& out);
    bool readEmpty();
    bool checkDepth(int depth);
    bool appendCharacterData(const Token& text, std::string& out);

    std::string_view m_source;
    XmlScanner m_scanner;
    const Token& m_token;      // the piece being looked at
    Tag m_tag = Tag::Unknown;  // which element the last start tag opened
    std::shared_ptr<TableArena> m_arena = std::make_shared<TableArena>();
    std::string m_key;      // reused for every key, so only new map entries allocate
    std::string m_scratch;  // reused for integer text
    std::string m_error;
    size_t m_errorOffset = 0;
    bool m_malformed = false;
};

ParseResult Reader::read() {
    TablePtr root;
    if (readDocument(root)) return {std::move(root), {}};
    // A document that is not well-formed XML is reported as such even when a fault in its content
    // comes earlier: fixing the content would not make it readable.
    while (!m_malformed && m_token.piece != Piece::End) advance(XmlScanner::Blanks::Skip);
    return {nullptr, "line " + std::to_string(lineAt(m_source, m_errorOffset)) + ": " + m_error};
}

bool Reader::fail(size_t offset, std::string message) {
    m_errorOffset = offset;
    m_error = std::move(message);
    return false;
}

bool Reader::advance(XmlScanner::Blanks blanks) {
    const Piece piece = m_scanner.next(blanks);
    if (piece == Piece::StartTag) m_tag = tagOf(m_token.text);
    if (piece != Piece::Malformed) return true;
    m_malformed = true;
    return fail(m_scanner.errorOffset(), "malformed XML: " + std::string(m_scanner.error()));
}

// Moves to the next tag among an element's children, failing on anything but whitespace between.
bool Reader::nextElement() {
    while (advance(XmlScanner::Blanks::Skip)) {
        if (m_token.piece != Piece::Text && m_token.piece != Piece::CData) return true;
        if (!m_token.blank) return strayText();
    }
    return false;
}

// Text around the root element is not part of the document, so it is passed over; a CDATA
// section there is not text the parser may drop, so it counts as stray.
bool Reader::nextTopLevelElement() {
    while (advance(XmlScanner::Blanks::Skip)) {
        if (m_token.piece == Piece::Text) continue;
        if (m_token.piece != Piece::CData) return true;
        if (!m_token.blank) return strayText();
    }
    return false;
}

// Points at the text itself rather than at the line end that usually precedes it.
bool Reader::strayText() {
    std::string_view text = m_token.text;
    const size_t lead = text.find_first_not_of(kXmlSpaces);
    text.remove_prefix(lead);
    text = text.substr(0, text.find_last_not_of(kXmlSpaces) + 1);
    return fail(m_token.offset + lead, "unexpected text " + quoted(text) + " between elements");
}

bool Reader::readDocument(TablePtr& root) {
    if (!nextTopLevelElement()) return false;
    if (m_token.piece == Piece::End) return fail(0, "not a property list: the document has no elements");
    if (m_token.text != "plist") {
        return fail(m_token.offset,
                    "not a property list: the root element is " + element(m_token.text) + ", not <plist>");
    }
    const size_t plistOffset = m_token.offset;

    if (!nextElement()) return false;
    if (m_token.piece == Piece::EndTag)
        return fail(plistOffset, "the property list is empty: it needs a <dict>");
    if (m_tag != Tag::Dict)
        return fail(m_token.offset, "the property list's root is " + element(m_token.text) + ", not <dict>");
    root = makeTable(m_arena);
    if (!readTable(*root, 1)) return false;

    if (!nextElement()) return false;
    if (m_token.piece == Piece::StartTag)
        return fail(m_token.offset, "unexpected " + element(m_token.text) + " after the root <dict>");
    if (!nextTopLevelElement()) return false;
    if (m_token.piece == Piece::StartTag)
        return fail(m_token.offset, "unexpected " + element(m_token.text) + " after the <plist> element");
    return true;
}

// On entry the current piece is the dict's start tag; on success it is the dict's end tag.
bool Reader::readTable(Table& out, int depth) {
    while (true) {
        if (!nextElement()) return false;
        if (m_token.piece == Piece::EndTag) return true;
        if (m_tag != Tag::Key)
            return fail(m_token.offset, element(m_token.text) + " in a dict has no <key> before it");
        const size_t keyOffset = m_token.offset;
        m_key.clear();
        if (!readText(m_key)) return false;

        if (!nextElement()) return false;
        if (m_token.piece == Piece::EndTag || m_tag == Tag::Key)
            return fail(keyOffset, "key " + quoted(m_key) + " has no value");

        // Our writer emits keys in order, so the hint makes the common case a single comparison.
        // A duplicate leaves the map as it was and points at the entry already there.
        const size_t sizeBefore = out.size();
        const Table::iterator slot = out.emplace_hint(out.end(), m_key, Value());
        if (out.size() == sizeBefore)
            return fail(keyOffset, "duplicate key " + quoted(m_key) + " in one dict");
        if (!readValue(slot->second, depth)) return false;
    }
}

bool Reader::readList(List& out, int depth) {
    while (true) {
        if (!nextElement()) return false;
        if (m_token.piece == Piece::EndTag) return true;
        if (m_tag == Tag::Key) return fail(m_token.offset, "<key> is only allowed in a dict");
        if (!readValue(out.emplace_back(), depth)) return false;
    }
}

// On entry the current piece is the value's start tag; `depth` is that of the container holding
// it. On success the current piece is the value's end tag.
bool Reader::readValue(Value& out, int depth) {
    switch (const Tag tag = m_tag) {
        case Tag::String: {
            std::string text;
            if (!readText(text)) return false;
            out = Value(std::move(text));
            return true;
        }
        case Tag::Integer: {
            int32_t integer = 0;
            if (!readInteger(integer)) return false;
            out = Value(integer);
            return true;
        }
        case Tag::True:
        case Tag::False:
            if (!readEmpty()) return false;
            out = Value(tag == Tag::True);
            return true;
        case Tag::Dict: {
            if (!checkDepth(depth)) return false;
            TablePtr table = makeTable(m_arena);
            if (!readTable(*table, depth + 1)) return false;
            out = Value(std::move(table));
            return true;
        }
        case Tag::Array: {
            if (!checkDepth(depth)) return false;
            ListPtr list = makeList();
            if (!readList(*list, depth + 1)) return false;
            out = Value(std::move(list));
            return true;
        }
        case Tag::Real:
        case Tag::Date:
        case Tag::Data:
            return fail(m_token.offset, element(m_token.text) + " values are not supported");
        case Tag::Key:
        case Tag::Unknown:
            break;
    }
    return fail(m_token.offset, "unknown element " + element(m_token.text));
}

// Checked before descending, so a hostile document cannot run the stack out.
bool Reader::checkDepth(int depth) {
    if (depth < kMaxDepth) return true;
    return fail(m_token.offset, "nesting deeper than " + std::to_string(kMaxDepth) + " levels");
}

// The text of a <string> or <key>: its character data and CDATA sections joined, exactly as written.
bool Reader::readText(std::string& out) {
    const std::string_view name = m_token.text;
    const size_t offset = m_token.offset;
    // Nearly all our text is plain ASCII, which is valid as it stands: only the rest is checked.
    bool needsCheck = false;
    while (advance()) {
        switch (m_token.piece) {
            case Piece::Text:
            case Piece::CData:
                if (m_token.plain) {
                    out += m_token.text;
                } else {
                    if (!appendCharacterData(m_token, out)) return false;
                    needsCheck = true;
                }
                break;
            case Piece::StartTag:
                return fail(m_token.offset,
                            "unexpected " + element(m_token.text) + " inside " + element(name));
            default: {
                // The end tag: the scanner ends no document while an element is open.
                std::string fault = needsCheck ? findXmlTextFault(out) : std::string();
                if (!fault.empty()) return fail(offset, std::move(fault));
                return true;
            }
        }
    }
    return false;
}

// Appends character data with line ends normalised to "\n", as XML requires; in text (not in a
// CDATA section) the predefined entities and numeric character references are replaced too.
bool Reader::appendCharacterData(const Token& text, std::string& out) {
    const bool references = text.piece == Piece::Text;
    const char* at = text.text.data();
    const char* const end = at + text.text.size();
    while (at < end) {
        const char* run = at;
        while (at < end && *at != '\r' && (*at != '&' || !references)) ++at;
        out.append(run, static_cast<size_t>(at - run));
        if (at == end) return true;
        if (*at == '\r') {
            out += '\n';
            ++at;
            if (at < end && *at == '\n') ++at;
            continue;
        }

        const char* amp = at;
        const void* found = std::memchr(amp, ';', static_cast<size_t>(end - amp));
        if (!found) return fail(text.offset, "'&' is not followed by an entity or character reference");
        const char* semicolon = static_cast<const char*>(found);
        const std::string_view name(amp + 1, static_cast<size_t>(semicolon - amp - 1));
        const std::string_view reference(amp, name.size() + 2);
        static constexpr std::pair<std::string_view, char> kEntities[] = {
            {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
        const auto entity = std::find_if(std::begin(kEntities), std::end(kEntities),
                                         [&](const auto& e) { return e.first == name; });
        if (entity != std::end(kEntities)) {
            out += entity->second;
        } else if (name.size() >= 2 && name[0] == '#') {
            const bool hex = name[1] == 'x';
            const std::string_view digits = name.substr(hex ? 2 : 1);
            uint32_t codePoint = 0;
            const auto [digitsEnd, status] =
                std::from_chars(digits.data(), digits.data() + digits.size(), codePoint, hex ? 16 : 10);
            const bool whole =
                status == std::errc() && digitsEnd == digits.data() + digits.size() && !digits.empty();
            if (!whole || !isXmlChar(codePoint)) {
                return fail(text.offset,
                            "character reference " + quoted(reference) + " is not an allowed character");
            }
            appendUtf8(out, codePoint);
        } else {
            return fail(text.offset, "unknown entity " + quoted(reference));
        }
        at = semicolon + 1;
    }
    return true;
}

bool Reader::readInteger(int32_t& out) {
    const size_t offset = m_token.offset;
    m_scratch.clear();
    if (!readText(m_scratch)) return false;
    std::string_view digits = m_scratch;
    while (!digits.empty() && isXmlSpace(digits.front())) digits.remove_prefix(1);
    while (!digits.empty() && isXmlSpace(digits.back())) digits.remove_suffix(1);
    if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-') digits.remove_prefix(1);

    int64_t wide = 0;
    const auto [end, status] = std::from_chars(digits.data(), digits.data() + digits.size(), wide);
    if (digits.empty() || end != digits.data() + digits.size() ||
        (status != std::errc() && status != std::errc::result_out_of_range)) {
        return fail(offset, "integer text " + quoted(m_scratch) + " is not a decimal integer");
    }
    if (status == std::errc::result_out_of_range || wide < std::numeric_limits<int32_t>::min() ||
        wide > std::numeric_limits<int32_t>::max()) {
        return fail(offset, "integer " + quoted(digits) + " does not fit in 32 bits");
    }
    out = static_cast<int32_t>(wide);
    return true;
}

// <true/> and <false/> may hold whitespace and comments, nothing else.
bool Reader::readEmpty() {
    const Token start = m_token;
    while (advance()) {
        if (m_token.piece == Piece::EndTag) return true;
        if (m_token.piece != Piece::Text || !m_token.blank)
            return fail(start.offset, element(start.text) + " must be empty");
    }
    return false;
}

}  // namespace

ParseResult parseDocument(std::string_view documentText) {
    return Reader(documentText).read();
}

}  // namespace rg::plist
