/*
 * Reads a file and parses it as two separate steps, so text already in memory can be parsed
 * without a file. Each step turns its helper's error string into a DataLoadError, leaving callers
 * one kind of failure to catch.
 */
#include "game/data/DataDocument.h"

#include "engine/core/FileReader.h"
#include "engine/plist/PlistReader.h"
#include "game/data/DataLoadError.h"

namespace rg {

plist::TablePtr parseDataDocument(std::string_view text, const std::string& fileName) {
    std::string error;
    plist::TablePtr root = plist::parseDocument(text, error);
    if (!root) throw DataLoadError(fileName, "", "", "not a readable property list: " + error);
    return root;
}

std::string readDataBytes(const std::string& pathOrUrl) {
    std::string error;
    auto bytes = readFileBytes(pathOrUrl, error);
    if (!bytes) throw DataLoadError(pathOrUrl, "", "", "could not be read: " + error);
    // Moved out because returning the optional's content directly would copy the whole file.
    return std::move(*bytes);
}

plist::TablePtr readDataDocument(const std::string& pathOrUrl) {
    return parseDataDocument(readDataBytes(pathOrUrl), pathOrUrl);
}

}  // namespace rg
