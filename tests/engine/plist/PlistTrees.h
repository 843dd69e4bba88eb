// PlistTrees: small builders so the tests can write expected trees inline.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/plist/PlistValue.h"

namespace rg::plist::testing {

inline TablePtr table(std::initializer_list<std::pair<const std::string, Value>> entries) {
    return std::make_shared<Table>(entries);
}

inline ListPtr list(std::initializer_list<Value> items) {
    return std::make_shared<List>(items);
}

// Wraps the body of the root dict in a complete document; the body starts on line 4.
inline std::string document(std::string_view rootDictBody) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>" +
           std::string(rootDictBody) + "\n</dict>\n</plist>\n";
}

}  // namespace rg::plist::testing
