/*
 * Turns untyped property-list values into C++ values, or into a DataLoadError that tells where the
 * fault lies. Required reads go through required(), which settles presence and kind, so its
 * callers dereference the typed pointer at once. Optional reads test presence first and then use
 * the required read. Readers made for nested tables keep the file name and lengthen the record's
 * place, so a fault deep in the data can still be traced from the top.
 */
#include "game/data/RecordReader.h"

#include "game/data/DataLoadError.h"
#include "game/data/HashTableDB.h"
#include "game/data/TextNumber.h"

namespace rg {

namespace {

constexpr std::string_view kAnInteger = "an integer";
constexpr std::string_view kIntegerText = "a whole number as text";
constexpr std::string_view kDecimalText = "a decimal number as text";

// Text is quoted with its content because a number text that does not parse already has the right
// kind, and just its content shows what is wrong. For the other kinds the kind itself is the news.
std::string describeFound(const plist::Value& value) {
    switch (value.kind()) {
        case plist::Kind::Text:
            return "text \"" + *value.text() + "\"";
        case plist::Kind::Integer:
            return "an integer";
        case plist::Kind::Boolean:
            return "a boolean";
        case plist::Kind::Table:
            return "a table";
        case plist::Kind::List:
            return "a list";
    }
    // Reached by a kind outside the cases above; without it the function could end with no value
    // returned.
    return "an unknown value";
}

std::string expectedButFound(std::string_view expected, const plist::Value& value) {
    return "expected " + std::string(expected) + ", found " + describeFound(value);
}

}  // namespace

// A null table is replaced by an empty one, so the reads below dereference m_table without a
// check, and a required key is then reported as missing.
RecordReader::RecordReader(plist::TablePtr table, std::string file, std::string record)
    : m_table(table ? std::move(table) : plist::makeTable()),
      m_file(std::move(file)),
      m_record(std::move(record)) {}

// An empty record name adds no leading slash: "" with "Weapons" gives "Weapons", and that with
// "allWeapons[3]" gives "Weapons/allWeapons[3]".
RecordReader RecordReader::nested(plist::TablePtr table, std::string_view place) const {
    std::string record = m_record.empty() ? std::string(place) : m_record + "/" + std::string(place);
    return RecordReader(std::move(table), m_file, std::move(record));
}

RecordReader RecordReader::element(const plist::List& list, std::size_t index, std::string_view listName,
                                   std::string_view nameKey) const {
    std::string place = std::string(listName) + "[" + std::to_string(index) + "]";
    const plist::Value& value = list.at(index);
    // Must come before the lines below, which dereference value.table() and rely on the element
    // being a table.
    if (value.kind() != plist::Kind::Table) fail(place, expectedButFound("a table", value));
    RecordReader reader = nested(value.table(), place);
    // The name serves error messages alone, so an element without it, or with one that is not
    // text, is no fault here and keeps the plain indexed place.
    const plist::Value* name =
        nameKey.empty() ? nullptr : HashTableDB::getValueForKey(*value.table(), nameKey);
    return name != nullptr && name->text() != nullptr ? reader.named(*name->text()) : reader;
}

RecordReader RecordReader::named(std::string_view name) const {
    return RecordReader(m_table, m_file, m_record + " \"" + std::string(name) + "\"");
}

void RecordReader::fail(std::string_view key, std::string_view problem) const {
    throw DataLoadError(m_file, m_record, std::string(key), std::string(problem));
}

// Absent and wrong kind are reported differently, so the message tells a forgotten key from a
// mistyped value. The returned reference points into the table and holds only while the entry
// stays there.
const plist::Value& RecordReader::required(std::string_view key, plist::Kind kind,
                                           std::string_view expected) const {
    const plist::Value* value = HashTableDB::getValueForKey(*m_table, key);
    if (value == nullptr) fail(key, "missing; expected " + std::string(expected));
    if (value->kind() != kind) fail(key, expectedButFound(expected, *value));
    return *value;
}

// Lenient about absence but not about kind: an integer under the key throws. A caller cannot tell
// an absent key from an empty text by the result.
std::string RecordReader::text(std::string_view key) const {
    const plist::Value* value = HashTableDB::getValueForKey(*m_table, key);
    if (value == nullptr) return {};
    if (value->kind() != plist::Kind::Text) fail(key, expectedButFound("text", *value));
    return *value->text();
}

int32_t RecordReader::integer(std::string_view key) const {
    return *required(key, plist::Kind::Integer, kAnInteger).integer();
}

int32_t RecordReader::textInteger(std::string_view key) const {
    return textIntegerValue(required(key, plist::Kind::Text, kIntegerText), key);
}

float RecordReader::textDecimal(std::string_view key) const {
    return textDecimalValue(required(key, plist::Kind::Text, kDecimalText), key);
}

bool RecordReader::boolean(std::string_view key) const {
    return *required(key, plist::Kind::Boolean, "a boolean").boolean();
}

bool RecordReader::presence(std::string_view key) const {
    return HashTableDB::getValueForKey(*m_table, key) != nullptr;
}

// The fallback never hides a bad value: a key that is present with another kind still throws in
// integer().
int32_t RecordReader::optionalInteger(std::string_view key, int32_t fallback) const {
    return presence(key) ? integer(key) : fallback;
}

int32_t RecordReader::optionalTextInteger(std::string_view key, int32_t fallback) const {
    return presence(key) ? textInteger(key) : fallback;
}

plist::TablePtr RecordReader::table(std::string_view key) const {
    return required(key, plist::Kind::Table, "a table").table();
}

plist::ListPtr RecordReader::list(std::string_view key) const {
    return required(key, plist::Kind::List, "a list").list();
}

plist::TablePtr RecordReader::optionalTable(std::string_view key) const {
    return presence(key) ? table(key) : plist::makeTable();
}

// Checks the kind itself because a caller walking entries() may pass a value that never went
// through required(). The key is used for the message alone. A text such as "many" fails with:
// expected a whole number as text, found text "many".
int32_t RecordReader::textIntegerValue(const plist::Value& value, std::string_view key) const {
    const std::string* text = value.text();
    if (text == nullptr) fail(key, expectedButFound(kIntegerText, value));
    const auto number = parseTextInt32(*text);
    if (!number) fail(key, expectedButFound(kIntegerText, value));
    return *number;
}

float RecordReader::textDecimalValue(const plist::Value& value, std::string_view key) const {
    const std::string* text = value.text();
    if (text == nullptr) fail(key, expectedButFound(kDecimalText, value));
    const auto number = parseTextFloat(*text);
    if (!number) fail(key, expectedButFound(kDecimalText, value));
    return *number;
}

}  // namespace rg
