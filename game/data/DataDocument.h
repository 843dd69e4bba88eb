// DataDocument: reading one data file (plain path or packaged-asset URL) into a property-list tree.
#pragma once

#include <string>
#include <string_view>

#include "engine/plist/PlistValue.h"

namespace rg {

// The root table of the document's text; throws DataLoadError naming `fileName` when the text is
// no property list (the reader's message says which line and why).
plist::TablePtr parseDataDocument(std::string_view text, const std::string& fileName);
// Every byte of the file; throws DataLoadError naming the file when it cannot be read.
std::string readDataBytes(const std::string& pathOrUrl);
// Reads the file's bytes and parses them; throws DataLoadError when it cannot be read or parsed.
plist::TablePtr readDataDocument(const std::string& pathOrUrl);

}  // namespace rg
