// SettingsFormat: the settings file's text form, read and written as a pure function of text.
//
// The file is UTF-8 text, one setting per line after a fixed first line:
//     # railguard settings 1
//     i music 1
//     f volume 0.75
//     s playerName Ann\sLee
// Each line is a type letter (i: 32-bit integer, f: float, s: text), a space, the key, a space and
// the value. Keys and values escape '\' as "\\", space as "\s", newline "\n", carriage return
// "\r", tab "\t" and other control bytes as "\xHH", so a field never holds a raw space or line
// break. Text values may be empty ("s GDPRShown" with or without the trailing space). Blank
// lines and lines starting with '#' are ignored. Keys are unique; floats are written in their
// shortest round-trip form so they read back bit for bit.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace rg {

using SettingValue = std::variant<int, float, std::string>;
using SettingsMap = std::map<std::string, SettingValue, std::less<>>;

// Limits that keep a damaged or hostile file from costing more than a glance.
inline constexpr std::size_t kMaxSettingKeyBytes = 256;
inline constexpr std::size_t kMaxSettingValueBytes = 4096;
inline constexpr std::size_t kMaxSettingCount = 1024;

// Reads the text of a settings file; empty text is no settings. Returns nullopt with "line N: reason" in
// `error` when the text does not follow the format or breaks a limit.
std::optional<SettingsMap> parseSettings(std::string_view text, std::string& error);

// The text form of the settings, keys in sorted order; parseSettings reads it back unchanged.
std::string serializeSettings(const SettingsMap& settings);

}  // namespace rg
