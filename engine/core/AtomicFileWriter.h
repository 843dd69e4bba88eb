// AtomicFileWriter: every file the game writes is replaced whole or not at all.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rg {

// Writes the bytes to a temp file in the target's folder, flushes and fsyncs it, renames it over
// the target and fsyncs the folder, so a crash or full disk leaves either the old file or the new
// one, never a mix. On failure returns false with a message naming the path and the system's
// reason in `error`; the old file is untouched and no temp file is left behind (except when only
// the final folder sync fails: the new file is then in place but its durability is not assured,
// and that is reported too). A target that exists and is no regular file (a device, a FIFO, a
// folder) is never replaced: the write fails before anything is written.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string& error);

// Removes the temp files that writes of processes no longer running left in `folder` (a process
// killed between writing its temp file and the rename). Only names this writer makes are touched,
// only regular files, and only when the process that made one is gone: another copy of the game
// may be writing its own right now. Returns the files removed; a folder that cannot be listed, or
// a file that cannot be removed, is skipped.
std::vector<std::filesystem::path> removeStaleTempFiles(const std::filesystem::path& folder);

// The steps of a write, for fault injection in tests.
enum class AtomicWriteStep { CreateTemp, Write, SyncFile, CloseFile, Rename, SyncFolder };

// Testing only: the hook is asked before each step and a non-zero errno it returns makes that
// step fail as if the system had. Pass an empty function to remove it. The engine's file writer
// asks it on its own thread: set or remove it while no write is under way (after a flush).
void setAtomicWriteFaultForTesting(std::function<int(AtomicWriteStep)> hook);

}  // namespace rg
