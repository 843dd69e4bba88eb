// LogFileSink: the log file of --log-file, written line by line as the run goes.
//
// Each line reaches the file with its own write, not through a buffer, so a run that is killed or
// hangs leaves every line it logged (a buffered file would keep the last ones in memory, or all of
// them until exit). Every write is checked; the first failure stops further writing and is kept
// for finish(), which also syncs and closes the file and checks both.
#pragma once

#include <filesystem>
#include <mutex>
#include <string>

#include <spdlog/sinks/base_sink.h>

namespace rg {

class LogFileSink final : public spdlog::sinks::base_sink<std::mutex> {
  public:
    // Opens the file for appending, creating it when it is missing. A file that cannot be opened
    // leaves the sink failed, with the reason in error().
    explicit LogFileSink(const std::filesystem::path& path);
    ~LogFileSink() override;

    // Syncs and closes the file. False when it, or any write before it, failed; `error` then says
    // which step and why. Lines logged afterwards are dropped.
    bool finish(std::string& error);
    // The first failure so far, or empty.
    std::string error();

  protected:
    void sink_it_(const spdlog::details::log_msg& msg) override;
    void flush_() override {}  // nothing is ever held back

  private:
    void fail(const char* what);

    std::filesystem::path path_;
    int fd_ = -1;
    std::string error_;
};

}  // namespace rg
