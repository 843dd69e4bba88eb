/*
 * Drives FrameCapture with hand-made frame times and CommandLine with hand-made arguments, so
 * neither a window nor a real clock is needed. The capture tests feed rising times to due(), tag
 * each returned file name with its frame number and compare the whole list, then ask missed() what
 * was left over. The command line tests go through one helper that collects the error text, and
 * check either the filled options or the exit code.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/app/CommandLine.h"
#include "engine/app/FrameCapture.h"

namespace rg {
namespace {

std::vector<std::string> names(const std::vector<std::filesystem::path>& files) {
    std::vector<std::string> out;
    for (const auto& f : files) out.push_back(f.filename().string());
    return out;
}

// The shots are listed out of time order: late.png comes first in the options but last in the
// result, while the two that share 0.5 keep their listed order. The loop runs on to 3 s, so a shot
// taken twice would show up as an extra entry.
TEST(FrameCapture, TakesEachScreenshotOnceAtTheFirstFrameAtOrPastItsTime) {
    AppOptions options;
    options.screenshots = {{"late.png", 2.0}, {"early.png", 0.5}, {"same.png", 0.5}};
    FrameCapture capture(options);
    std::vector<std::string> taken;
    double t = 0.0;
    for (int frame = 0; frame <= 180; ++frame, t += 1.0 / 60.0) {
        for (const auto& name : names(capture.due(t))) taken.push_back(name + "@" + std::to_string(frame));
    }
    // 1/60 steps add up to just under 0.5 and 2; those frames still count.
    EXPECT_EQ(taken, (std::vector<std::string>{"early.png@30", "same.png@30", "late.png@120"}));
    EXPECT_TRUE(capture.missed().empty());
    EXPECT_FALSE(capture.pending());
}

// Due times stay on multiples of 0.25 rather than counting from the last picture. After the
// picture at 0.3 the next is due at 0.5, which is frame 5; counting from 0.3 would give 0.55 and
// frame 6. The last frame is at 1.0 s, so the shot at 10 s stays missed.
TEST(FrameCapture, NumbersSequenceFramesWithoutGapsAndReportsMissedShots) {
    AppOptions options;
    options.framesDir = "frames";
    options.frameEvery = 0.25;
    options.screenshots = {{"never.png", 10.0}};
    FrameCapture capture(options);
    std::vector<std::string> taken;
    // Frames of 0.1 s: pictures at 0, 0.3 (first past 0.25), 0.5, 0.8, 1.0.
    for (int frame = 0; frame <= 10; ++frame) {
        for (const auto& name : names(capture.due(frame * 0.1)))
            taken.push_back(name + "@" + std::to_string(frame));
    }
    EXPECT_EQ(taken, (std::vector<std::string>{"frame_00000.png@0", "frame_00001.png@3", "frame_00002.png@5",
                                               "frame_00003.png@8", "frame_00004.png@10"}));
    ASSERT_EQ(capture.missed().size(), 1u);
    EXPECT_EQ(capture.missed()[0].file, "never.png");
}

// Takes the arguments by value because it puts a program name in front, where argv[0] is expected.
// Normal output is dropped; error text goes to err.
ParsedCommandLine parse(std::vector<const char*> args, std::string& err) {
    args.insert(args.begin(), "railguard");
    std::ostringstream out, errors;
    ParsedCommandLine parsed = CommandLine::parse(static_cast<int>(args.size()), args.data(), out, errors);
    err = errors.str();
    return parsed;
}

TEST(WindowCommandLine, ReadsWindowAndPictureOptions) {
    std::string err;
    const ParsedCommandLine parsed =
        parse({"--window", "800x600", "--fullscreen", "--screenshot", "a.png", "--at", "2", "--screenshot",
               "b.png", "--at", "0.5", "--frames-dir", "out", "--every", "0.5"},
              err);
    ASSERT_FALSE(parsed.exitCode) << err;
    const AppOptions& o = parsed.options;
    EXPECT_EQ(o.windowWidth, 800);
    EXPECT_EQ(o.windowHeight, 600);
    EXPECT_TRUE(o.fullscreen);
    // Each --at belongs to the --screenshot before it, and the shots keep command line order even
    // though b.png is due first.
    ASSERT_EQ(o.screenshots.size(), 2u);
    EXPECT_EQ(o.screenshots[0].file, "a.png");
    EXPECT_EQ(o.screenshots[0].at, 2.0);
    EXPECT_EQ(o.screenshots[1].file, "b.png");
    EXPECT_EQ(o.screenshots[1].at, 0.5);
    EXPECT_EQ(o.framesDir, std::filesystem::path("out"));
    EXPECT_EQ(o.frameEvery, 0.5);
}

TEST(WindowCommandLine, RejectsMalformedOptionsWithExitCode2) {
    // Each row breaks one rule, such as a missing height, a zero size, a time without a screenshot
    // or an interval without a folder. Rows need at least two entries, since the failure message
    // prints args[0] and args[1].
    const std::vector<std::vector<const char*>> bad = {
        {"--window", "800"},
        {"--window", "0x600"},
        {"--window", "800x600x2"},
        {"--screenshot", "a.png"},
        {"--at", "1"},
        {"--screenshot", "a.png", "--at", "-1"},
        {"--every", "0.5"},
        {"--frames-dir", "d", "--every", "0"},
    };
    for (const auto& args : bad) {
        std::string err;
        const ParsedCommandLine parsed = parse(args, err);
        ASSERT_TRUE(parsed.exitCode.has_value()) << args[0] << " " << args[1];
        EXPECT_EQ(*parsed.exitCode, 2);
        EXPECT_FALSE(err.empty());
    }
}

}  // namespace
}  // namespace rg
