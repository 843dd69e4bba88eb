// AppOptions: everything the command line sets. Modules add their own fields here and their flags
// in CommandLine.cpp (addOptions), next to each other.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace rg {

struct AppOptions {
    bool headless = false;                         // --headless: no window, fixed 1/60 s frames
    std::optional<double> seconds;                 // --seconds: quit after this much game time
    std::optional<std::filesystem::path> dataDir;  // --data: the shipped-data folder
    std::optional<std::filesystem::path> saveDir;  // --save-dir: the persistent-data folder
    std::optional<std::filesystem::path> logFile;  // --log-file: also log to this file
    std::optional<std::string> scene;              // --scene: start here instead of build position 0
    std::vector<double> dumpSceneAt;               // --dump-scene-at: game times to print the scene dump
};

}  // namespace rg
