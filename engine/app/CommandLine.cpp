#include "engine/app/CommandLine.h"

#include <ostream>

#include <CLI/CLI.hpp>

namespace rg {

namespace {
// Every flag of the executable, each writing straight into the options. Modules add theirs here.
void addOptions(CLI::App& app, AppOptions& o) {
    app.add_flag("--headless", o.headless, "Run without a window: fixed 1/60 s frames, as fast as possible");
    app.add_option_function<double>(
           "--seconds", [&o](double s) { o.seconds = s; }, "Quit after this many seconds of game time")
        ->check(CLI::NonNegativeNumber);
    app.add_option_function<std::string>(
        "--data", [&o](const std::string& d) { o.dataDir = d; }, "Shipped-data folder (default: content/)");
    app.add_option_function<std::string>(
        "--save-dir", [&o](const std::string& d) { o.saveDir = d; },
        "Persistent-data folder (default: $XDG_DATA_HOME/railguard)");
    app.add_option_function<std::string>(
        "--log-file", [&o](const std::string& f) { o.logFile = f; }, "Also write the log to this file");
    app.add_option_function<std::string>(
        "--scene", [&o](const std::string& s) { o.scene = s; },
        "Start in this scene instead of build position 0");
    app.add_option("--dump-scene-at", o.dumpSceneAt, "Print the scene tree at this game time (repeatable)")
        ->check(CLI::NonNegativeNumber)
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
}
}  // namespace

const char* CommandLine::version() {
    return "railguard 0.1.0";
}

ParsedCommandLine CommandLine::parse(int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& err) {
    ParsedCommandLine parsed;
    CLI::App app("Railguard: guard the train from the dinosaurs.", "railguard");
    app.set_version_flag("--version", version());
    addOptions(app, parsed.options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        parsed.exitCode = 0;
    } catch (const CLI::CallForVersion&) {
        out << version() << '\n';
        parsed.exitCode = 0;
    } catch (const CLI::ParseError& e) {
        err << "railguard: " << e.what() << "\nRun 'railguard --help' for the options.\n";
        parsed.exitCode = 2;
    }
    return parsed;
}

}  // namespace rg
