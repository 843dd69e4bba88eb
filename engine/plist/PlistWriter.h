// PlistWriter: turns a tree of Values into an XML property list, and saves one to a file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/plist/PlistValue.h"

namespace rg::plist {

// The document is UTF-8, version "1.0", with the standard XML declaration and DOCTYPE, one
// element per line indented with tabs, and dict keys in byte order, so the same tree always gives
// the same bytes and saves diff cleanly. In text, &, < and > are escaped, and a carriage return is
// written as &#13; so that it survives the line-end normalisation of any XML reader.

// Why writeDocument refuses a tree: text that XML 1.0 cannot hold (control characters other than
// tab, line feed and carriage return; bytes that are not UTF-8), or nesting deeper than the reader
// accepts (kMaxDepth, which also catches a table that contains itself). Anything we write, the
// reader reads back as an equal tree.

// The document text for a root table; nullopt with the reason in `error` for a tree it cannot
// write (see above).
std::optional<std::string> writeDocument(const Table& root, std::string& error);

// Writes the document atomically (temp file, fsync, rename): a failed save leaves the old file
// whole. Returns false with the reason in `error` on an unwritable tree or a failed write.
bool writeFile(const std::filesystem::path& path, const Table& root, std::string& error);

}  // namespace rg::plist
