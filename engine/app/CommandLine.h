// CommandLine: parses the railguard executable's arguments into AppOptions (CLI11).
#pragma once

#include <iosfwd>
#include <optional>

#include "engine/app/AppOptions.h"

namespace rg {

struct ParsedCommandLine {
    AppOptions options;
    // Set when the program should end at once: 0 after --help/--version, 2 for bad arguments.
    std::optional<int> exitCode;
};

class CommandLine {
  public:
    // Help and version text go to out, error messages (with a hint to --help) to err.
    static ParsedCommandLine parse(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
    static const char* version();  // "railguard 0.1.0"
};

}  // namespace rg
