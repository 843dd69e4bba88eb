// The keys the game reads, independent of the platform's key codes, and their script names.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace rg {

// Letters and digits, the arrows, and the few control keys the game binds. Back is the Android
// system back key; the app maps both it and Escape, and the game treats them alike.
enum class Key : std::uint8_t {
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    Left,
    Right,
    Up,
    Down,
    Escape,
    Back,
    Return,
    Space,
    Tab,
    Backspace,
    Count  // number of keys; not a key
};

// The name used in input scripts and logs: "A", "Num0", "Escape", ...
std::string_view keyName(Key key);

// The key of a name, ignoring letter case; empty for an unknown name.
std::optional<Key> keyFromName(std::string_view name);

}  // namespace rg
