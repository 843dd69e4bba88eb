// Frame statistics: the spread of frame times, the worst frames with and without a load, the worst
// frame's phases, and the lines a tool reads.
#include <regex>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/FrameStats.h"
#include "engine/core/HeadlessRunner.h"

namespace rg {
namespace {

constexpr std::size_t kFixedStep = static_cast<std::size_t>(FramePhase::FixedStep);
constexpr std::size_t kSceneLoad = static_cast<std::size_t>(FramePhase::SceneLoad);

void addFrame(FrameStats& stats, double fixedStepMs, double presentMs, bool load = false) {
    stats.addPhaseTime(kFixedStep, fixedStepMs);
    stats.addPhaseTime(FrameStats::kPresent, presentMs);
    if (load) stats.markLoad();
    stats.endFrame();
}

TEST(FrameStats, SpreadWorstFramesAndTheWorstFramesPhases) {
    FrameStats stats;
    for (int i = 0; i < 98; ++i) addFrame(stats, 0.5, 0.5);  // 98 frames of 1 ms
    addFrame(stats, 2.5, 0.5);                               // a 3 ms hitch in play
    stats.addPhaseTime(kSceneLoad, 40.0);                    // a 45 ms load
    addFrame(stats, 4.0, 1.0, true);

    EXPECT_EQ(stats.frameCount(), 100u);
    EXPECT_NEAR(stats.percentileMilliseconds(0.5), 1.0, 0.011) << "within its 1 % bin";
    EXPECT_NEAR(stats.percentileMilliseconds(0.99), 3.0, 0.031);
    EXPECT_DOUBLE_EQ(stats.worstMilliseconds(), 45.0);
    EXPECT_DOUBLE_EQ(stats.worstOutsideLoadsMilliseconds(), 3.0);
    EXPECT_DOUBLE_EQ(stats.worstLoadMilliseconds(), 45.0);
    EXPECT_DOUBLE_EQ(stats.worstFramePhaseMilliseconds(kSceneLoad), 40.0);
    EXPECT_DOUBLE_EQ(stats.worstFramePhaseMilliseconds(kFixedStep), 4.0);
    EXPECT_DOUBLE_EQ(stats.worstFramePhaseMilliseconds(FrameStats::kPresent), 1.0);
}

TEST(FrameStats, TheReportIsOneKeyValueLinePerFigure) {
    FrameStats empty;
    std::ostringstream none;
    empty.report(none);
    EXPECT_NE(none.str().find("stats: frames=0 median_ms=0.000"), std::string::npos) << none.str();

    FrameStats stats;
    addFrame(stats, 1.0, 0.25);
    addFrame(stats, 7.0, 0.25, true);
    std::ostringstream out;
    stats.report(out);
    const std::string text = out.str();
    EXPECT_NE(text.find("stats: frames=2 "), std::string::npos) << text;
    EXPECT_NE(text.find("worst_ms=7.250 worst_frame=2"), std::string::npos) << text;
    EXPECT_NE(text.find("stats: worst_outside_loads_ms=1.250 frame=1"), std::string::npos) << text;
    EXPECT_NE(text.find("stats: worst_load_ms=7.250 frame=2 load_frames=1"), std::string::npos) << text;
    EXPECT_NE(text.find("stats: worst_frame_phase=FixedStep ms=7.000"), std::string::npos) << text;
    EXPECT_NE(text.find("stats: worst_frame_phase=Present ms=0.250"), std::string::npos) << text;
    EXPECT_TRUE(std::regex_search(text, std::regex("stats: peak_resident_kb=[1-9][0-9]*\n"))) << text;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        EXPECT_TRUE(std::regex_match(line, std::regex("stats: ([a-z_0-9]+=[A-Za-z0-9.]+ ?)+"))) << line;
    }
}

// Through the engine: a load counts for the frame that builds the scene and the one after, which
// starts its components; a scene built outside any frame counts for the frame that starts it.
TEST(FrameStats, TheEngineMarksTheTwoFramesOfALoad) {
    HeadlessRunner run;
    run.registerScene("A", 0, [](Scene&) {});
    run.registerScene("B", 1, [](Scene&) {});
    run.loadScene("A");
    run.engine().enableFrameStats();
    FrameStats& stats = *run.engine().frameStats();
    const auto frame = [&] {
        run.step();
        stats.endFrame();
    };
    frame();  // starts A's components, A having been built before it
    frame();
    run.engine().requestLoad("B");
    frame();  // builds B at its end
    frame();  // starts B's components
    frame();
    std::ostringstream out;
    stats.report(out);
    EXPECT_EQ(stats.frameCount(), 5u);
    EXPECT_NE(out.str().find("load_frames=3"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace rg
