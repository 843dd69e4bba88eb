#include "engine/plist/PlistReader.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>

#include <pugixml.hpp>

#include "engine/plist/TableAllocator.h"
#include "engine/plist/XmlText.h"

namespace rg::plist {

namespace {

// pugixml parses in place and iteratively, so even absurd nesting costs it no stack; we keep its
// work to the minimum (no attribute handling, no entity decoding) and decode references ourselves,
// because pugixml passes unknown entities through as text and cuts a string short at &#0;.
constexpr unsigned kParseFlags = pugi::parse_eol | pugi::parse_cdata | pugi::parse_ws_pcdata_single;

constexpr std::string_view kXmlSpaces = " \t\n\r";

bool isXmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isBlank(const char* text) {
    for (; *text; ++text) {
        if (!isXmlSpace(*text)) return false;
    }
    return true;
}

// Element names are short; an inline compare beats a call to strcmp for each of them.
bool sameName(const char* name, const char* expected) {
    for (; *expected; ++name, ++expected) {
        if (*name != *expected) return false;
    }
    return *name == '\0';
}

bool named(pugi::xml_node node, const char* name) {
    return sameName(node.name(), name);
}

// Length of the leading run of printable ASCII other than '&': text that needs neither decoding
// nor checking.
size_t plainPrefixLength(const char* text) {
    const char* at = text;
    while (static_cast<unsigned char>(*at - 0x20) < 0x5F && *at != '&') ++at;
    return static_cast<size_t>(at - text);
}

// Lines are counted in the original text: parsing in place rewrites the buffer's copy.
int lineAt(std::string_view source, ptrdiff_t offset) {
    const size_t end = std::min(static_cast<size_t>(std::max<ptrdiff_t>(offset, 0)), source.size());
    return 1 + static_cast<int>(std::count(source.begin(), source.begin() + end, '\n'));
}

std::string quoted(std::string_view text) {
    constexpr size_t kShown = 40;
    std::string shown(text.substr(0, kShown));
    if (text.size() > kShown) shown += "...";
    return "\"" + shown + "\"";
}

// Turns a pugixml tree into Values, stopping at the first fault. Every failure records the byte
// offset it concerns so the message can name a line of the original text.
class Converter {
  public:
    explicit Converter(std::string_view source) : m_source(source) {}

    TablePtr convertDocument(const pugi::xml_document& document);
    std::string error() const {
        return "line " + std::to_string(lineAt(m_source, m_errorOffset)) + ": " + m_error;
    }

  private:
    bool fail(pugi::xml_node at, std::string message);
    bool fail(ptrdiff_t offset, std::string message);

    bool readTable(pugi::xml_node dict, Table& out, int depth);
    bool readList(pugi::xml_node array, List& out, int depth);
    bool readValue(pugi::xml_node element, Value& out, int depth);
    bool readText(pugi::xml_node element, std::string& out);
    bool readInteger(pugi::xml_node element, int32_t& out);
    bool readEmpty(pugi::xml_node element);
    bool checkDepth(pugi::xml_node container, int depth);
    bool unsupported(pugi::xml_node element);
    bool appendDecoded(pugi::xml_node from, std::string& out);
    bool nextElement(pugi::xml_node& node);

