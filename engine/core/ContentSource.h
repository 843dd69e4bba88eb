// ContentSource: the one way to the shipped data (the content/ folder the build assembles):
// static data, sounds, fonts. A name is relative to the shipped-data folder (Folders::dataPath());
// on the desktop that is a folder of files, on Android the package's assets, which SDL's file
// layer (SDL_RWops) reads out of the APK (readFileBytes reads "!/assets/" URLs that way). Nothing
// shipped is looked for anywhere else, so what the game shows is what the package holds.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rg {

class ContentSource {
  public:
    // Every byte of a shipped file, or nullopt with `error` naming it and the reason; names that
    // are not valid (isValidName) are refused without looking.
    static std::optional<std::string> read(std::string_view name, std::string& error);
    // The full path or URL the name is read from (for messages, and for readers that take one).
    static std::string location(std::string_view name);
    // A name is relative, non-empty, uses '/' between folders, holds no ':' and stays inside the
    // shipped data (no "." or ".." segments, no empty ones).
    static bool isValidName(std::string_view name);
};

}  // namespace rg
