// The insets the system reports from its own thread (on Android the activity, through the native
// method), taken by the game's thread: the newest report once, and always whole.
#include <gtest/gtest.h>

#include <optional>
#include <thread>
#include <vector>

#include "engine/app/SystemInsets.h"

namespace rg {
namespace {

// Checks how insets pass from the reporting thread to the game's. Reports go in through the native
// method and come out through systemInsets().take(), which leaves nothing to take until the next
// report. Both tests share that one place, so each case must leave it empty for the next.
void reportAsTheActivityDoes(int left, int top, int right, int bottom) {
    Java_org_railguard_game_RailguardActivity_nativeSetSafeInsets(nullptr, nullptr, left, top, right, bottom);
}

TEST(SystemInsets, TheNewestReportIsTakenOnce) {
    struct Case {
        const char* what;
        std::vector<ScreenInsets> reports;
        std::optional<ScreenInsets> taken;
    };
    // A report of zeros is still a report: the last case expects zeros, not nullopt.
    const Case cases[] = {
        {"nothing reported", {}, std::nullopt},
        {"one report", {{90, 0, 0, 0}}, ScreenInsets{90, 0, 0, 0}},
        {"a newer report before the take", {{90, 0, 0, 0}, {0, 0, 120, 30}}, ScreenInsets{0, 0, 120, 30}},
        {"the cut-out gone again", {{90, 0, 0, 0}, {0, 0, 0, 0}}, ScreenInsets{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const ScreenInsets& r : c.reports) reportAsTheActivityDoes(r.left, r.top, r.right, r.bottom);
        EXPECT_EQ(systemInsets().take(), c.taken);
        EXPECT_EQ(systemInsets().take(), std::nullopt) << "each report is taken once";
    }
}

TEST(SystemInsets, AReportFromAnotherThreadArrivesWhole) {
    constexpr int kReports = 20000;
    std::thread activity([] {
        // All four sides carry the same number, so a mix such as left 8 with top 7 shows.
        for (int i = 1; i <= kReports; ++i) reportAsTheActivityDoes(i, i, i, i);
    });
    std::optional<ScreenInsets> last;
    int torn = 0;
    // Reports may be skipped, but nothing replaces the last one, 20000, so it is there to end the
    // loop.
    while (!last || last->left != kReports) {
        if (const auto taken = systemInsets().take()) {
            if (taken->top != taken->left || taken->right != taken->left || taken->bottom != taken->left) ++torn;
            EXPECT_TRUE(!last || taken->left > last->left) << "reports arrive in order";
            last = taken;
        }
    }
    activity.join();
    EXPECT_EQ(torn, 0) << "no report mixes the sides of two";
}

}  // namespace
}  // namespace rg