    std::string_view m_source;
    // Every table of the document keeps its entries here: one heap trip per block, not per entry.
    std::shared_ptr<TableArena> m_arena = std::make_shared<TableArena>();
    std::string m_error;
    ptrdiff_t m_errorOffset = 0;
};

bool Converter::fail(ptrdiff_t offset, std::string message) {
    m_errorOffset = offset;
    m_error = std::move(message);
    return false;
}

bool Converter::fail(pugi::xml_node at, std::string message) {
    return fail(at.offset_debug(), std::move(message));
}

// Moves to the next element among siblings, failing on stray text. Blank text survives parsing
// only as the sole child of an element, so it is skipped here.
bool Converter::nextElement(pugi::xml_node& node) {
    for (; node; node = node.next_sibling()) {
        if (node.type() == pugi::node_element) return true;
        if (isBlank(node.value())) continue;
        // Point at the text itself rather than at the line end that usually precedes it.
        std::string_view text = node.value();
        text.remove_prefix(std::min(text.find_first_not_of(kXmlSpaces), text.size()));
        text = text.substr(0, text.find_last_not_of(kXmlSpaces) + 1);
        const size_t start =
            std::min(static_cast<size_t>(std::max<ptrdiff_t>(node.offset_debug(), 0)), m_source.size());
        const size_t at = m_source.find_first_not_of(kXmlSpaces, start);
        return fail(static_cast<ptrdiff_t>(at == std::string_view::npos ? start : at),
                    "unexpected text " + quoted(text) + " between elements");
    }
    return true;
}

TablePtr Converter::convertDocument(const pugi::xml_document& document) {
    pugi::xml_node plist = document.first_child();
    if (!nextElement(plist)) return nullptr;
    if (!plist) {
        fail(0, "not a property list: the document has no elements");
        return nullptr;
    }
    if (!named(plist, "plist")) {
        fail(plist,
             std::string("not a property list: the root element is <") + plist.name() + ">, not <plist>");
        return nullptr;
    }
    pugi::xml_node extra = plist.next_sibling();
    if (!nextElement(extra)) return nullptr;
    if (extra) {
        fail(extra, std::string("unexpected <") + extra.name() + "> after the <plist> element");
        return nullptr;
    }

    pugi::xml_node root = plist.first_child();
    if (!nextElement(root)) return nullptr;
    if (!root) {
        fail(plist, "the property list is empty: it needs a <dict>");
        return nullptr;
    }
    if (!named(root, "dict")) {
        fail(root, std::string("the property list's root is <") + root.name() + ">, not <dict>");
        return nullptr;
    }
    extra = root.next_sibling();
    if (!nextElement(extra)) return nullptr;
    if (extra) {
        fail(extra, std::string("unexpected <") + extra.name() + "> after the root <dict>");
        return nullptr;
    }

    TablePtr table = makeTable(m_arena);
    if (!readTable(root, *table, 1)) return nullptr;
    return table;
}

bool Converter::readTable(pugi::xml_node dict, Table& out, int depth) {
    std::string key;
    for (pugi::xml_node node = dict.first_child();; node = node.next_sibling()) {
        if (!nextElement(node)) return false;
        if (!node) return true;
        if (!named(node, "key")) {
            return fail(node, std::string("<") + node.name() + "> in a dict has no <key> before it");
        }
        key.clear();
        if (!readText(node, key)) return false;

        pugi::xml_node valueNode = node.next_sibling();
        if (!nextElement(valueNode)) return false;
        if (!valueNode || named(valueNode, "key")) return fail(node, "key " + quoted(key) + " has no value");

        // Our writer emits keys in order, so the hint makes the common case a single comparison.
        // A duplicate leaves the map as it was and points at the entry already there.
        const size_t sizeBefore = out.size();
        const Table::iterator slot = out.emplace_hint(out.end(), std::move(key), Value());
        if (out.size() == sizeBefore)
            return fail(node, "duplicate key " + quoted(slot->first) + " in one dict");
        if (!readValue(valueNode, slot->second, depth)) return false;
        node = valueNode;
    }
}

bool Converter::readList(pugi::xml_node array, List& out, int depth) {
    size_t count = 0;
    for (pugi::xml_node node = array.first_child(); node; node = node.next_sibling()) ++count;
    out.reserve(count);
    for (pugi::xml_node node = array.first_child();; node = node.next_sibling()) {
        if (!nextElement(node)) return false;
        if (!node) return true;
        if (named(node, "key")) return fail(node, "<key> is only allowed in a dict");
        if (!readValue(node, out.emplace_back(), depth)) return false;
    }
}

// `depth` is that of the container holding this element.
bool Converter::readValue(pugi::xml_node element, Value& out, int depth) {
    const char* name = element.name();
    switch (name[0]) {
        case 's':
            if (sameName(name, "string")) {
                std::string text;
                if (!readText(element, text)) return false;
                out = Value(std::move(text));
                return true;
            }
            break;
        case 'i':
            if (sameName(name, "integer")) {
                int32_t integer = 0;
                if (!readInteger(element, integer)) return false;
                out = Value(integer);
                return true;
            }
            break;
        case 't':
        case 'f':
            if (sameName(name, "true") || sameName(name, "false")) {
                if (!readEmpty(element)) return false;
                out = Value(name[0] == 't');
                return true;
            }
            break;
        case 'd':
            if (sameName(name, "dict")) {
                if (!checkDepth(element, depth)) return false;
                TablePtr table = makeTable(m_arena);
                if (!readTable(element, *table, depth + 1)) return false;
                out = Value(std::move(table));
                return true;
            }
            if (sameName(name, "date") || sameName(name, "data")) return unsupported(element);
            break;
        case 'a':
            if (sameName(name, "array")) {
                if (!checkDepth(element, depth)) return false;
                ListPtr list = makeList();
                if (!readList(element, *list, depth + 1)) return false;
                out = Value(std::move(list));
                return true;
            }
            break;
        case 'r':
            if (sameName(name, "real")) return unsupported(element);
            break;
    }
    return fail(element, std::string("unknown element <") + name + ">");
}

// Checked before descending, so a hostile document cannot run the stack out.
bool Converter::checkDepth(pugi::xml_node container, int depth) {
    if (depth < kMaxDepth) return true;
    return fail(container, "nesting deeper than " + std::to_string(kMaxDepth) + " levels");
}

bool Converter::unsupported(pugi::xml_node element) {
    return fail(element, std::string("<") + element.name() + "> values are not supported");
}

// The text of a <string> or <key>: its character data and CDATA sections joined, exactly as written.
bool Converter::readText(pugi::xml_node element, std::string& out) {
    pugi::xml_node part = element.first_child();
    if (!part) return true;
    // Nearly all our text is one run of plain ASCII: copy it in a single pass, nothing to check.
    if (part.type() == pugi::node_pcdata && !part.next_sibling()) {
        const char* text = part.value();
        const size_t plain = plainPrefixLength(text);
        if (text[plain] == '\0') {
            out.append(text, plain);
            return true;
        }
    }
    for (; part; part = part.next_sibling()) {
        if (part.type() == pugi::node_element) {
            return fail(part,
                        std::string("unexpected <") + part.name() + "> inside <" + element.name() + ">");
        }
        if (part.type() == pugi::node_cdata) {
            out += part.value();
        } else if (!appendDecoded(part, out)) {
            return false;
        }
    }
    std::string fault = findXmlTextFault(out);
    if (!fault.empty()) return fail(element, std::move(fault));
    return true;
}

// Appends character data, replacing the predefined entities and numeric character references.
bool Converter::appendDecoded(pugi::xml_node from, std::string& out) {
    const char* text = from.value();
    while (true) {
        const size_t plain = std::strcspn(text, "&");
        out.append(text, plain);
        if (text[plain] == '\0') return true;
        const char* amp = text + plain;
        const char* semicolon = std::strchr(amp, ';');
        if (!semicolon) return fail(from, "'&' is not followed by an entity or character reference");
        const std::string_view name(amp + 1, static_cast<size_t>(semicolon - amp - 1));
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
            const auto [end, status] =
                std::from_chars(digits.data(), digits.data() + digits.size(), codePoint, hex ? 16 : 10);
            const bool whole =
                status == std::errc() && end == digits.data() + digits.size() && !digits.empty();
            if (!whole || !isXmlChar(codePoint)) {
                return fail(from, "character reference " + quoted(std::string_view(amp, name.size() + 2)) +
                                      " is not an allowed character");
            }
            appendUtf8(out, codePoint);
        } else {
            return fail(from, "unknown entity " + quoted(std::string_view(amp, name.size() + 2)));
        }
        text = semicolon + 1;
    }
}

bool Converter::readInteger(pugi::xml_node element, int32_t& out) {
    std::string text;
    if (!readText(element, text)) return false;
    std::string_view digits = text;
    while (!digits.empty() && isXmlSpace(digits.front())) digits.remove_prefix(1);
    while (!digits.empty() && isXmlSpace(digits.back())) digits.remove_suffix(1);
    if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-') digits.remove_prefix(1);

    int64_t wide = 0;
    const auto [end, status] = std::from_chars(digits.data(), digits.data() + digits.size(), wide);
    if (digits.empty() || end != digits.data() + digits.size() ||
        (status != std::errc() && status != std::errc::result_out_of_range)) {
        return fail(element, "integer text " + quoted(text) + " is not a decimal integer");
    }
    if (status == std::errc::result_out_of_range || wide < std::numeric_limits<int32_t>::min() ||
        wide > std::numeric_limits<int32_t>::max()) {
        return fail(element, "integer " + quoted(digits) + " does not fit in 32 bits");
    }
    out = static_cast<int32_t>(wide);
    return true;
}

bool Converter::readEmpty(pugi::xml_node element) {
    for (pugi::xml_node part = element.first_child(); part; part = part.next_sibling()) {
        if (part.type() != pugi::node_pcdata || !isBlank(part.value())) {
            return fail(element, std::string("<") + element.name() + "> must be empty");
        }
    }
    return true;
}

}  // namespace

TablePtr parseDocument(std::string_view documentText, std::string& error) {
    // pugixml wants a writable buffer it can cut up in place; this copy is the only one we make.
    auto buffer = std::make_unique_for_overwrite<char[]>(documentText.size() + 1);
    std::memcpy(buffer.get(), documentText.data(), documentText.size());
    buffer[documentText.size()] = '\0';

    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer_inplace(buffer.get(), documentText.size(), kParseFlags, pugi::encoding_utf8);
    if (parsed.status == pugi::status_no_document_element) {
        error = "line 1: not a property list: the document has no elements";
        return nullptr;
    }
    if (!parsed) {
        error = "line " + std::to_string(lineAt(documentText, parsed.offset)) +
                ": malformed XML: " + parsed.description();
        return nullptr;
    }
    Converter converter(documentText);
    TablePtr root = converter.convertDocument(document);
    if (!root) error = converter.error();
    return root;
}

}  // namespace rg::plist
