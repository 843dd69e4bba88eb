// LogCapture: records the log lines written while it lives, so tests can assert what was logged.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <spdlog/common.h>

namespace rg::log {

class LogCapture {
  public:
    LogCapture();  // starts recording every level, debug included, for its lifetime
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The messages recorded so far, oldest first, exactly as logged (no time or level).
    std::vector<std::string> lines() const;
    // True if some recorded message contains the text.
    bool contains(std::string_view text) const;
    void clear();

  private:
    struct Sink;
    std::shared_ptr<Sink> sink_;
    spdlog::level::level_enum previousLevel_;
};

}  // namespace rg::log
