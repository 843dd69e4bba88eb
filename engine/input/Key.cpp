/*
 * Turns keys into names and names into keys through one table indexed by the enum's value, so the
 * two directions share the same spelling. Names are found by a linear scan.
 */
#include "engine/input/Key.h"

#include <array>

namespace rg {

namespace {

// The order must follow the enum exactly: a misplaced name still compiles but maps to the wrong
// key, and a missing one leaves an empty entry that an empty name would match.
constexpr std::array<std::string_view, static_cast<std::size_t>(Key::Count)> kNames = {
    "A",    "B",     "C",    "D",    "E",      "F",    "G",      "H",     "I",    "J",         "K",    "L",
    "M",    "N",     "O",    "P",    "Q",      "R",    "S",      "T",     "U",    "V",         "W",    "X",
    "Y",    "Z",     "Num0", "Num1", "Num2",   "Num3", "Num4",   "Num5",  "Num6", "Num7",      "Num8", "Num9",
    "Left", "Right", "Up",   "Down", "Escape", "Back", "Return", "Space", "Tab",  "Backspace",
};

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Folds ASCII letters only, whatever the locale.
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

std::string_view keyName(Key key) {
    const auto index = static_cast<std::size_t>(key);
    return index < kNames.size() ? kNames[index] : std::string_view("Unknown");
}

std::optional<Key> keyFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (equalsIgnoringCase(kNames[i], name)) return static_cast<Key>(i);
    }
    return std::nullopt;
}

}  // namespace rg
