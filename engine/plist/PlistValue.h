// PlistValue: the in-memory tree of a property list (text, integers, booleans, tables and lists).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/plist/TableAllocator.h"

namespace rg::plist {

// The five kinds our data files hold. Reals, dates and binary data never occur in the game's
// files, so the tree has no place for them and the reader rejects them.
enum class Kind { Text, Integer, Boolean, Table, List };

class Value;

// Keys are exact, case-sensitive text. The map keeps them sorted, which gives the writer a stable
// order for free; std::less<> lets callers look up with a string_view without building a string.
// Tables read from a document keep their entries in that document's arena (see TableAllocator);
// tables made here or copied from one use the heap. Either way they behave as a plain std::map.
using Table = std::map<std::string, Value, std::less<>, TableAllocator<std::pair<const std::string, Value>>>;
using List = std::vector<Value>;

// Tables and lists are shared and mutable: a nested table taken out of the saved state and changed
// changes the saved state itself. Copy a Value to share; use deepCopy() to get an independent tree.
using TablePtr = std::shared_ptr<Table>;
using ListPtr = std::shared_ptr<List>;

class Value {
  public:
    // --- Construction (implicit, so `table.insert_or_assign("gold", 5)` reads naturally) ---
    Value();  // empty text: what Table::operator[] creates for a new key
    Value(std::string text);
    Value(const char* text);
    Value(std::string_view text);
    Value(int32_t integer);
    Value(bool boolean);
    Value(TablePtr table);  // a null pointer becomes a new empty table
    Value(ListPtr list);    // a null pointer becomes a new empty list

    // --- Inspection: each accessor yields null when the value is of another kind ---
    Kind kind() const;
    const std::string* text() const;
    const int32_t* integer() const;
    const bool* boolean() const;
    TablePtr table() const;  // never null when kind() is Kind::Table
    ListPtr list() const;    // never null when kind() is Kind::List

    // Deep comparison: same kind and equal contents, tables by key set and values, lists in order.
    // The tree must be acyclic (a table that contains itself would never finish comparing).
    bool operator==(const Value& other) const;

    // Tables compare deeply too: `*a == *b` on two Tables uses this operator for the values.

  private:
    std::variant<std::string, int32_t, bool, TablePtr, ListPtr> m_data;
};

// --- Helpers ---
std::string_view kindName(Kind kind);  // "text", "integer", "boolean", "table", "list"
TablePtr makeTable();                  // a new empty table on the heap
TablePtr makeTable(const std::shared_ptr<TableArena>& arena);  // a new empty table in an arena
ListPtr makeList();                                            // a new empty list
TablePtr deepCopy(const Table& table);  // an independent copy: no table or list is shared with the source

}  // namespace rg::plist
