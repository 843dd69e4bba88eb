/*
 * Checks that whole files are read byte for byte from plain paths, file URLs and packaged asset
 * URLs, and that refusals are explained. Each read returns an optional and fills an error string
 * on failure. The fixture gives every test its own temporary folder and the same binary content.
 * Refused names must produce an error that helps find the cause, and special files must be turned
 * down without being opened.
 */
#include "engine/core/FileReader.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <gtest/gtest.h>

#include "tests/engine/core/TempFolder.h"

namespace rg {
namespace {

using testing::TempFolder;

class FileReaderTest : public ::testing::Test {
  protected:
    TempFolder folder;
    // The length is given because the content holds a NUL: built from the pointer alone, the
    // string would end after "<plist>". The 0xff byte is not valid UTF-8, so any treatment as text
    // would show.
    const std::string bytes{"<plist>\0\xff</plist>\n", 19};
};

TEST_F(FileReaderTest, ReadsPlainPathsAndFileUrls) {
    const auto file = folder / "Static Data.plist";
    TempFolder::write(file, bytes);
    const std::string path = file.string();
    std::string escaped = path;
    // The escaped name must be decoded before the file is opened, since no file has %20 in its
    // name.
    escaped.replace(escaped.find(' '), 1, "%20");
    for (const std::string& name : {path, "file://" + path, "file://" + escaped, "file://localhost" + path}) {
        std::string error;
        const auto read = readFileBytes(name, error);
        ASSERT_TRUE(read.has_value()) << name << ": " << error;
        EXPECT_EQ(*read, bytes) << name;
    }
}

TEST_F(FileReaderTest, ReadsPackagedAssetsByTheirAssetPath) {
    // On the desktop SDL resolves an asset path against the working folder; on Android, inside
    // the package.
    std::filesystem::create_directory(folder / "Sounds");
    TempFolder::write(folder / "Sounds" / "click.wav", bytes);
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    std::string error;
    const auto read = readFileBytes("jar:file:///data/app/base.apk!/assets/Sounds/click.wav", error);
    // The working folder belongs to the whole process. It is put back before the ASSERT, which
    // leaves the test at once on failure and would skip a later restore.
    std::filesystem::current_path(previous);
    ASSERT_TRUE(read.has_value()) << error;
    EXPECT_EQ(*read, bytes);
}

TEST_F(FileReaderTest, FailuresNameTheFileAndTheReason) {
    struct Case {
        std::string name;
        std::string reason;
    };
    const Case cases[] = {
        {(folder / "missing.plist").string(), "No such file or directory"},
        {"file://" + (folder / "missing.plist").string(), "No such file or directory"},
        {folder.path().string(), "it is a folder"},
        {"file://relative/path", "not a local file URL"},
        {"https://example.com/StaticData.plist", "only local files and packaged assets"},
        {"jar:file:///base.apk!/assets/none.plist", "jar:file:///base.apk!/assets/none.plist"},
        {"", "empty name"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(readFileBytes(c.name, error).has_value()) << c.name;
        EXPECT_NE(error.find(c.name), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// Opening a FIFO for reading waits for a writer that never comes; a device may act on being opened.
TEST_F(FileReaderTest, AFifoOrADeviceIsRefusedAtOnceWithoutWaiting) {
    const auto fifo = folder / "GameStateData.plist";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0) << std::strerror(errno);
    for (const std::string& name : {fifo.string(), "file://" + fifo.string(), std::string("/dev/null")}) {
        std::string error;
        EXPECT_FALSE(readFileBytes(name, error).has_value()) << name;
        EXPECT_NE(error.find("it is not a regular file"), std::string::npos) << error;
    }
}

TEST_F(FileReaderTest, NamesWithANulByteAreRefused) {
    const auto file = folder / "a";
    TempFolder::write(file, bytes);
    for (const std::string& name :
         {file.string() + std::string("\0.plist", 7), "file://" + file.string() + "%00.plist"}) {
        std::string error;
        EXPECT_FALSE(readFileBytes(name, error).has_value()) << name;
        EXPECT_NE(error.find("NUL"), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace rg
