// Feeds arbitrary arguments to the command line, one argument per NUL-separated piece of the
// input: it must end the run with 0 (help, version) or 2 (refused, with a printable message), or
// hand over options the game can use as they are.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/CommandLine.h"
#include "fuzz/FuzzCheck.h"

using rg::fuzz::fault;

namespace {

constexpr int kMaxWindowSide = 8192;

void expectTime(double seconds, bool zeroAllowed, const char* option) {
    if (!std::isfinite(seconds) || seconds < 0.0 || (!zeroAllowed && seconds == 0.0))
        fault("accepted a time that never comes", option);
}

void expectPath(const std::optional<std::filesystem::path>& path, const char* option) {
    if (path && path->empty()) fault("accepted an empty path", option);
}

void checkAccepted(const rg::AppOptions& o) {
    if (o.seconds) expectTime(*o.seconds, true, "--seconds");
    for (const double at : o.dumpSceneAt) expectTime(at, true, "--dump-scene-at");
    for (const auto& shot : o.screenshots) {
        expectTime(shot.at, true, "--at");
        if (shot.file.empty()) fault("accepted an empty path", "--screenshot");
    }
    expectTime(o.frameEvery, false, "--every");
    if (o.windowWidth < 1 || o.windowWidth > kMaxWindowSide || o.windowHeight < 1 ||
        o.windowHeight > kMaxWindowSide) {
        fault("accepted a window the GPU cannot hold",
              std::to_string(o.windowWidth) + "x" + std::to_string(o.windowHeight));
    }
    expectPath(o.dataDir, "--data");
    expectPath(o.saveDir, "--save-dir");
    expectPath(o.logFile, "--log-file");
    expectPath(o.inputScript, "--input-script");
    expectPath(o.framesDir, "--frames-dir");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments{"railguard"};
    std::string piece;
    for (const char c : rg::fuzz::asText(data, size)) {
        if (c == '\0') {
            arguments.push_back(std::move(piece));
            piece.clear();
        } else {
            piece += c;
        }
    }
    if (!piece.empty()) arguments.push_back(std::move(piece));
    std::vector<const char*> argv;
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());

    std::ostringstream out;
    std::ostringstream err;
    const rg::ParsedCommandLine parsed =
        rg::CommandLine::parse(static_cast<int>(argv.size()), argv.data(), out, err);
    // Line by line: the message's own line breaks are its layout, not quoted text.
    std::istringstream errLines(err.str());
    for (std::string line; std::getline(errLines, line);) rg::fuzz::expectPrintable(line, "a refusal");
    if (!parsed.exitCode) {
        checkAccepted(parsed.options);
    } else if (*parsed.exitCode == 2) {
        if (err.str().empty()) fault("refused without a message", out.str());
    } else if (*parsed.exitCode != 0) {
        fault("an exit code other than 0 and 2", std::to_string(*parsed.exitCode));
    }
    return 0;
}
