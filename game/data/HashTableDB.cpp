/*
 * Searches the table once and hands back a pointer to the stored value itself, not a copy.
 */
#include "game/data/HashTableDB.h"

namespace rg {

const plist::Value* HashTableDB::getValueForKey(const plist::Table& table, std::string_view key) {
    const auto found = table.find(key);
    return found == table.end() ? nullptr : &found->second;
}

}  // namespace rg
