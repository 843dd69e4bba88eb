// UpgradeType: the six kinds of rifle upgrade and the two-letter codes that name their slots.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace rg {

// The values are stored (as list positions in menus), so they never change.
enum class UpgradeType { Muzzle = 0, Ammo = 1, Body = 2, Grip = 3, Scope = 4, Clip = 5 };

// Every type from Muzzle to Clip, in value order.
inline constexpr std::array<UpgradeType, 6> kAllUpgradeTypes = {UpgradeType::Muzzle, UpgradeType::Ammo,
                                                                UpgradeType::Body,   UpgradeType::Grip,
                                                                UpgradeType::Scope,  UpgradeType::Clip};

// Codes of the two slots that are only stored: no type reaches them and they are never bought.
inline constexpr std::string_view kNightVisionCode = "nv";
inline constexpr std::string_view kSilencerCode = "sp";

// "bu", "au", "su", "pu", "sc", "cu"; nothing for a value outside the six.
std::optional<std::string_view> upgradeCode(UpgradeType type);
// The type whose code is exactly `code`; nothing for any other text ("nv" and "sp" included).
std::optional<UpgradeType> upgradeTypeForCode(std::string_view code);
// The enumerator's name ("Muzzle"), or its number for a value outside the six.
std::string upgradeTypeName(UpgradeType type);

}  // namespace rg
