/*
 * Maps a name to a path or URL under the shipped-data folder and loads its bytes, after a purely
 * textual check that keeps the name inside that folder.
 */
#include "engine/core/ContentSource.h"

#include "engine/core/FileReader.h"
#include "engine/core/Folders.h"
#include "engine/core/PrintableText.h"

namespace rg {

std::optional<std::string> ContentSource::read(std::string_view name, std::string& error) {
    if (!isValidName(name)) {
        error = "Cannot read \"" + printable(name) + "\" from the shipped data: not a name inside it";
        return std::nullopt;
    }
    return readFileBytes(location(name), error);
}

// Only joins, without checking the name; read() has already called isValidName by the time it
// comes here.
std::string ContentSource::location(std::string_view name) {
    return joinPath(Folders::dataPath(), name);
}

bool ContentSource::isValidName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
    if (name.find(':') != std::string_view::npos) return false;
    std::size_t start = 0;
    // The bound is <= so that a trailing slash is caught: for "sounds/" the second round starts at
    // 7, equal to the size, finds an empty segment and refuses the name.
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        const std::string_view segment = name.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace rg
