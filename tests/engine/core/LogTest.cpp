/*
 * Logs through the shared logger and reads the result back from a LogCapture and, where a file is
 * involved, from that file. A capture must exist before the messages it should record, and must
 * keep recording when log::init sets up the output again. Tests that call init end with
 * init(std::nullopt), since the logger is shared with the tests after them.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "tests/engine/core/TempFolder.h"

namespace rg {
namespace {

using testing::TempFolder;

TEST(LogTest, MessagesKeepTheGameTextExactly) {
    log::LogCapture capture;
    log::info("1988 Key not found: {}", "M24");
    // Braces inside an argument are plain text; only the format string is parsed.
    log::warn("{}", "text with {braces} and 100%");
    log::debug("debug {}", 1);
    EXPECT_EQ(capture.lines(),
              (std::vector<std::string>{"1988 Key not found: M24", "text with {braces} and 100%", "debug 1"}));
}

TEST(LogTest, FileSinkGetsEachLineAndCapturesSurviveInit) {
    TempFolder folder;
    log::LogCapture capture;
    log::init(folder / "railguard.log");
    log::error("Cannot load {}", "StaticData.plist");
    log::debug("hidden from the file unless verbose");
    // Flushed first, since written lines may still be buffered when the file is read.
    log::logger().flush();
    const std::string written = TempFolder::read(folder / "railguard.log");
    EXPECT_NE(written.find("[error] Cannot load StaticData.plist\n"), std::string::npos) << written;
    EXPECT_EQ(written.find("hidden"), std::string::npos) << written;
    EXPECT_TRUE(capture.contains("Cannot load StaticData.plist"));
    log::init(std::nullopt);
}

TEST(LogTest, UnopenableLogFileIsReportedAndSkipped) {
    TempFolder folder;
    log::LogCapture capture;
    TempFolder::write(folder / "plain", "a file, not a folder");
    // A path below a plain file cannot be opened, whatever the permissions.
    log::init(folder / "plain" / "railguard.log");
    EXPECT_TRUE(capture.contains("Cannot open the log file"));
    log::info("still logging");
    EXPECT_TRUE(capture.contains("still logging"));
    log::init(std::nullopt);
}

}  // namespace
}  // namespace rg
