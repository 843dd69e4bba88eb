/*
 * Checks which links openUrl hands to the installed handler and that its result is passed back.
 * The handler belongs to the engine, so a HeadlessRunner must exist before one is set.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/SystemActions.h"

namespace rg {
namespace {

TEST(OpenUrl, PassesOnlyWebAndStoreLinksToTheDevice) {
    HeadlessRunner run;  // the device handler is the engine's
    std::vector<std::string> opened;
    setOpenUrlHandler([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"https://play.google.com/store/apps/details?id=com.railguard", true},
        {"HTTP://example.com", true},
        {"market://details?id=com.railguard", true},
        {"itms-apps://itunes.apple.com/app/id1", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--flag", false},
        {"", false},
    };
    for (const Case& c : cases) {
        opened.clear();
        EXPECT_EQ(openUrl(c.url), c.opens) << c.url;
        // The return value alone could not show that a refused link never reached the handler.
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << c.url;
    }
    setOpenUrlHandler(nullptr);
    EXPECT_FALSE(openUrl("https://example.com")) << "no device to open it on";
}

TEST(OpenUrl, ReportsWhenTheDeviceFails) {
    HeadlessRunner run;
    setOpenUrlHandler([](const std::string&) { return false; });
    // The link is acceptable, so false can only come from the handler.
    EXPECT_FALSE(openUrl("https://example.com"));
    setOpenUrlHandler(nullptr);
}

}  // namespace
}  // namespace rg
