/*
 * Decides whether an output path is usable by comparing the kind of thing found there with the
 * kind wanted. Both public checks go through unusable(), which returns an empty string for
 * acceptance and otherwise a sentence to show the user.
 */
#include "engine/core/OutputTarget.h"

#include <system_error>

#include "engine/core/PrintableText.h"

namespace rg {

namespace {

std::string kindName(std::filesystem::file_type type) {
    switch (type) {
        case std::filesystem::file_type::directory:
            return "a folder";
        case std::filesystem::file_type::fifo:
            return "a FIFO";
        case std::filesystem::file_type::character:
            return "a character device";
        case std::filesystem::file_type::block:
            return "a block device";
        case std::filesystem::file_type::socket:
            return "a socket";
        case std::filesystem::file_type::regular:
            return "a regular file";
        default:
            return "not a regular file";
    }
}

std::string unusable(const std::filesystem::path& path, std::filesystem::file_type wanted,
                     const char* wantedName) {
    // Passing an error code keeps status() from throwing, so a failed lookup becomes a reason too.
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    const std::filesystem::file_type type = status.type();
    // This comes before the test of ec because a missing path may set ec as well, yet it is
    // acceptable.
    if (type == std::filesystem::file_type::not_found || type == wanted) return "";
    if (ec) return printable(path.string()) + " cannot be looked at: " + ec.message();
    // A folder given where a file is wanted reads "... is a folder, not a regular file".
    return printable(path.string()) + " is " + kindName(type) + ", not " + wantedName;
}

}  // namespace

std::string unusableFileTarget(const std::filesystem::path& path) {
    return unusable(path, std::filesystem::file_type::regular, "a regular file");
}

std::string unusableFolderTarget(const std::filesystem::path& path) {
    return unusable(path, std::filesystem::file_type::directory, "a folder");
}

}  // namespace rg
