// SystemActions: what the game asks of the device — open a link, react to the back action.
// The app wires them to the platform; in tests and headless runs they only log or are invoked by
// hand. Both belong to the current engine.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace rg {

// --- Links
// Opens `url` in the device's browser or store. Only http, https and app-store links
// ("market:", "itms-apps:") without spaces or control characters are passed on; anything else
// is refused and logged, since links come from data files and must not start other programs.
// Returns whether the link was handed to the device.
bool openUrl(std::string_view url);
// Whether openUrl would pass this link on.
bool isOpenableUrl(std::string_view url);
// What opening means on this platform (the app sets it; by default the link is only logged).
// The handler returns false when the device could not open it.
void setOpenUrlHandler(std::function<bool(const std::string& url)> handler);

// Whether a link opens in a program beside the game (a desktop's browser) rather than in an app
// that comes up over it (a phone's store), so the game should say what it opened.
constexpr bool linksOpenBesideTheGame() {
#if defined(__ANDROID__)
    return false;
#else
    return true;
#endif
}

// --- Back
// Escape on desktop and the system back key on Android, once per press.
Event<>& backAction();

}  // namespace rg
