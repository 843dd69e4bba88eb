// A headless rendered run of the real executable keeps the resident size of a windowed one:
// offscreen frames are flushed and waited for, never left to pile up inside the GL.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/engine/core/TempFolder.h"
#include "tests/scenes/GameProcess.h"

namespace rg {
namespace {

using namespace std::chrono_literals;

// The process's resident size in whole megabytes (0 while it starts), or -1 once it is gone.
long residentMegabytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6)) / 1024;
    }
    return -1;
}

TEST(HeadlessMemory, TheMenuRenderedOffscreenKeepsASteadySizeNearAWindowedRun) {
    // A windowed run of the menu holds about 200 MB; before offscreen frames were flushed, a
    // headless one passed 600 MB within two seconds and kept growing.
    constexpr long kBound = 400;
    testing::TempFolder folder;
    testing::GameProcess game(
        {"--headless", "--scene", "MainMenu", "--seconds", "8", "--save-dir", (folder / "saves").string()},
        folder / "game.out");
    std::vector<long> samples;
    for (long rss; game.pid() > 0 && (rss = residentMegabytes(game.pid())) >= 0;) {
        samples.push_back(rss);
        std::this_thread::sleep_for(100ms);
    }
    ASSERT_EQ(game.wait(), 0) << game.output();
    ASSERT_GE(samples.size(), 4u) << "the run ended before its size could be watched";
    const auto half = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    const long firstHalf = *std::max_element(samples.begin(), half);
    const long secondHalf = *std::max_element(half, samples.end());
    EXPECT_LE(std::max(firstHalf, secondHalf), kBound);
    EXPECT_LE(secondHalf, firstHalf + 64) << "the size still grows";
}

}  // namespace
}  // namespace rg
