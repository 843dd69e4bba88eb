/*
 * Passes links to a platform function and offers an event for the back action, both kept in the
 * current engine's context. openUrl first checks the link with isOpenableUrl, then looks for an
 * installed handler and reports what the handler returned. A refused link therefore does not reach
 * the platform.
 */
#include "engine/core/SystemActions.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace rg {

namespace {

// What the current engine's platform offers.
struct DeviceActions {
    std::function<bool(const std::string&)> openUrl;
    Event<> back;
};

DeviceActions& actions() {
    return Engine::current().context<DeviceActions>();
}

// The casts matter: tolower is undefined for negative values other than EOF, which bytes above
// 0x7F would be where char is signed.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

bool isOpenableUrl(std::string_view url) {
    static constexpr std::array<std::string_view, 4> kSchemes = {"https://", "http://", "market://",
                                                                 "itms-apps://"};
    const bool known = std::any_of(kSchemes.begin(), kSchemes.end(), [&](std::string_view s) {
        return startsWithNoCase(url, s) && url.size() > s.size();
    });
    const bool clean = std::none_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        // Covers the space and the control characters; bytes from 0x80 up are allowed.
        return u <= 0x20 || u == 0x7F;
    });
    return known && clean;
}

bool openUrl(std::string_view url) {
    if (!isOpenableUrl(url)) {
        log::warn("refused to open link \"{}\": only http(s) and app-store links are opened", url);
        return false;
    }
    const std::string link(url);
    const auto& handler = actions().openUrl;
    // Empty until setOpenUrlHandler is called, or after it was given an empty function.
    if (!handler) {
        log::info("open link {} (no device to open it on)", link);
        return false;
    }
    const bool opened = handler(link);
    if (!opened) log::warn("the device could not open link {}", link);
    return opened;
}

void setOpenUrlHandler(std::function<bool(const std::string& url)> handler) {
    actions().openUrl = std::move(handler);
}

Event<>& backAction() {
    return actions().back;
}

}  // namespace rg
