#include "engine/core/AtomicFileWriter.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <limits>
#include <optional>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include "engine/core/OutputTarget.h"
#include "engine/core/PrintableText.h"

namespace rg {
namespace {

std::function<int(AtomicWriteStep)>& faultHook() {
    static std::function<int(AtomicWriteStep)> hook;
    return hook;
}

// Runs one system step; the injected fault, if any, stands in for the call's own failure.
template <typename Call>
bool step(AtomicWriteStep which, Call&& call) {
    if (faultHook()) {
        if (const int injected = faultHook()(which); injected != 0) {
            errno = injected;
            return false;
        }
    }
    return call();
}

constexpr std::string_view kTempMarker = ".tmp-";

std::filesystem::path tempPathFor(const std::filesystem::path& path) {
    // Unique per process and per call, and hidden, so a crash leaves an obvious leftover rather
    // than a file the game would mistake for its own: ".<name>.tmp-<pid>-<n>".
    static std::atomic<unsigned> counter{0};
    std::string name = "." + path.filename().string() + std::string(kTempMarker) +
                       std::to_string(::getpid()) + "-" + std::to_string(counter++);
    return path.parent_path() / name;
}

// Digits as tempPathFor writes them: no sign, no leading zero.
std::optional<long long> decimal(std::string_view digits) {
    if (digits.empty() || (digits.size() > 1 && digits.front() == '0')) return std::nullopt;
    long long value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

// The process that made a temp file of ours, or nothing for any other name.
std::optional<pid_t> tempFileOwner(std::string_view name) {
    const std::size_t marker = name.rfind(kTempMarker);
    if (!name.starts_with('.') || marker == std::string_view::npos || marker < 2) return std::nullopt;
    const std::string_view suffix = name.substr(marker + kTempMarker.size());
    const std::size_t dash = suffix.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const auto pid = decimal(suffix.substr(0, dash));
    if (!pid || !decimal(suffix.substr(dash + 1)) || *pid <= 0 || *pid > std::numeric_limits<pid_t>::max()) {
        return std::nullopt;
    }
    return static_cast<pid_t>(*pid);
}

// Signal 0 only asks whether the process exists; EPERM means it does, under another user.
bool processRuns(pid_t pid) {
    return pid == ::getpid() || ::kill(pid, 0) == 0 || errno == EPERM;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t wrote = ::write(fd, bytes.data(), bytes.size());
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote < 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(wrote));
    }
    return true;
}

bool report(std::string& error, const std::string& what, const std::filesystem::path& path) {
    error = "Cannot " + what + " " + printable(path.string()) + ": " + std::strerror(errno);
    return false;
}

}  // namespace

bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string& error) {
    const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    const std::filesystem::path temp = tempPathFor(path);
    // The rename would put a regular file in the place of a device, a FIFO or a folder.
    if (std::string unusable = unusableFileTarget(path); !unusable.empty()) {
        error = "Cannot write " + unusable;
        return false;
    }

    int fd = -1;
    if (!step(AtomicWriteStep::CreateTemp, [&] {
            fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            return fd >= 0;
        })) {
        return report(error, "create a temporary file for", path);
    }
    // From here on a failure must take the temp file away again.
    auto abandon = [&](const std::string& what) {
        const int saved = errno;
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        errno = saved;
        return report(error, what, path);
    };
    if (!step(AtomicWriteStep::Write, [&] { return writeAll(fd, bytes); })) return abandon("write");
    if (!step(AtomicWriteStep::SyncFile, [&] { return ::fsync(fd) == 0; })) return abandon("sync");
    // close releases the descriptor even when it reports an error, so it is never closed twice.
    bool closed = false;
    const bool closedCleanly = step(AtomicWriteStep::CloseFile, [&] {
        closed = true;
        return ::close(fd) == 0;
    });
    if (closed) fd = -1;
    if (!closedCleanly) return abandon("finish writing");
    if (!step(AtomicWriteStep::Rename, [&] { return ::rename(temp.c_str(), path.c_str()) == 0; })) {
        return abandon("replace");
    }
    int dir = -1;
    const bool synced = step(AtomicWriteStep::SyncFolder, [&] {
        dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        return dir >= 0 && ::fsync(dir) == 0;
    });
    const int saved = errno;
    if (dir >= 0) ::close(dir);
    errno = saved;
    return synced || report(error, "sync the folder of", path);
}

std::vector<std::filesystem::path> removeStaleTempFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> removed;
    std::error_code ec;
    // Stepped by hand: the range-for's increment would throw on a folder that changes under it.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::filesystem::path& file = it->path();
        const auto owner = tempFileOwner(file.filename().string());
        std::error_code kindError;
        if (!owner || !std::filesystem::is_regular_file(std::filesystem::symlink_status(file, kindError)) ||
            processRuns(*owner)) {
            continue;
        }
        std::error_code removeError;
        if (std::filesystem::remove(file, removeError)) removed.push_back(file);
    }
    return removed;
}

void setAtomicWriteFaultForTesting(std::function<int(AtomicWriteStep)> hook) {
    faultHook() = std::move(hook);
}

}  // namespace rg
