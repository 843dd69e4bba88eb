#include "engine/core/FileReader.h"

#include <cerrno>
#include <cstring>

#include <SDL2/SDL_rwops.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Folders.h"
#include "engine/core/HexDigit.h"

namespace rg {
namespace {

constexpr std::size_t kMaxFileBytes = std::size_t{256} << 20;
constexpr std::string_view kFileScheme = "file://";
constexpr std::string_view kAssetMarker = "!/assets/";

std::nullopt_t fail(std::string& error, std::string message) {
    error = std::move(message);
    return std::nullopt;
}

std::nullopt_t tooLarge(const std::string& shown, std::string& error) {
    return fail(error, "Cannot read " + shown + ": larger than 256 MiB");
}

// "%20" and friends back to bytes; a '%' not followed by two hex digits stays as it is.
std::string percentDecoded(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && hexDigitValue(text[i + 1]) >= 0 &&
            hexDigitValue(text[i + 2]) >= 0) {
            decoded += static_cast<char>(hexDigitValue(text[i + 1]) * 16 + hexDigitValue(text[i + 2]));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

// `shown` is the name the caller gave (the URL for "file://"), so messages name what they asked for.
std::string kindProblem(mode_t mode) {
    return S_ISDIR(mode) ? "it is a folder" : "it is not a regular file";
}

// A FIFO or a device in a file's place must not be opened at all: opening a FIFO blocks until
// someone writes to it, and a device may act on being opened. The kind is looked at first, and
// the open does not block, for the case where the file is swapped in between.
std::optional<std::string> readPlainFile(const std::string& path, const std::string& shown,
                                         std::string& error) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        return fail(error, "Cannot read " + shown + ": " + kindProblem(info.st_mode));
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return fail(error, "Cannot open " + shown + ": " + std::strerror(errno));
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const std::string reason = kindProblem(info.st_mode);
        ::close(fd);
        return fail(error, "Cannot read " + shown + ": " + reason);
    }
    if (static_cast<std::size_t>(info.st_size) > kMaxFileBytes) {
        ::close(fd);
        return tooLarge(shown, error);
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            const std::string reason = std::strerror(errno);
            ::close(fd);
            return fail(error, "Cannot read " + shown + ": " + reason);
        }
        if (got == 0) break;
        if (bytes.size() + static_cast<std::size_t>(got) > kMaxFileBytes) {
            ::close(fd);
            return tooLarge(shown, error);
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return bytes;
}

// Packaged assets are reachable only through SDL (on Android it reads them out of the APK).
std::optional<std::string> readAsset(const std::string& assetPath, const std::string& shown,
                                     std::string& error) {
    SDL_RWops* file = SDL_RWFromFile(assetPath.c_str(), "rb");
    if (!file) return fail(error, "Cannot open " + shown + ": " + SDL_GetError());
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const std::size_t got = SDL_RWread(file, buffer, 1, sizeof buffer);
        if (got == 0) break;
        if (bytes.size() + got > kMaxFileBytes) {
            SDL_RWclose(file);
            return tooLarge(shown, error);
        }
        bytes.append(buffer, got);
    }
    SDL_RWclose(file);
    return bytes;
}

}  // namespace

std::optional<std::string> readFileBytes(std::string_view pathOrUrl, std::string& error) {
    if (pathOrUrl.empty()) return fail(error, "Cannot read a file with an empty name");
    // A NUL byte (raw or "%00") would cut the name short and open some other file.
    if (pathOrUrl.find('\0') != std::string_view::npos || pathOrUrl.find("%00") != std::string_view::npos) {
        return fail(error, "Cannot read a file whose name holds a NUL byte");
    }
    const std::string shown(pathOrUrl);
    if (!isUrl(pathOrUrl)) return readPlainFile(shown, shown, error);
    if (pathOrUrl.starts_with(kFileScheme)) {
        // "file:///abs/path" and "file://localhost/abs/path" name the same local file.
        std::string_view rest = pathOrUrl.substr(kFileScheme.size());
        if (rest.starts_with("localhost/")) rest.remove_prefix(std::string_view("localhost").size());
        if (!rest.starts_with('/')) {
            return fail(error, "Cannot read " + shown + ": not a local file URL");
        }
        return readPlainFile(percentDecoded(rest), shown, error);
    }
    const auto marker = pathOrUrl.find(kAssetMarker);
    if (marker == std::string_view::npos) {
        return fail(error, "Cannot read " + shown + ": only local files and packaged assets are read");
    }
    return readAsset(percentDecoded(pathOrUrl.substr(marker + kAssetMarker.size())), shown, error);
}

}  // namespace rg
