// HashTableDB: the one lookup of a value by key in a property-list table.
#pragma once

#include <string_view>

#include "engine/plist/PlistValue.h"

namespace rg {

class HashTableDB {
  public:
    // The value stored under the exact, case-sensitive key, or null when the table has none.
    // Never fails; the pointer stays valid while the entry stays in the table.
    static const plist::Value* getValueForKey(const plist::Table& table, std::string_view key);
};

}  // namespace rg
