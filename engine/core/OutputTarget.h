// OutputTarget: what may stand where the game is told to write a file or a folder of files.
//
// A recording, a screenshot or a log is written to a name the user gives. Whatever stands there
// already must be a thing of the same kind: renaming a finished file over a device node replaces
// the node (as root, `--record /dev/null` would break /dev/null for the whole machine), and
// opening a FIFO for writing waits for a reader that may never come. So a target that exists and
// is of another kind is refused, and nothing is written to it.
#pragma once

#include <filesystem>
#include <string>

namespace rg {

// Why `path` cannot take a file the game writes, or empty when it can: nothing is there yet, or
// a regular file (through a link, the file it leads to). The reason names the path (printable).
std::string unusableFileTarget(const std::filesystem::path& path);

// The same for a folder the game writes files into: nothing there yet, or a folder.
std::string unusableFolderTarget(const std::filesystem::path& path);

}  // namespace rg
