#include "engine/core/Log.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <spdlog/sinks/basic_file_sink.h>
#ifdef __ANDROID__
#include <spdlog/sinks/android_sink.h>
#else
#include <spdlog/sinks/stdout_color_sinks.h>
#endif

namespace rg::log {
namespace {

constexpr const char* kPattern = "[%H:%M:%S.%e] [%l] %v";

struct State {
    spdlog::logger logger{"railguard"};
    std::vector<spdlog::sink_ptr> ownSinks;    // console and file, replaced by init
    std::vector<spdlog::sink_ptr> extraSinks;  // added by others, kept by init

    State() {
        ownSinks.push_back(consoleSink());
        logger.set_level(spdlog::level::info);
        // Warnings and errors reach the file at once; a crash must not swallow the last lines.
        logger.flush_on(spdlog::level::warn);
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
    std::string fileProblem;
    if (logFile) {
        try {
            auto file = std::make_shared<spdlog::sinks::basic_file_sink_mt>(logFile->string(), false);
            file->set_pattern(kPattern);
            file->set_level(level);
            s.ownSinks.push_back(std::move(file));
        } catch (const spdlog::spdlog_ex& e) {
            fileProblem = e.what();
        }
    }
    s.logger.set_level(level);
    s.rebuild();
    if (!fileProblem.empty()) {
        s.logger.error("Cannot open the log file {}: {}", logFile->string(), fileProblem);
    }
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
