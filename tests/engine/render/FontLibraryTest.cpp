// The faces come from the shipped data alone: a data folder without them draws no text even on a
// machine whose system folder holds DejaVu, and a damaged file is refused, not half read.
#include "engine/render/FontLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Folders.h"
#include "engine/core/HeadlessRunner.h"
#include "tests/engine/core/TempFolder.h"

namespace rg {
namespace {

using testing::TempFolder;

const std::filesystem::path kShippedFonts = std::filesystem::path(RAILGUARD_BINARY_DIR) / "content/fonts";

TEST(FontLibraryTest, OpensEachFaceFromTheShippedDataOnly) {
    struct Case {
        const char* name;
        bool shipRegular;
        const char* boldBytes;  // null: the shipped bold face; "": none
        bool regularOpens;
        bool boldOpens;
    };
    const Case cases[] = {
        {"both shipped", true, nullptr, true, true},
        {"none shipped (the system's copy is not used)", false, "", false, false},
        {"bold missing", true, "", true, false},
        {"bold damaged", true, "not a TrueType file", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder data, saves;
        std::filesystem::create_directories(data / "fonts");
        if (c.shipRegular) std::filesystem::copy_file(kShippedFonts / "DejaVuSans.ttf", data / "fonts/DejaVuSans.ttf");
        if (!c.boldBytes) {
            std::filesystem::copy_file(kShippedFonts / "DejaVuSans-Bold.ttf", data / "fonts/DejaVuSans-Bold.ttf");
        } else if (*c.boldBytes) {
            TempFolder::write(data / "fonts/DejaVuSans-Bold.ttf", c.boldBytes);
        }
        HeadlessRunner run;
        std::string error;
        ASSERT_TRUE(Folders::configure(data.path().string(), saves.path(), error)) << error;
        FontLibrary fonts;
        EXPECT_EQ(fonts.font(false, 24) != nullptr, c.regularOpens);
        EXPECT_EQ(fonts.font(true, 24) != nullptr, c.boldOpens);
        // The failure is remembered: a face put in place later is not read mid-run.
        if (!c.regularOpens) std::filesystem::copy_file(kShippedFonts / "DejaVuSans.ttf", data / "fonts/DejaVuSans.ttf");
        EXPECT_EQ(fonts.font(false, 30) != nullptr, c.regularOpens);
    }
}

TEST(FontLibraryTest, SizesOfOneFaceShareItsFileAndGetTheirOwnIds) {
    TempFolder saves;
    HeadlessRunner run;
    std::string error;
    ASSERT_TRUE(Folders::configure(RAILGUARD_BINARY_DIR "/content", saves.path(), error)) << error;
    FontLibrary fonts;
    int small = -1, large = -1, bold = -1, again = -1;
    const Font* a = fonts.font(false, 20, &small);
    const Font* b = fonts.font(false, 40, &large);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(fonts.font(true, 20, &bold), nullptr);
    EXPECT_EQ(fonts.font(false, 20, &again), a);
    EXPECT_EQ(again, small);
    EXPECT_NE(small, large);
    EXPECT_NE(small, bold);
    EXPECT_GT(b->lineHeight(), a->lineHeight());
}

}  // namespace
}  // namespace rg
