// FileReader: reads a whole shipped or saved file, from a plain path or a URL.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rg {

// Reads every byte of a file. Accepts a plain path, a "file://" URL (percent escapes decoded),
// or a packaged-asset URL such as "jar:file:///data/app/base.apk!/assets/StaticData.plist",
// which is read through SDL's file layer by its asset-relative part. Any other URL is refused:
// nothing here touches the network or runs a program.
// Returns nullopt on failure, with a message naming the file and the reason in `error`.
// Files over 256 MiB are refused rather than read into memory, and anything that is not a regular
// file (a folder, a FIFO, a device) is refused at once, without being opened for reading.
std::optional<std::string> readFileBytes(std::string_view pathOrUrl, std::string& error);

}  // namespace rg
