#include "engine/core/AtomicFileWriter.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>

#include <gtest/gtest.h>

#include "tests/engine/core/EndedProcess.h"
#include "tests/engine/core/TempFolder.h"

namespace rg {
namespace {

using testing::TempFolder;

class AtomicFileWriterTest : public ::testing::Test {
protected:
    void TearDown() override { setAtomicWriteFaultForTesting({}); }

    TempFolder folder;
    std::filesystem::path target = folder / "save.plist";
};

TEST_F(AtomicFileWriterTest, CreatesAndReplacesTheWholeFile) {
    std::string error;
    ASSERT_TRUE(writeFileAtomically(target, "first version, rather long", error)) << error;
    EXPECT_EQ(TempFolder::read(target), "first version, rather long");
    ASSERT_TRUE(writeFileAtomically(target, "second", error)) << error;
    EXPECT_EQ(TempFolder::read(target), "second");
    ASSERT_TRUE(writeFileAtomically(target, "", error)) << error;
    EXPECT_EQ(TempFolder::read(target), "");
    EXPECT_EQ(folder.names(), std::vector<std::string>{"save.plist"});
}

TEST_F(AtomicFileWriterTest, KeepsBinaryBytes) {
    const std::string bytes("a\0b\r\n\xff", 6);
    std::string error;
    ASSERT_TRUE(writeFileAtomically(target, bytes, error)) << error;
    EXPECT_EQ(TempFolder::read(target), bytes);
}

// Every failing step leaves the old file byte for byte and no temp file; only a failure after
// the rename (the folder sync) finds the new file in place, and it is still reported.
TEST_F(AtomicFileWriterTest, AFailedStepIsReportedAndLeavesTheOldFile) {
    struct Case {
        AtomicWriteStep step;
        int errnoValue;
        const char* expectedContent;
    };
    const Case cases[] = {
        {AtomicWriteStep::CreateTemp, EACCES, "old"}, {AtomicWriteStep::Write, ENOSPC, "old"},
        {AtomicWriteStep::SyncFile, EIO, "old"},      {AtomicWriteStep::CloseFile, EIO, "old"},
        {AtomicWriteStep::Rename, EXDEV, "old"},      {AtomicWriteStep::SyncFolder, EIO, "new"},
    };
    for (const Case& c : cases) {
        TempFolder::write(target, "old");
        setAtomicWriteFaultForTesting([&](AtomicWriteStep s) { return s == c.step ? c.errnoValue : 0; });
        std::string error;
        EXPECT_FALSE(writeFileAtomically(target, "new", error));
        setAtomicWriteFaultForTesting({});
        const auto label = "step " + std::to_string(static_cast<int>(c.step));
        EXPECT_EQ(TempFolder::read(target), c.expectedContent) << label;
        EXPECT_EQ(folder.names(), std::vector<std::string>{"save.plist"}) << label;
        EXPECT_NE(error.find(target.string()), std::string::npos) << error;
        EXPECT_NE(error.find(std::strerror(c.errnoValue)), std::string::npos) << error;
    }
}

TEST_F(AtomicFileWriterTest, RealFailuresAreReported) {
    // A folder where the file should be: the rename fails after the temp file was written.
    std::filesystem::create_directory(target);
    std::string error;
    EXPECT_FALSE(writeFileAtomically(target, "new", error));
    EXPECT_NE(error.find(target.string()), std::string::npos) << error;
    EXPECT_EQ(folder.names(), std::vector<std::string>{"save.plist"});
    EXPECT_TRUE(std::filesystem::is_directory(target));

    // A folder that does not exist.
    error.clear();
    EXPECT_FALSE(writeFileAtomically(folder / "missing" / "save.plist", "new", error));
    EXPECT_NE(error.find(std::strerror(ENOENT)), std::string::npos) << error;
}

// A rename over a device node would replace the node with a regular file; over a FIFO, the
// FIFO. Neither is ever touched, and nothing is written beside them.
TEST_F(AtomicFileWriterTest, ATargetThatIsNoRegularFileIsRefusedAndLeftAsItIs) {
    struct Case {
        const char* what;
        std::function<bool(const std::filesystem::path&)> make;
        std::filesystem::file_type kind;
    };
    const Case cases[] = {
        {"a FIFO", [](const auto& p) { return ::mkfifo(p.c_str(), 0600) == 0; },
         std::filesystem::file_type::fifo},
        // A private node of the null device, made in the temp folder, never the machine's own.
        {"a character device",
         [](const auto& p) { return ::mknod(p.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0; },
         std::filesystem::file_type::character},
        {"a folder", [](const auto& p) { return std::filesystem::create_directory(p); },
         std::filesystem::file_type::directory},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(target);
        if (!c.make(target)) {
            ADD_FAILURE() << "cannot make " << c.what << ": " << std::strerror(errno);
            continue;
        }
        std::string error;
        EXPECT_FALSE(writeFileAtomically(target, "new", error));
        EXPECT_NE(error.find(target.string() + " is " + c.what), std::string::npos) << error;
        EXPECT_EQ(std::filesystem::symlink_status(target).type(), c.kind);
        EXPECT_EQ(folder.names(), std::vector<std::string>{"save.plist"});
    }
}

TEST_F(AtomicFileWriterTest, StaleTempFilesOfEndedProcessesAreRemovedAndNothingElse) {
    const std::string gone = std::to_string(testing::endedProcess());
    const std::string self = std::to_string(::getpid());
    const std::vector<std::string> stale = {".save.plist.tmp-" + gone + "-0",
                                            ".settings.cfg.tmp-" + gone + "-12"};
    const std::vector<std::string> kept = {
        ".save.plist.tmp-" + self + "-3",   // this very process may be writing it
        ".save.plist.tmp-1-0",              // a process that runs
        "save.plist.tmp-" + gone + "-0",    // not hidden: not one of ours
        ".save.plist.tmp-0" + gone + "-0",  // a leading zero: not written by us
        ".save.plist.tmp-" + gone,          // no counter
        ".save.plist.tmp-" + gone + "-x",
        ".tmp-" + gone + "-0",  // no target name
        "save.plist",
        "save.plist.damaged-20250314-092653",
    };
    for (const auto& name : stale) TempFolder::write(folder / name, "half a save");
    for (const auto& name : kept) TempFolder::write(folder / name, "keep me");
    // A folder and a link may carry our names, but are never ours to remove.
    std::filesystem::create_directory(folder / (".dir.tmp-" + gone + "-0"));
    std::filesystem::create_symlink(folder / "save.plist", folder / (".link.tmp-" + gone + "-0"));

    std::vector<std::string> removed;
    for (const auto& path : removeStaleTempFiles(folder.path())) removed.push_back(path.filename().string());
    std::sort(removed.begin(), removed.end());

    EXPECT_EQ(removed, stale);
    for (const auto& name : stale) EXPECT_FALSE(std::filesystem::exists(folder / name)) << name;
    for (const auto& name : kept) EXPECT_EQ(TempFolder::read(folder / name), "keep me") << name;
    EXPECT_TRUE(std::filesystem::is_directory(folder / (".dir.tmp-" + gone + "-0")));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / (".link.tmp-" + gone + "-0")));
    EXPECT_TRUE(removeStaleTempFiles(folder / "no such folder").empty());
}

}  // namespace
}  // namespace rg
