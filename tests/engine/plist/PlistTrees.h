// PlistTrees: small builders so the tests can write expected trees inline, and the text of trees
// and documents a test knows to be good.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/plist/PlistReader.h"
#include "engine/plist/PlistValue.h"
#include "engine/plist/PlistWriter.h"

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

// The document text of a tree that must be writable; a refusal fails the test (and gives "").
inline std::string writtenText(const Table& root) {
    std::string error;
    std::optional<std::string> text = writeDocument(root, error);
    EXPECT_TRUE(text) << error;
    return text.value_or("");
}

// The tree of a document that must be readable; a rejection fails the test (and gives null).
inline TablePtr readTree(std::string_view text) {
    std::string error;
    TablePtr root = parseDocument(text, error);
    EXPECT_TRUE(root) << error;
    return root;
}

}  // namespace rg::plist::testing
