// The file writer off the frame: order, results on delivery only, failures, and nothing left
// unwritten when it goes.
#include <cerrno>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/core/AtomicFileWriter.h"
#include "engine/core/BackgroundFileWriter.h"

namespace rg {
namespace {

using testing::TempFolder;
using Result = BackgroundFileWriter::Result;

// Even numbers go to one file and odd ones to the other, so jobs that change places show in the
// order of `told`. The last even number below 40 is 38 and the last odd one 39, hence a38 and b39.
TEST(BackgroundFileWriter, WritesInTheOrderHandedOverAndTellsEachResultInThatOrder) {
    TempFolder folder;
    std::vector<std::string> told;
    {
        BackgroundFileWriter writer;
        for (int i = 0; i < 40; ++i) {
            const std::string name = i % 2 == 0 ? "a" : "b";
            // The callback may run after this turn of the loop has ended, so name and i are
            // captured by value; told outlives the writer and is captured by reference.
            writer.write(folder / name, name + std::to_string(i), [&told, name, i](const Result& r) {
                EXPECT_TRUE(r.written) << r.error;
                told.push_back(name + std::to_string(i));
            });
        }
        writer.flush();
        EXPECT_EQ(writer.pending(), 0u);
    }
    EXPECT_EQ(TempFolder::read(folder / "a"), "a38");
    EXPECT_EQ(TempFolder::read(folder / "b"), "b39");
    ASSERT_EQ(told.size(), 40u);
    for (int i = 0; i < 40; ++i) EXPECT_EQ(told[i], (i % 2 == 0 ? "a" : "b") + std::to_string(i));
}

TEST(BackgroundFileWriter, AResultIsToldOnlyWhenDeliveredOnTheCallersThread) {
    TempFolder folder;
    BackgroundFileWriter writer;
    int told = 0;
    std::thread::id toldOn;
    writer.write(folder / "save", "bytes", [&](const Result&) {
        ++told;
        toldOn = std::this_thread::get_id();
    });
    // The worker finishes on its own; until someone delivers, nobody hears of it.
    for (int i = 0; i < 2000 && TempFolder::read(folder / "save") != "bytes"; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The polling gives up after 2000 tries. Without this assert, a write that never came would
    // let the next check pass for the wrong reason.
    ASSERT_EQ(TempFolder::read(folder / "save"), "bytes");
    EXPECT_EQ(told, 0);
    writer.flush();  // waits for the job's bookkeeping too, then delivers
    EXPECT_EQ(told, 1);
    EXPECT_EQ(toldOn, std::this_thread::get_id());
    writer.deliver();
    EXPECT_EQ(told, 1) << "each result is told once";
}

TEST(BackgroundFileWriter, AFailedWriteIsReportedAndItsCopyIsOnlyMadeWhenTheFileWasWritten) {
    struct Case {
        const char* what;
        int failingCreate;  // which temp-file creation fails (1: the file's, 2: the copy's, 0: none)
        bool written, copied;
    };
    const Case cases[] = {
        {"both written", 0, true, true},
        {"the file fails: no copy", 1, false, false},
        {"only the copy fails", 2, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        TempFolder::write(folder / "copy", "old copy");
        int creates = 0;
        // The && counts CreateTemp steps alone: creates is 1 for the file's temp and 2 for the
        // copy's, and a failingCreate of 0 never matches. An errno value makes the step fail, 0
        // lets it go on.
        setAtomicWriteFaultForTesting([&](AtomicWriteStep step) {
            return step == AtomicWriteStep::CreateTemp && ++creates == c.failingCreate ? ENOSPC : 0;
        });
        BackgroundFileWriter writer;
        Result told;
        writer.write(
            folder / "save", "new", [&](const Result& r) { told = r; }, folder / "copy");
        writer.flush();
        // Cleared after the flush, when the job is done, and before creates goes out of scope,
        // since the hook holds a reference to it.
        setAtomicWriteFaultForTesting({});
        EXPECT_EQ(told.written, c.written);
        EXPECT_EQ(told.error.empty(), c.written);
        // An empty copyError means that the copy succeeded or was not tried. When the copy alone
        // fails, it must hold text.
        EXPECT_EQ(told.copyError.empty(), c.copied || !c.written);
        EXPECT_EQ(TempFolder::read(folder / "copy"), c.copied ? "new" : "old copy");
    }
}

TEST(BackgroundFileWriter, WhatIsStillQueuedWhenItGoesIsWrittenWithoutTellingAnyone) {
    TempFolder folder;
    bool told = false;
    {
        BackgroundFileWriter writer;
        // The jobs share one file and nothing here calls flush or deliver, so the text 19 shows
        // that the writer's destructor saw the queue through to its last job.
        for (int i = 0; i < 20; ++i)
            writer.write(folder / "save", std::to_string(i), [&](const Result&) { told = true; });
    }
    EXPECT_EQ(TempFolder::read(folder / "save"), "19");
    EXPECT_FALSE(told);
}

}  // namespace
}  // namespace rg
