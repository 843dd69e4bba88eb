/*
 * Sends messages through the log functions and reads them back, either from a LogCapture or from a
 * log file in a temporary folder. log::init with a path starts the file, and log::finishFile ends
 * it and says whether the writing went well. The logger is shared by the whole process, so the
 * tests that give init a path finish with init(std::nullopt), which keeps the next test free of
 * their file. The last test leaves that logger alone and drives a LogFileSink through an spdlog
 * logger of its own.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "engine/core/LogCapture.h"
#include "engine/core/LogFileSink.h"
#include "tests/engine/core/FileSizeLimit.h"
#include "tests/engine/core/TempFolder.h"

namespace rg {
namespace {

using testing::TempFolder;

TEST(LogTest, MessagesKeepTheGameTextExactly) {
    log::LogCapture capture;
    log::info("1988 Key not found: {}", "M24");
    // The braces arrive in an argument, so they are plain text; only the format string's own {} is
    // filled in.
    log::warn("{}", "text with {braces} and 100%");
    log::debug("debug {}", 1);
    EXPECT_EQ(capture.lines(),
              (std::vector<std::string>{"1988 Key not found: M24", "text with {braces} and 100%", "debug 1"}));
}

TEST(LogTest, FileSinkGetsEachLineAndCapturesSurviveInit) {
    TempFolder folder;
    // Made before init, since the point is that setting up the file does not cut off a capture
    // already listening.
    log::LogCapture capture;
    log::init(folder / "railguard.log");
    log::error("Cannot load {}", "StaticData.plist");
    log::debug("hidden from the file unless verbose");
    log::logger().flush();
    const std::string written = TempFolder::read(folder / "railguard.log");
    EXPECT_NE(written.find("[error] Cannot load StaticData.plist\n"), std::string::npos) << written;
    EXPECT_EQ(written.find("hidden"), std::string::npos) << written;
    EXPECT_TRUE(capture.contains("Cannot load StaticData.plist"));
    log::init(std::nullopt);
}

TEST(LogTest, EveryLineIsInTheFileAsSoonAsItIsLoggedAndFinishingClosesIt) {
    TempFolder folder;
    log::init(folder / "railguard.log");
    log::info("an ordinary line");  // no flush asked for: a killed run must still leave it
    EXPECT_NE(TempFolder::read(folder / "railguard.log").find("[info] an ordinary line\n"),
              std::string::npos);
    std::string error;
    EXPECT_TRUE(log::finishFile(error)) << error;
    log::info("after the end");
    EXPECT_EQ(TempFolder::read(folder / "railguard.log").find("after the end"), std::string::npos);
    log::init(std::nullopt);
}

TEST(LogTest, UnopenableLogFileIsReportedSkippedAndFailsTheFinish) {
    TempFolder folder;
    log::LogCapture capture;
    TempFolder::write(folder / "plain", "a file, not a folder");
    // A regular file stands where the parent folder should be, so the open fails whatever the
    // user's permissions.
    log::init(folder / "plain" / "railguard.log");
    EXPECT_TRUE(capture.contains("the log file is not written: cannot open"));
    log::info("still logging");
    EXPECT_TRUE(capture.contains("still logging"));
    std::string error;
    EXPECT_FALSE(log::finishFile(error));
    EXPECT_NE(error.find("railguard.log"), std::string::npos) << error;
    log::init(std::nullopt);
}

TEST(LogTest, AFailedWriteStopsTheFileAndTheFinishReportsIt) {
    TempFolder folder;
    auto sink = std::make_shared<LogFileSink>(folder / "railguard.log");
    spdlog::logger logger("file only", sink);
    {
        const testing::FileSizeLimit nearlyFull(64);
        // At 200 characters the line cannot fit under the 64-byte limit, which is lifted again
        // before finish is asked for the outcome.
        logger.info(std::string(200, 'x'));
        logger.info("a later line");
    }
    std::string error;
    EXPECT_FALSE(sink->finish(error));
    EXPECT_NE(error.find("cannot write to " + (folder / "railguard.log").string()), std::string::npos)
        << error;
    EXPECT_NE(error.find(std::strerror(EFBIG)), std::string::npos) << error;
    EXPECT_EQ(TempFolder::read(folder / "railguard.log").find("a later line"), std::string::npos);
}

}  // namespace
}  // namespace rg
