/*
 * Converts between the settings map and its text, holding no state between calls. On reading,
 * parseSettings cuts the text into lines, parseLine splits a setting into type letter, key and
 * value, and parseValue decodes the value; the first problem ends the parse, so the caller gets a
 * complete map or none. On writing, serializeSettings walks the map and appendEscaped encodes the
 * text fields. The two directions mirror each other, so a change to an escape, a type letter or a
 * limit must suit both.
 */
#include "engine/core/SettingsFormat.h"

#include "engine/core/HexDigit.h"

#include <charconv>

namespace rg {
namespace {

// The first line must equal this exactly, apart from a trailing carriage return, so changing it
// makes existing files unreadable.
constexpr std::string_view kHeader = "# railguard settings 1";
// The longest line a valid file can hold: every byte of a key and a value escaped as "\xHH".
constexpr std::size_t kMaxLineBytes = 4 * (kMaxSettingKeyBytes + kMaxSettingValueBytes) + 8;

const char* kHexDigits = "0123456789ABCDEF";

// Escapes the bytes that would confuse the line and field splitting. Backslash itself is escaped
// so that text which already looks like an escape survives: a backslash followed by "s" is written
// with two backslashes and reads back as the same two characters.
void appendEscaped(std::string& out, std::string_view field) {
    for (const char c : field) {
        // Where char is signed, a byte such as 0xC3 would be negative and pass for a control byte;
        // the unsigned copy keeps UTF-8 bytes out of the hex branch, and they are written as they
        // are.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case ' ':
                out += "\\s";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (byte < 0x20 || byte == 0x7f) {
                    out += "\\x";
                    // The high four bits come first: byte 0x1F gives "1" and then "F".
                    out += kHexDigits[byte >> 4];
                    out += kHexDigits[byte & 0xf];
                } else {
                    out += c;
                }
        }
    }
}

// Undoes appendEscaped; nullopt on a bad escape or a raw byte that is always escaped.
std::optional<std::string> unescape(std::string_view field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        const char c = field[i];
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) return std::nullopt;
        if (c != '\\') {
            out += c;
            continue;
        }
        // Steps onto the letter after the backslash; a backslash that ends the field has no letter
        // and is an error.
        if (++i == field.size()) return std::nullopt;
        switch (field[i]) {
            case '\\':
                out += '\\';
                break;
            case 's':
                out += ' ';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'x': {
                // Here i is at the "x", so both digits exist only if i + 2 is still inside the
                // field.
                if (i + 2 >= field.size()) return std::nullopt;
                const int high = hexDigitValue(field[i + 1]);
                const int low = hexDigitValue(field[i + 2]);
                if (high < 0 || low < 0) return std::nullopt;
                // The digits "1" and "F" give 1 * 16 + 15 = 31. The loop's own increment then
                // moves past the second digit, after the two added below.
                out += static_cast<char>(high * 16 + low);
                i += 2;
                break;
            }
            default:
                return std::nullopt;
        }
    }
    return out;
}

// Accepts the field only when the number fills all of it. "12" passes, while "12abc", an empty
// field and a number outside the type's range fail. from_chars ignores the locale, so the decimal
// sign is a point on every machine.
template <typename Number>
std::optional<Number> parseNumber(std::string_view text) {
    Number value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<SettingValue> parseValue(char type, std::string_view field) {
    switch (type) {
        case 'i':
            if (auto number = parseNumber<int>(field)) return SettingValue{*number};
            return std::nullopt;
        case 'f':
            if (auto number = parseNumber<float>(field)) return SettingValue{*number};
            return std::nullopt;
        case 's':
            // The limit is on the decoded text: an escaped field may be up to four times as long
            // as the value it holds.
            if (auto text = unescape(field); text && text->size() <= kMaxSettingValueBytes) {
                return SettingValue{std::move(*text)};
            }
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

// Fills in the error and returns nullopt, so that a caller can report and leave in one statement.
std::nullopt_t failAt(std::string& error, std::size_t line, std::string_view reason) {
    error = "line " + std::to_string(line) + ": " + std::string(reason);
    return std::nullopt;
}

// Reads one setting line into the map; returns the reason it cannot, or empty.
std::string_view parseLine(std::string_view line, SettingsMap& settings) {
    // The shortest line that passes has three bytes: letter, space and a one-byte key.
    if (line.size() < 3 || line[1] != ' ') return "expected a type letter, a key and a value";
    const char type = line[0];
    if (type != 'i' && type != 'f' && type != 's') return "unknown type letter";
    line.remove_prefix(2);
    const std::size_t space = line.find(' ');
    // Without a second space, find gives npos and substr takes the rest of the line as the key.
    // This is what lets a text setting omit its trailing space when its value is empty.
    const std::string_view keyField = line.substr(0, space);
    const std::string_view valueField =
        space == std::string_view::npos ? std::string_view{} : line.substr(space + 1);
    if (space == std::string_view::npos && type != 's') return "missing value";
    // Spaces inside a value are written as an escape, so a raw one means the line was not produced
    // by serializeSettings.
    if (valueField.find(' ') != std::string_view::npos) return "raw space in the value";
    auto key = unescape(keyField);
    if (!key || key->empty() || key->size() > kMaxSettingKeyBytes) return "bad key";
    // Compared after unescaping, so two spellings of the same key count as duplicates.
    if (settings.contains(*key)) return "key appears twice";
    if (settings.size() >= kMaxSettingCount) return "too many settings";
    auto value = parseValue(type, valueField);
    if (!value) return "bad value";
    settings.emplace(std::move(*key), std::move(*value));
    return {};
}

}  // namespace

std::optional<SettingsMap> parseSettings(std::string_view text, std::string& error) {
    SettingsMap settings;
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The text shrinks by at least one byte per round, so the loop ends; a last line without a
        // newline is still read.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Measured before the carriage return is dropped; the 8 spare bytes in the limit leave
        // room for it, the type letter and the two spaces.
        if (line.size() > kMaxLineBytes) return failAt(error, lineNumber, "line too long");
        if (line.ends_with('\r')) line.remove_suffix(1);  // tolerate a file saved with CRLF
        if (lineNumber == 1) {
            if (line != kHeader) return failAt(error, lineNumber, "not a settings file");
            continue;
        }
        // Skipped lines still count, so the number in an error matches what an editor shows.
        if (line.empty() || line.starts_with('#')) continue;
        if (const std::string_view reason = parseLine(line, settings); !reason.empty()) {
            return failAt(error, lineNumber, reason);
        }
    }
    return settings;
}

std::string serializeSettings(const SettingsMap& settings) {
    std::string text(kHeader);
    text += '\n';
    for (const auto& [key, value] : settings) {
        // The index follows the order of types in SettingValue: 0 is int, 1 is float, 2 is string.
        // Reordering that variant would write wrong type letters.
        const auto index = value.index();
        text += index == 0 ? 'i' : index == 1 ? 'f' : 's';
        text += ' ';
        appendEscaped(text, key);
        text += ' ';
        if (const int* number = std::get_if<int>(&value)) {
            text += std::to_string(*number);
        } else if (const float* real = std::get_if<float>(&value)) {
            char buffer[32];
            // With no precision given, to_chars writes the shortest text that reads back as the
            // same float, which fits well within 32 characters.
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, *real);
            text.append(buffer, result.ptr);
        } else {
            appendEscaped(text, std::get<std::string>(value));
        }
        text += '\n';
    }
    return text;
}

}  // namespace rg
