/*
 * Appends formatted log lines to a file descriptor and remembers the first thing that went wrong.
 * An fd_ of -1 means the sink is failed or finished, and every later step tests it, so an error in
 * the constructor or in a write quietly turns further lines away until finish() reports it.
 */
#include "engine/core/LogFileSink.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/PrintableText.h"

namespace rg {

LogFileSink::LogFileSink(const std::filesystem::path& path) : path_(path) {
    // Not blocking, and only a regular file: a FIFO put there after the run's own check must not
    // hold the game until someone reads it.
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd_ < 0) {
        fail("open");
        return;
    }
    struct stat status {};
    if (::fstat(fd_, &status) != 0) {
        fail("look at");
    } else if (!S_ISREG(status.st_mode)) {
        // Set directly, not through fail(): no call failed here, so errno would name an unrelated
        // reason.
        error_ = "cannot log to " + printable(path_.string()) + ": it is not a regular file";
        ::close(fd_);
        fd_ = -1;
    }
}

LogFileSink::~LogFileSink() {
    if (fd_ >= 0) ::close(fd_);
}

// Callers other than the constructor hold mutex_. The message is built before the close, which
// could change errno.
void LogFileSink::fail(const char* what) {
    if (error_.empty())
        error_ =
            std::string("cannot ") + what + " " + printable(path_.string()) + ": " + std::strerror(errno);
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

// The base sink calls this with mutex_ already locked, so locking it again here would deadlock.
void LogFileSink::sink_it_(const spdlog::details::log_msg& msg) {
    if (fd_ < 0) return;
    spdlog::memory_buf_t line;
    formatter_->format(msg, line);
    const char* data = line.data();
    std::size_t left = line.size();
    // One write may take only part of the line: if 60 of 100 bytes go, data moves on 60 and left
    // becomes 40. An interrupted call wrote nothing and is repeated.
    while (left > 0) {
        const ssize_t wrote = ::write(fd_, data, left);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote < 0) {
            fail("write to");
            return;
        }
        data += wrote;
        left -= static_cast<std::size_t>(wrote);
    }
}

bool LogFileSink::finish(std::string& error) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (fd_ >= 0 && ::fsync(fd_) != 0) fail("sync");
    if (fd_ >= 0) {
        // Cleared before the close so that fail() does not close the same descriptor twice.
        const int fd = fd_;
        fd_ = -1;  // close releases the descriptor even when it reports an error
        if (::close(fd) != 0) fail("close");
    }
    error = error_;
    return error_.empty();
}

std::string LogFileSink::error() {
    std::lock_guard<std::mutex> lock(mutex_);
    return error_;
}

}  // namespace rg
