// The game's own page in the platform's app store, opened by the menu's trophies control and the
// missions' rate controls.
#pragma once

#include <string>
#include <string_view>

namespace rg {

inline constexpr std::string_view kApplicationId = "com.railguard";
inline constexpr std::string_view kStoreDetailsLink = "https://play.google.com/store/apps/details?id=";

// The store's details link for this game.
std::string storePageLink();
// Opens it on the device; false when the device could not.
bool openStorePage();

}  // namespace rg
