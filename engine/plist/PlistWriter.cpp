#include "engine/plist/PlistWriter.h"

#include "engine/core/AtomicFileWriter.h"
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

class DocumentWriter {
  public:
    explicit DocumentWriter(std::string& out) : m_out(out) {}

    void writeTable(const Table& table, int depth);

  private:
    void writeList(const List& list, int depth);
    void writeValue(const Value& value, int depth);
    void writeTextElement(std::string_view tag, std::string_view text, int depth);
    void indent(int depth) { m_out.append(static_cast<size_t>(depth - 1), '\t'); }
    void enter(int depth);

    std::string& m_out;
};

void DocumentWriter::enter(int depth) {
    if (depth > kMaxDepth) {
        throw WriteError("nesting deeper than " + std::to_string(kMaxDepth) +
                         " levels (or a table or list that contains itself)");
    }
}

void DocumentWriter::writeTable(const Table& table, int depth) {
    enter(depth);
    indent(depth);
    if (table.empty()) {
        m_out += "<dict/>\n";
        return;
    }
    m_out += "<dict>\n";
    for (const auto& [key, value] : table) {
        writeTextElement("key", key, depth + 1);
        writeValue(value, depth + 1);
    }
    indent(depth);
    m_out += "</dict>\n";
}

void DocumentWriter::writeList(const List& list, int depth) {
    enter(depth);
    indent(depth);
    if (list.empty()) {
        m_out += "<array/>\n";
        return;
    }
    m_out += "<array>\n";
    for (const Value& item : list) writeValue(item, depth + 1);
    indent(depth);
    m_out += "</array>\n";
}

// `depth` is the indentation level of the element, one more than its container's.
void DocumentWriter::writeValue(const Value& value, int depth) {
    switch (value.kind()) {
        case Kind::Text:
            writeTextElement("string", *value.text(), depth);
            return;
        case Kind::Integer:
            indent(depth);
            m_out += "<integer>";
            m_out += std::to_string(*value.integer());
            m_out += "</integer>\n";
            return;
        case Kind::Boolean:
            indent(depth);
            m_out += *value.boolean() ? "<true/>\n" : "<false/>\n";
            return;
        case Kind::Table:
            writeTable(*value.table(), depth);
            return;
        case Kind::List:
            writeList(*value.list(), depth);
            return;
    }
}

void DocumentWriter::writeTextElement(std::string_view tag, std::string_view text, int depth) {
    std::string fault = findXmlTextFault(text);
    if (!fault.empty()) throw WriteError("cannot write a <" + std::string(tag) + ">: " + fault);

    indent(depth);
    m_out += '<';
    m_out += tag;
    m_out += '>';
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
            default:
                m_out += "&#13;";
                break;
        }
        text.remove_prefix(special + 1);
    }
    m_out += "</";
    m_out += tag;
    m_out += ">\n";
}

}  // namespace

std::string writeDocument(const Table& root) {
    std::string out;
    out.reserve(4096);
    out += kHeader;
    DocumentWriter(out).writeTable(root, 1);
    out += kFooter;
    return out;
}

bool writeFile(const std::filesystem::path& path, const Table& root, std::string* error) {
    std::string document;
    try {
        document = writeDocument(root);
    } catch (const WriteError& fault) {
        if (error) *error = "cannot save " + path.string() + ": " + fault.what();
        return false;
    }
    return writeFileAtomically(path, document, error);
}

}  // namespace rg::plist
