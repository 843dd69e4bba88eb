// --stats through the real executable: a run through the menus into a mission prints its frame
// figures as lines a tool can read.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tests/engine/core/TempFolder.h"
#include "tests/scenes/GameProcess.h"

namespace rg {
namespace {

TEST(StatsRun, AnAutoplayedRunPrintsItsFramesLoadsPhasesAndMemory) {
    testing::TempFolder folder;
    const testing::GameRun run =
        testing::runGame({"--headless", "--no-render", "--autoplay", "--seed", "3", "--seconds", "30",
                          "--stats", "--save-dir", (folder / "save").string()},
                         folder / "run");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(run.output, m,
                                  std::regex("stats: frames=([0-9]+) median_ms=[0-9.]+ p99_ms=[0-9.]+ "
                                             "worst_ms=[0-9.]+ worst_frame=[0-9]+\n")))
        << run.output;
    EXPECT_EQ(std::stoi(m[1]), 30 * 60) << "every frame of the run, at 1/60 s a frame";
    // The start-up screen, the menu, the mission: each load is the frame that builds it and the next.
    ASSERT_TRUE(std::regex_search(run.output, m,
                                  std::regex("stats: worst_load_ms=[0-9.]+ frame=[0-9]+ "
                                             "load_frames=([0-9]+)\n")))
        << run.output;
    EXPECT_GE(std::stoi(m[1]), 4);
    EXPECT_TRUE(
        std::regex_search(run.output, std::regex("stats: worst_outside_loads_ms=[0-9.]+ frame=[0-9]+\n")));
    for (const char* phase : {"Input", "FixedStep", "Render", "SceneLoad", "Present"}) {
        EXPECT_TRUE(std::regex_search(
            run.output, std::regex(std::string("stats: worst_frame_phase=") + phase + " ms=[0-9.]+\n")))
            << phase;
    }
    EXPECT_TRUE(std::regex_search(run.output, std::regex("stats: peak_resident_kb=[1-9][0-9]*\n")));
}

}  // namespace
}  // namespace rg
