/*
 * Ties each upgrade type to its code and name in one table and answers lookups both ways by
 * scanning it. A type outside the table finds no row, so a value cast from a stray integer gives
 * no code, and its number in place of a name.
 */
#include "game/data/UpgradeType.h"

namespace rg {

namespace {

struct UpgradeTypeInfo {
    UpgradeType type;
    std::string_view code;
    std::string_view name;
};

// WeaponModel joins these codes with a step number, "su" and 2 making "su2", to find upgrade
// steps, so a changed code must match the unique names in the data.
constexpr std::array<UpgradeTypeInfo, 6> kInfo = {{
    {UpgradeType::Muzzle, "bu", "Muzzle"},
    {UpgradeType::Ammo, "au", "Ammo"},
    {UpgradeType::Body, "su", "Body"},
    {UpgradeType::Grip, "pu", "Grip"},
    {UpgradeType::Scope, "sc", "Scope"},
    {UpgradeType::Clip, "cu", "Clip"},
}};

const UpgradeTypeInfo* infoFor(UpgradeType type) {
    for (const auto& info : kInfo) {
        if (info.type == type) return &info;
    }
    return nullptr;
}

}  // namespace

std::optional<std::string_view> upgradeCode(UpgradeType type) {
    const UpgradeTypeInfo* info = infoFor(type);
    if (info == nullptr) return std::nullopt;
    return info->code;
}

std::optional<UpgradeType> upgradeTypeForCode(std::string_view code) {
    for (const auto& info : kInfo) {
        if (info.code == code) return info.type;
    }
    return std::nullopt;
}

std::string upgradeTypeName(UpgradeType type) {
    const UpgradeTypeInfo* info = infoFor(type);
    return info ? std::string(info->name) : std::to_string(static_cast<int>(type));
}

}  // namespace rg
