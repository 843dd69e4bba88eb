/*
 * Walks a tree of Values depth first and appends its XML to a single string. writeTable, writeList
 * and writeValue call one another down the tree, and a false return passes straight back up, with
 * the reason left in m_fault. writeDocument puts the header and footer round that walk and drops
 * the half-built text on failure. writeFile builds the whole document before it saves, so an
 * unwritable tree leaves the file alone.
 */
#include "engine/plist/PlistWriter.h"

#include "engine/core/AtomicFileWriter.h"
#include "engine/core/PrintableText.h"
#include "engine/plist/PlistReader.h"
#include "engine/plist/XmlText.h"

namespace rg::plist {

namespace {

constexpr std::string_view kHeader =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
    "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n";
constexpr std::string_view kFooter = "</plist>\n";

// Each write returns false once the tree proved unwritable; fault() then says why.
class DocumentWriter {
  public:
    explicit DocumentWriter(std::string& out) : m_out(out) {}

    bool writeTable(const Table& table, int depth);
    const std::string& fault() const { return m_fault; }

  private:
    bool writeList(const List& list, int depth);
    bool writeValue(const Value& value, int depth);
    bool writeTextElement(std::string_view tag, std::string_view text, int depth);
    // Depth counts from 1: the root gets no tab, depth 3 gets two. A depth of 0 would wrap round
    // to a huge count.
    void indent(int depth) { m_out.append(static_cast<size_t>(depth - 1), '\t'); }
    bool enter(int depth);

    std::string& m_out;
    std::string m_fault;
};

// Both container writers call this before they write or descend. A container that holds itself
// goes one level deeper on each pass, so this limit is what ends the recursion; kMaxDepth itself
// is still accepted.
bool DocumentWriter::enter(int depth) {
    if (depth <= kMaxDepth) return true;
    m_fault = "nesting deeper than " + std::to_string(kMaxDepth) +
              " levels (or a table or list that contains itself)";
    return false;
}

bool DocumentWriter::writeTable(const Table& table, int depth) {
    if (!enter(depth)) return false;
    indent(depth);
    if (table.empty()) {
        m_out += "<dict/>\n";
        return true;
    }
    m_out += "<dict>\n";
    for (const auto& [key, value] : table) {
        // Key and value are siblings at the same depth, and a dict pairs them by order alone, so
        // the key goes first. A bad key stops the walk before its value is tried.
        if (!writeTextElement("key", key, depth + 1) || !writeValue(value, depth + 1)) return false;
    }
    indent(depth);
    m_out += "</dict>\n";
    return true;
}

bool DocumentWriter::writeList(const List& list, int depth) {
    if (!enter(depth)) return false;
    indent(depth);
    if (list.empty()) {
        m_out += "<array/>\n";
        return true;
    }
    m_out += "<array>\n";
    for (const Value& item : list) {
        if (!writeValue(item, depth + 1)) return false;
    }
    indent(depth);
    m_out += "</array>\n";
    return true;
}

// `depth` is the indentation level of the element, one more than its container's.
bool DocumentWriter::writeValue(const Value& value, int depth) {
    switch (value.kind()) {
        case Kind::Text:
            return writeTextElement("string", *value.text(), depth);
        case Kind::Integer:
            indent(depth);
            m_out += "<integer>";
            m_out += std::to_string(*value.integer());
            m_out += "</integer>\n";
            return true;
        case Kind::Boolean:
            indent(depth);
            m_out += *value.boolean() ? "<true/>\n" : "<false/>\n";
            return true;
        case Kind::Table:
            return writeTable(*value.table(), depth);
        case Kind::List:
            return writeList(*value.list(), depth);
    }
    return true;
}

bool DocumentWriter::writeTextElement(std::string_view tag, std::string_view text, int depth) {
    // The whole text is checked before any of the element is written; dict keys come through here
    // too.
    if (std::string fault = findXmlTextFault(text); !fault.empty()) {
        m_fault = "cannot write a <" + std::string(tag) + ">: " + fault;
        return false;
    }

    indent(depth);
    m_out += '<';
    m_out += tag;
    m_out += '>';
    // Copies the run up to each special character, then its escape: a<b gives a, the escape, then
    // b, where the search finds nothing more and the loop ends. Empty text skips the loop.
    while (!text.empty()) {
        const size_t special = text.find_first_of("&<>\r");
        m_out.append(text.substr(0, special));
        if (special == std::string_view::npos) break;
        switch (text[special]) {
            case '&':
                m_out += "&amp;";
                break;
            case '<':
                m_out += "&lt;";
                break;
            case '>':
                m_out += "&gt;";
                break;
            // Only a carriage return gets here, so a character added to the search set needs its
            // own case.
            default:
                m_out += "&#13;";
                break;
        }
        text.remove_prefix(special + 1);
    }
    m_out += "</";
    m_out += tag;
    m_out += ">\n";
    return true;
}

}  // namespace

std::optional<std::string> writeDocument(const Table& root, std::string& error) {
    std::string out;
    out.reserve(4096);
    out += kHeader;
    DocumentWriter writer(out);
    if (!writer.writeTable(root, 1)) {
        error = writer.fault();
        return std::nullopt;
    }
    out += kFooter;
    return out;
}

bool writeFile(const std::filesystem::path& path, const Table& root, std::string& error) {
    std::string fault;
    const std::optional<std::string> document = writeDocument(root, fault);
    if (!document) {
        error = "cannot save " + printable(path.string()) + ": " + fault;
        return false;
    }
    return writeFileAtomically(path, *document, error);
}

}  // namespace rg::plist
