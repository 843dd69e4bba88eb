// RecordReader: the typed reading conventions over one table of a data file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/plist/PlistValue.h"

namespace rg {

// Wraps one record's table with the names an error needs: the file and the record's place in it
// (for example `Weapons/allWeapons[3] "M107"`). Every read that finds a required key missing, or
// a value of another kind than asked for, throws DataLoadError naming file, record and key.
class RecordReader {
  public:
    RecordReader(plist::TablePtr table, std::string file, std::string record);

    // --- Where ---
    const plist::Table& entries() const { return *m_table; }
    plist::TablePtr tablePtr() const { return m_table; }
    const std::string& file() const { return m_file; }
    const std::string& record() const { return m_record; }
    // A reader for a nested table, its place appended to this record's place.
    RecordReader nested(plist::TablePtr table, std::string_view place) const;
    // A reader for element `index` of a list read from this record, which must be a table. Its
    // place reads `listName[index] "name"`, the name being the element's text under `nameKey`
    // (left out when `nameKey` is empty or the element has no such text).
    RecordReader element(const plist::List& list, std::size_t index, std::string_view listName,
                         std::string_view nameKey) const;
    // The same reader with ` "name"` added to its place.
    RecordReader named(std::string_view name) const;

    // --- Conventions ---
    std::string text(std::string_view key) const;     // absent: empty text
    int32_t integer(std::string_view key) const;      // required
    int32_t textInteger(std::string_view key) const;  // required, decimal text
    float textDecimal(std::string_view key) const;    // required, decimal text with a point
    bool boolean(std::string_view key) const;         // required
    bool presence(std::string_view key) const;        // whether the key exists, whatever it holds
    int32_t optionalInteger(std::string_view key, int32_t fallback) const;
    int32_t optionalTextInteger(std::string_view key, int32_t fallback) const;
    plist::TablePtr table(std::string_view key) const;          // required
    plist::ListPtr list(std::string_view key) const;            // required
    plist::TablePtr optionalTable(std::string_view key) const;  // absent: an empty table

    // The same conventions for a value already taken out of the table (entries walked by the caller).
    int32_t textIntegerValue(const plist::Value& value, std::string_view key) const;
    float textDecimalValue(const plist::Value& value, std::string_view key) const;

    // --- Faults found by the caller ---
    [[noreturn]] void fail(std::string_view key, std::string_view problem) const;

  private:
    const plist::Value& required(std::string_view key, plist::Kind kind, std::string_view expected) const;

    plist::TablePtr m_table;
    std::string m_file;
    std::string m_record;
};

}  // namespace rg
