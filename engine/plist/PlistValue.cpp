/*
 * Builds, inspects, compares and copies the values of a property-list tree. A Value holds its
 * text, integer or boolean directly but reaches a table or list through a shared pointer, so
 * copying a Value shares its containers, while deepCopy() and copyValue() call each other to
 * rebuild every container below. The constructors swap null pointers for empty containers, which
 * is why comparing and copying dereference them without a check.
 */
#include "engine/plist/PlistValue.h"

#include <utility>

namespace rg::plist {

Value::Value() : m_data(std::string()) {}
Value::Value(std::string text) : m_data(std::move(text)) {}
// Without this overload a string literal would become a boolean, because pointer to bool is a
// built-in conversion and ranks above the one to std::string. The pointer must not be null.
Value::Value(const char* text) : m_data(std::string(text)) {}
Value::Value(std::string_view text) : m_data(std::string(text)) {}
Value::Value(int32_t integer) : m_data(integer) {}
Value::Value(bool boolean) : m_data(boolean) {}
Value::Value(TablePtr table) : m_data(table ? std::move(table) : makeTable()) {}
Value::Value(ListPtr list) : m_data(list ? std::move(list) : makeList()) {}

// The variant's alternatives are declared in the order of Kind.
Kind Value::kind() const {
    // index() counts from 0, so an int32_t gives 1, which is Kind::Integer. Reordering the variant
    // or the enum alone would mislabel values.
    return static_cast<Kind>(m_data.index());
}

const std::string* Value::text() const {
    return std::get_if<std::string>(&m_data);
}
const int32_t* Value::integer() const {
    return std::get_if<int32_t>(&m_data);
}
const bool* Value::boolean() const {
    return std::get_if<bool>(&m_data);
}

TablePtr Value::table() const {
    const TablePtr* table = std::get_if<TablePtr>(&m_data);
    return table ? *table : nullptr;
}

ListPtr Value::list() const {
    const ListPtr* list = std::get_if<ListPtr>(&m_data);
    return list ? *list : nullptr;
}

bool Value::operator==(const Value& other) const {
    if (m_data.index() != other.m_data.index()) return false;
    // Comparing the variants directly would compare containers by address, so two separate tables
    // with equal entries would differ. Containers are therefore dereferenced, after a pointer test
    // that settles shared ones at once.
    switch (kind()) {
        case Kind::Table: {
            const TablePtr& a = std::get<TablePtr>(m_data);
            const TablePtr& b = std::get<TablePtr>(other.m_data);
            return a == b || *a == *b;
        }
        case Kind::List: {
            const ListPtr& a = std::get<ListPtr>(m_data);
            const ListPtr& b = std::get<ListPtr>(other.m_data);
            return a == b || *a == *b;
        }
        default:
            return m_data == other.m_data;
    }
}

std::string_view kindName(Kind kind) {
    switch (kind) {
        case Kind::Text:
            return "text";
        case Kind::Integer:
            return "integer";
        case Kind::Boolean:
            return "boolean";
        case Kind::Table:
            return "table";
        case Kind::List:
            return "list";
    }
    return "unknown";
}

TablePtr makeTable() {
    return std::make_shared<Table>();
}
// The table and its shared count sit together in the arena, like make_shared puts them together
// on the heap.
TablePtr makeTable(const std::shared_ptr<TableArena>& arena) {
    const TableAllocator<Table> allocator(arena);
    // The allocator is passed twice: the first places the table object, the second goes to the
    // map's constructor so that its nodes come from the same arena.
    return std::allocate_shared<Table>(allocator, allocator);
}
ListPtr makeList() {
    return std::make_shared<List>();
}

namespace {

Value copyValue(const Value& value);

ListPtr deepCopy(const List& list) {
    ListPtr copy = makeList();
    copy->reserve(list.size());
    for (const Value& item : list) copy->push_back(copyValue(item));
    return copy;
}

Value copyValue(const Value& value) {
    switch (value.kind()) {
        case Kind::Table:
            return deepCopy(*value.table());
        case Kind::List:
            return deepCopy(*value.list());
        default:
            return value;
    }
}

}  // namespace

TablePtr deepCopy(const Table& table) {
    TablePtr copy = makeTable();
    // The source is walked in key order, so each key belongs at the end and the hint spares a
    // search.
    for (const auto& [key, value] : table) copy->emplace_hint(copy->end(), key, copyValue(value));
    return copy;
}

}  // namespace rg::plist
