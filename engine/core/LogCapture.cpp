/*
 * Collects log messages in memory through an extra sink on the shared logger. The constructor
 * lowers the logger to debug and attaches the sink; the destructor undoes both. Nested captures
 * must end in reverse order, because each puts back the level it found.
 */
#include "engine/core/LogCapture.h"

#include <mutex>

#include <spdlog/sinks/base_sink.h>

#include "engine/core/Log.h"

namespace rg::log {

struct LogCapture::Sink : spdlog::sinks::base_sink<std::mutex> {
    std::vector<std::string> messages;

  protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        // Copies the bare payload, without the pattern's time and level; the view in msg is not
        // valid after the call.
        messages.emplace_back(msg.payload.data(), msg.payload.size());
    }
    void flush_() override {}

  public:
    // base_sink guards sink_it_ with its mutex; readers take the same one.
    std::vector<std::string> snapshot() {
        std::lock_guard lock(mutex_);
        return messages;
    }
    void reset() {
        std::lock_guard lock(mutex_);
        messages.clear();
    }
};

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()), previousLevel_(logger().level()) {
    logger().set_level(spdlog::level::debug);
    addSink(sink_);
}

LogCapture::~LogCapture() {
    removeSink(sink_);
    logger().set_level(previousLevel_);
}

std::vector<std::string> LogCapture::lines() const {
    return sink_->snapshot();
}

bool LogCapture::contains(std::string_view text) const {
    // Searches a copy, so logging may go on meanwhile. An empty text matches as soon as one
    // message is recorded.
    for (const auto& line : lines()) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

void LogCapture::clear() {
    sink_->reset();
}

}  // namespace rg::log
