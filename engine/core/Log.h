// Log: the game's log lines, to the console and optionally to a file, through spdlog.
// Messages are written exactly as given; time and level stand outside the message.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include <spdlog/logger.h>

namespace rg::log {

// Set up the sinks: the console always, plus the file when given (appended to; a file that cannot
// be opened is reported on the console and skipped). Each line reaches the file as it is logged
// (LogFileSink.h). Verbose also shows debug lines. Safe to call again; before the first call lines
// go to the console.
void init(std::optional<std::filesystem::path> logFile, bool verbose = false);
// Syncs and closes the log file; later lines go to the console only. False, with the reason in
// `error`, when the file could not be opened or any write, the sync or the close failed. True
// when there is no log file.
bool finishFile(std::string& error);

// The one logger all lines go through.
spdlog::logger& logger();
// Extra sinks (a test's capture, an on-screen console) that stay attached across init().
void addSink(spdlog::sink_ptr sink);
void removeSink(const spdlog::sink_ptr& sink);

// Lines at each level; arguments use fmt's "{}" syntax: rg::log::info("1988 {}", key).
template <typename... Args>
void debug(fmt::format_string<Args...> text, Args&&... args) {
    logger().debug(text, std::forward<Args>(args)...);
}
template <typename... Args>
void info(fmt::format_string<Args...> text, Args&&... args) {
    logger().info(text, std::forward<Args>(args)...);
}
template <typename... Args>
void warn(fmt::format_string<Args...> text, Args&&... args) {
    logger().warn(text, std::forward<Args>(args)...);
}
template <typename... Args>
void error(fmt::format_string<Args...> text, Args&&... args) {
    logger().error(text, std::forward<Args>(args)...);
}

}  // namespace rg::log
