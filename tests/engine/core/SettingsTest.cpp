/*
 * Changes settings through one Settings object and mostly checks them by opening the same file
 * with another, so that what counts is what reached the disk. Without a BackgroundFileWriter a
 * setter writes before it returns; with one, the writer has to be flushed before the file is read.
 * Whatever cannot be read as settings is moved aside under a dated name, and the store carries on
 * with defaults. Failing disks are played by a fault set on the atomic file writer.
 */
#include "engine/core/Settings.h"

#include <sys/stat.h>

#include <cerrno>
#include <functional>

#include <gtest/gtest.h>

#include "engine/core/AtomicFileWriter.h"
#include "engine/core/BackgroundFileWriter.h"
#include "engine/core/Clock.h"
#include "engine/core/Folders.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/LogCapture.h"
#include "tests/engine/core/TempFolder.h"

namespace rg {
namespace {

using testing::TempFolder;

class SettingsTest : public ::testing::Test {
protected:
    // Clears the fault even when an assertion ends a test early; left in place it would make the
    // writes of later tests fail.
    void TearDown() override { setAtomicWriteFaultForTesting({}); }

    HeadlessRunner run;  // a damaged file set aside is named by its engine's clock
    TempFolder folder;
    // Built from folder, so it must be declared after it. This is only a path: no file exists
    // until a test writes one.
    std::filesystem::path file = folder / "settings.cfg";
};

TEST_F(SettingsTest, ValuesSurviveAReopen) {
    // Characters that could break a format of one line per setting: quotes, a newline, a
    // backslash, a tab, a control byte and a non-ASCII letter.
    const std::string awkward = "two words = \"yes\"\nnext line\\ \t tab, \x01 and Coupé";
    {
        Settings settings = Settings::open(file);
        EXPECT_TRUE(settings.setInt("music", 1));
        // The smallest int, written as a subtraction because 2147483648 does not fit an int before
        // the minus sign is applied.
        EXPECT_TRUE(settings.setInt("lvl", -2147483647 - 1));
        EXPECT_TRUE(settings.setFloat("volume", 0.1f));
        EXPECT_TRUE(settings.setString("GDPRShown", ""));
        EXPECT_TRUE(settings.setString("name with spaces=\n", awkward));
    }
    const Settings settings = Settings::open(file);
    EXPECT_EQ(settings.getInt("music"), 1);
    EXPECT_EQ(settings.getInt("lvl"), -2147483647 - 1);
    // Compared exactly: 0.1f is not a round number in binary, so the file must keep enough digits
    // to give back the same float.
    EXPECT_EQ(settings.getFloat("volume"), 0.1f);
    EXPECT_TRUE(settings.hasKey("GDPRShown"));
    EXPECT_EQ(settings.getString("GDPRShown", "absent"), "");
    EXPECT_EQ(settings.getString("name with spaces=\n"), awkward);
}

TEST_F(SettingsTest, MissingKeysAndOtherTypesGiveTheDefault) {
    Settings settings = Settings::open(file);
    settings.setString("text", "7");
    settings.setFloat("real", 2.5f);
    EXPECT_EQ(settings.getInt("absent", 42), 42);
    // Nothing is converted between types: the string "7" is not read as the int 7, and 2.5 below
    // is not cut to 2.
    EXPECT_EQ(settings.getInt("text", 3), 3);
    EXPECT_EQ(settings.getInt("real"), 0);
    EXPECT_EQ(settings.getFloat("text", 1.5f), 1.5f);
    EXPECT_EQ(settings.getString("real", "none"), "none");
    EXPECT_FALSE(settings.hasKey("absent"));
    // Setting another type replaces the value and its type.
    settings.setInt("text", 9);
    EXPECT_EQ(settings.getInt("text"), 9);
    EXPECT_EQ(settings.getString("text", "gone"), "gone");
}

TEST_F(SettingsTest, DeletesAreWrittenThrough) {
    Settings settings = Settings::open(file);
    settings.setInt("a", 1);
    settings.setInt("b", 2);
    EXPECT_TRUE(settings.deleteKey("a"));
    // Deleting a key that is not there counts as success, since the wanted state already holds.
    EXPECT_TRUE(settings.deleteKey("never there"));
    // Opened afresh while settings is still alive, which shows that the delete reached the file
    // without a save or a close.
    EXPECT_FALSE(Settings::open(file).hasKey("a"));
    EXPECT_TRUE(Settings::open(file).hasKey("b"));
    EXPECT_TRUE(settings.deleteAll());
    EXPECT_FALSE(Settings::open(file).hasKey("b"));
}

TEST_F(SettingsTest, EveryChangeIsOnDiskAtOnce) {
    Settings settings = Settings::open(file);
    settings.setInt("RateFreq", 3);
    // After the header each setting has a line with its type letter, key and value. The exact text
    // matters because files already on players' disks have this form.
    EXPECT_EQ(TempFolder::read(file), "# railguard settings 1\ni RateFreq 3\n");
}

TEST_F(SettingsTest, DamagedFileIsSetAsideAndDefaultsAreUsed) {
    // The word "one" is no int, so the second line is the bad one, and the log has to name it.
    const std::string damaged = "# railguard settings 1\ni music one\n";
    TempFolder::write(file, damaged);
    // A fixed time, 23:59:58 on 31 January 2024, makes the name predictable: its suffix becomes
    // 20240131-235958.
    FakeClock clock(std::chrono::sys_days{std::chrono::year{2024} / 1 / 31} + std::chrono::hours{23} +
                    std::chrono::minutes{59} + std::chrono::seconds{58});
    ScopedClock useClock(clock);
    log::LogCapture capture;

    Settings settings = Settings::open(file);
    EXPECT_FALSE(settings.hasKey("music"));
    EXPECT_EQ(TempFolder::read(folder / "settings.cfg.damaged-20240131-235958"), damaged);
    EXPECT_TRUE(capture.contains("line 2")) << (capture.lines().empty() ? "" : capture.lines().back());
    EXPECT_TRUE(capture.contains("settings.cfg.damaged-20240131-235958"));

    // A second damaged file in the same second gets its own name.
    TempFolder::write(file, "garbage");
    Settings again = Settings::open(file);
    EXPECT_EQ(TempFolder::read(folder / "settings.cfg.damaged-20240131-235958-2"), "garbage");
    EXPECT_TRUE(again.setInt("music", 1));
    EXPECT_EQ(Settings::open(file).getInt("music"), 1);
}

// Something other than a file in the file's place is moved aside as it is; a FIFO is never
// opened, since reading it would hang the game before its first frame.
TEST_F(SettingsTest, WhatIsNoRegularFileIsSetAsideUnread) {
    struct Case {
        const char* what;
        std::function<void()> place;
        const char* reason;
        std::function<bool(const std::filesystem::path&)> kept;
    };
    const Case cases[] = {
        {"a folder",
         [this] {
             std::filesystem::create_directory(file);
             TempFolder::write(file / "keep.txt", "player data");
         },
         "it is a folder",
         [](const std::filesystem::path& aside) {
             return TempFolder::read(aside / "keep.txt") == "player data";
         }},
        {"a FIFO", [this] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, "it is not a regular file",
         [](const std::filesystem::path& aside) { return std::filesystem::is_fifo(aside); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes what the case before left, both the entry set aside and the new settings file,
        // or the count of one below would not hold.
        for (const auto& name : folder.names()) std::filesystem::remove_all(folder / name);
        c.place();
        log::LogCapture capture;
        Settings settings = Settings::open(file);
        EXPECT_TRUE(capture.contains(c.reason));
        const auto names = folder.names();
        // A single entry means the thing was moved and not copied, and that opening alone creates
        // no new settings file.
        ASSERT_EQ(names.size(), 1u);
        EXPECT_TRUE(names[0].starts_with("settings.cfg.damaged-")) << names[0];
        EXPECT_TRUE(c.kept(folder / names[0]));
        EXPECT_TRUE(settings.setInt("music", 1));
        EXPECT_EQ(Settings::open(file).getInt("music"), 1);
    }
}

TEST_F(SettingsTest, EmptyFileIsEmptySettings) {
    TempFolder::write(file, "");
    log::LogCapture capture;
    Settings settings = Settings::open(file);
    EXPECT_TRUE(capture.lines().empty());
    EXPECT_EQ(folder.names(), std::vector<std::string>{"settings.cfg"});
}

TEST_F(SettingsTest, OversizedKeysAndValuesAreRefused) {
    Settings settings = Settings::open(file);
    log::LogCapture capture;
    EXPECT_FALSE(settings.setInt("", 1));
    EXPECT_FALSE(settings.setInt(std::string(kMaxSettingKeyBytes + 1, 'k'), 1));
    EXPECT_FALSE(settings.setString("big", std::string(kMaxSettingValueBytes + 1, 'v')));
    // The limits themselves are allowed; one byte more is refused. Newlines are the hard case, as
    // they cannot stand as they are in a line-based file, yet a value full of them must still come
    // back whole.
    EXPECT_TRUE(settings.setString(std::string(kMaxSettingKeyBytes, 'k'), std::string(kMaxSettingValueBytes, '\n')));
    EXPECT_FALSE(settings.hasKey("big"));
    // One line for each of the three refusals, and none for the accepted setting.
    EXPECT_EQ(capture.lines().size(), 3u);
    EXPECT_EQ(Settings::open(file).getString(std::string(kMaxSettingKeyBytes, 'k')),
              std::string(kMaxSettingValueBytes, '\n'));
}

TEST_F(SettingsTest, KeyCountIsBounded) {
    // An empty path names no file, so filling the store does not cost a disk write for each key.
    Settings settings = Settings::open({});
    // ASSERT stops at the first refusal, where EXPECT would report every key after it as well.
    for (std::size_t i = 0; i < kMaxSettingCount; ++i) ASSERT_TRUE(settings.setInt("k" + std::to_string(i), 1));
    EXPECT_FALSE(settings.setInt("one too many", 1));
    EXPECT_TRUE(settings.setInt("k0", 2));  // replacing is always allowed
}

// Written on the spot, the setter answers the failure; through a file writer (off the frame) it
// answers once the bytes are handed over, and the failure is logged when the writer delivers it.
TEST_F(SettingsTest, FailedWriteIsReportedAndKeptInMemory) {
    BackgroundFileWriter writer;
    struct Case {
        const char* what;
        BackgroundFileWriter* writer;
        bool answer;  // what the failing setter returns
    };
    for (const Case& c : {Case{"on the spot", nullptr, false}, Case{"through a writer", &writer, true}}) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(file);
        Settings settings = Settings::open(file, c.writer);
        settings.setInt("music", 1);
        // The value 1 must be on disk before the fault is set, or this first write could be the
        // one that fails.
        writer.flush();
        // Only the Write step fails, with a full disk; 0 lets the other steps pass.
        setAtomicWriteFaultForTesting([](AtomicWriteStep step) { return step == AtomicWriteStep::Write ? ENOSPC : 0; });
        log::LogCapture capture;
        EXPECT_EQ(settings.setInt("music", 0), c.answer);
        EXPECT_EQ(settings.getInt("music"), 0);
        // The fault has to stay until the writer has tried the queued bytes; cleared earlier, the
        // write could succeed.
        writer.flush();
        setAtomicWriteFaultForTesting({});
        EXPECT_TRUE(capture.contains("Settings not saved"));
        // The failed write left the old file whole, so the disk still says 1 while memory says 0.
        EXPECT_EQ(Settings::open(file).getInt("music"), 1);
        // Writes what memory holds without a new change, so the 0 that failed before now reaches
        // the file.
        EXPECT_TRUE(settings.save());
        writer.flush();
        EXPECT_EQ(Settings::open(file).getInt("music"), 0);
    }
}

TEST_F(SettingsTest, InstanceCanBePointedAtAnotherFile) {
    // The game's store is the engine's.
    Settings::instance().reopen(file);
    EXPECT_TRUE(Settings::instance().setInt("graphics", 2));
    EXPECT_EQ(Settings::open(file).getInt("graphics"), 2);
    Settings::instance().reopen(folder / "other.cfg");
    // Reopening drops the values of the previous file instead of carrying them into the new one.
    EXPECT_FALSE(Settings::instance().hasKey("graphics"));
    // Turns the store away from the temporary folder, which is destroyed before run because it is
    // declared after it.
    Settings::instance().reopen({});
}

}  // namespace
}  // namespace rg
