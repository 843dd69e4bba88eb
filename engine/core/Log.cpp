#include "engine/core/Log.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#ifdef __ANDROID__
#include <spdlog/sinks/android_sink.h>
#else
#include <spdlog/sinks/stdout_color_sinks.h>
#endif

#include "engine/core/LogFileSink.h"

namespace rg::log {
namespace {

constexpr const char* kPattern = "[%H:%M:%S.%e] [%l] %v";

struct State {
    spdlog::logger logger{"railguard"};
    std::vector<spdlog::sink_ptr> ownSinks;    // console and file, replaced by init
    std::vector<spdlog::sink_ptr> extraSinks;  // added by others, kept by init
    std::shared_ptr<LogFileSink> file;         // --log-file's, while it is open
    std::string fileProblem;                   // why --log-file's could not be opened

    State() {
        ownSinks.push_back(consoleSink());
        logger.set_level(spdlog::level::info);
        rebuild();
    }

    // The console and file keep their own level so a capture that listens to debug lines does not
    // flood them. On Android the console is logcat: an app's standard error goes nowhere.
    static spdlog::sink_ptr consoleSink(spdlog::level::level_enum level = spdlog::level::info) {
#ifdef __ANDROID__
        auto console = std::make_shared<spdlog::sinks::android_sink_mt>("railguard");
#else
        auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
#endif
        console->set_pattern(kPattern);
        console->set_level(level);
        return console;
    }

    void rebuild() {
        logger.sinks() = ownSinks;
        logger.sinks().insert(logger.sinks().end(), extraSinks.begin(), extraSinks.end());
    }
};

State& state() {
    static State s;
    return s;
}

}  // namespace

spdlog::logger& logger() {
    return state().logger;
}

void init(std::optional<std::filesystem::path> logFile, bool verbose) {
    State& s = state();
    const auto level = verbose ? spdlog::level::debug : spdlog::level::info;
    s.ownSinks = {State::consoleSink(level)};
    s.file.reset();
    s.fileProblem.clear();
    if (logFile) {
        auto file = std::make_shared<LogFileSink>(*logFile);
        s.fileProblem = file->error();
        if (s.fileProblem.empty()) {
            file->set_pattern(kPattern);
            file->set_level(level);
            s.ownSinks.push_back(file);
            s.file = std::move(file);
        }
    }
    s.logger.set_level(level);
    s.rebuild();
    if (!s.fileProblem.empty()) s.logger.error("the log file is not written: {}", s.fileProblem);
}

bool finishFile(std::string& error) {
    State& s = state();
    if (!s.file) {
        error = s.fileProblem;
        return s.fileProblem.empty();
    }
    const bool written = s.file->finish(error);
    s.ownSinks.erase(std::remove(s.ownSinks.begin(), s.ownSinks.end(), s.file), s.ownSinks.end());
    s.file.reset();
    s.rebuild();
    return written;
}

void addSink(spdlog::sink_ptr sink) {
    state().extraSinks.push_back(std::move(sink));
    state().rebuild();
}

void removeSink(const spdlog::sink_ptr& sink) {
    auto& extra = state().extraSinks;
    extra.erase(std::remove(extra.begin(), extra.end(), sink), extra.end());
    state().rebuild();
}

}  // namespace rg::log
