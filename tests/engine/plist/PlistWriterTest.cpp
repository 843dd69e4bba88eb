/*
 * Checks that plist trees survive being written as XML and read back, that the text has one fixed
 * form, and that trees XML cannot carry are refused. Trees are built in memory, turned into text
 * by writeDocument or a helper, and compared as deep values after parsing. The file tests add the
 * disk: a successful write replaces the old file, and a refused tree must leave it as it was.
 * Trees that contain themselves have to be cleared by the test that made them.
 */
#include "engine/plist/PlistWriter.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/plist/PlistReader.h"
#include "tests/engine/plist/PlistTrees.h"

namespace rg::plist {
namespace {

using testing::list;
using testing::readTree;
using testing::table;
using testing::writtenText;

// Everything a save can hold, with the awkward corners: escaping, a carriage return, unicode,
// empty text and containers, the integer limits, and lists whose order matters.
TablePtr richTree() {
    // The line-end entry is the delicate one: XML parsers normalise a raw carriage return to a
    // line feed, so the text comes back equal only if the writer keeps the two apart. The padded
    // entry likewise fails if the reader trims text.
    return table({
        {"gold", 250},
        {"min", INT32_MIN},
        {"max", INT32_MAX},
        {"zero", 0},
        {"isTutorial", true},
        {"muted", false},
        {"empty", ""},
        {"escaped", "a < b && c > d ]]> \"quoted\" 'single'"},
        {"lineEnds", "one\ntwo\r\nthree\rfour\tfive"},
        {"padded", "  spaces kept  "},
        {"equippedCar", "Coup\xC3\xA9"},
        {"\xF0\x9F\xA6\x96 key & <tag>", "dino"},
        {"isBought", table({{"m24", "m24"}, {"sedan", "sedan"}})},
        {"upgradedWeapons",
         table({{"M24", table({{"cu", "0"}, {"nv", "0"}, {"bu", "3"}})}, {"M107", table({})}})},
        {"levelStatus", list({table({}), table({{"standard", table({{"lock", false}, {"number", "3"}})}}),
                              list({}), list({"z", "a", 2, 1, true})})},
    });
}

TEST(PlistWriterRoundTrip, ReadingTheDocumentBackGivesAnEqualTree) {
    const TablePtr tree = richTree();
    const std::string text = writtenText(*tree);
    std::string error;
    const TablePtr back = parseDocument(text, error);
    ASSERT_TRUE(back) << error << "\n" << text;
    EXPECT_EQ(Value(back), Value(tree));
    // Writing the parsed tree again must give the same bytes, so loading and saving an unchanged
    // document does not alter it.
    EXPECT_EQ(writtenText(*back), text);
}

TEST(PlistWriterRoundTrip, TheDeepestReadableTreeIsWritable) {
    TablePtr root = makeTable();
    Table* level = root.get();
    // The root is level 1 and the loop adds kMaxDepth - 1 tables below it, which puts the
    // innermost one exactly at the limit.
    for (int depth = 1; depth < kMaxDepth; ++depth) {
        TablePtr inner = makeTable();
        // The raw pointer is taken before the move empties inner. The table itself stays where it
        // is, now owned by its parent, so the pointer remains good for the next round.
        Table* next = inner.get();
        level->emplace("k", std::move(inner));
        level = next;
    }
    const TablePtr back = readTree(writtenText(*root));
    ASSERT_TRUE(back);
    EXPECT_EQ(Value(back), Value(root));
}

TEST(PlistWriterFormat, WritesTheStandardTabIndentedDocument) {
    // The keys go in as b, a, c, d and are expected as a, b, c, d. Empty containers take the short
    // form, and the root's own entries are indented by one tab although the root dict has none.
    const TablePtr tree = table({{"b", list({1, true})}, {"a", table({})}, {"c", list({})}, {"d", "x&y"}});
    EXPECT_EQ(writtenText(*tree),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
              "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
              "<plist version=\"1.0\">\n"
              "<dict>\n"
              "\t<key>a</key>\n"
              "\t<dict/>\n"
              "\t<key>b</key>\n"
              "\t<array>\n"
              "\t\t<integer>1</integer>\n"
              "\t\t<true/>\n"
              "\t</array>\n"
              "\t<key>c</key>\n"
              "\t<array/>\n"
              "\t<key>d</key>\n"
              "\t<string>x&amp;y</string>\n"
              "</dict>\n"
              "</plist>\n");
    // The comparison starts at the plist tag, as the header was already checked in full above.
    const std::string empty = writtenText(Table{});
    EXPECT_EQ(empty.substr(empty.find("<plist")), "<plist version=\"1.0\">\n<dict/>\n</plist>\n");
}

TEST(PlistWriterFormat, SameTreeGivesSameBytesWhateverTheInsertionOrder) {
    // Pairs such as gold and Gold, or a and aa, differ by case or by length alone, so an ordering
    // that treats them as equal would let the insertion order show.
    const char* keys[] = {"money", "gold", "Gold", "xp", "energy", "a", "aa", "B"};
    const auto build = [&](bool backwards) {
        TablePtr root = makeTable();
        TablePtr inner = makeTable();
        for (int step = 0; step < 8; ++step) {
            const int i = backwards ? 7 - step : step;
            root->insert_or_assign(keys[i], i);
            inner->insert_or_assign(keys[i], keys[i]);
            // The inner table goes in half filled, after five of its eight keys. The later keys
            // still reach it, because the root holds the same table and not a copy.
            if (step == 4) root->emplace("inner", inner);
        }
        return root;
    };
    EXPECT_EQ(writtenText(*build(false)), writtenText(*build(true)));
}

struct UnwritableCase {
    const char* name;
    // A function and not a finished tree, so each tree is made inside its test. The
    // self-containing one then exists only where it is also cleared.
    TablePtr (*makeTree)();
    std::string expectedError;
};

class PlistWriterRefuses : public ::testing::TestWithParam<UnwritableCase> {};

TEST_P(PlistWriterRefuses, TreesXmlCannotHold) {
    const UnwritableCase& c = GetParam();
    const TablePtr tree = c.makeTree();
    std::string error;
    EXPECT_EQ(writeDocument(*tree, error), std::nullopt) << "wrote a tree it cannot read back";
    EXPECT_EQ(error, c.expectedError);
    tree->clear();  // breaks the cycle of the self-containing case
}

// The count includes the root: 1 gives a lone empty table, and kMaxDepth + 1 gives one level more
// than the writer accepts.
TablePtr nestedTables(int levels) {
    TablePtr root = makeTable();
    TablePtr level = root;
    for (int depth = 1; depth < levels; ++depth) {
        TablePtr inner = makeTable();
        level->emplace("k", inner);
        level = inner;
    }
    return root;
}

TablePtr selfContaining() {
    TablePtr root = table({{"list", makeList()}});
    // The root now holds a list that holds the root, so the two keep each other alive. Whoever
    // calls this must clear the table when done.
    root->at("list").list()->push_back(root);
    return root;
}

INSTANTIATE_TEST_SUITE_P(
    Trees, PlistWriterRefuses,
    ::testing::Values(
        UnwritableCase{"ControlCharacterInText",
                       [] {
                           return table({{"a", "bell\x07"}});
                       },
                       "cannot write a <string>: character U+0007 is not allowed in XML"},
        UnwritableCase{"NulInText",
                       [] {
                           // The length is given because a plain C string would end at the NUL and
                           // leave just "x", which is writable.
                           return table({{"a", std::string("x\0y", 3)}});
                       },
                       "cannot write a <string>: character U+0000 is not allowed in XML"},
        UnwritableCase{"ControlCharacterInKey",
                       [] {
                           return table({{"\x1b", 1}});
                       },
                       "cannot write a <key>: character U+001B is not allowed in XML"},
        UnwritableCase{"NotUtf8",
                       [] {
                           // In UTF-8 the byte E9 opens a three-byte sequence, and here nothing
                           // follows it.
                           return table({{"car", "Coup\xE9"}});
                       },
                       "cannot write a <string>: text is not valid UTF-8"},
        UnwritableCase{"TooDeep", [] { return nestedTables(kMaxDepth + 1); },
                       "nesting deeper than 64 levels (or a table or list that contains itself)"},
        UnwritableCase{"ContainsItself", selfContaining,
                       "nesting deeper than 64 levels (or a table or list that contains itself)"}),
    [](const ::testing::TestParamInfo<UnwritableCase>& info) { return std::string(info.param.name); });

class PlistWriteFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // A folder named after the running test keeps the tests of this fixture out of each
        // other's files.
        m_folder = std::filesystem::path(RAILGUARD_BINARY_DIR) / "test-tmp" /
                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Clears what an interrupted earlier run may have left, so a test does not find a file it
        // did not create.
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    static std::string contents(const std::filesystem::path& path) {
        // Binary mode keeps line ends untranslated, so the bytes can be compared with the text in
        // memory.
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    std::filesystem::path m_folder;
};

TEST_F(PlistWriteFile, ReplacesTheFileWithTheDocument) {
    const std::filesystem::path path = m_folder / "GameStateData.plist";
    // The unnamed stream closes at the end of this statement, so the old content is on disk before
    // writeFile replaces it.
    std::ofstream(path) << "old";
    const TablePtr tree = richTree();
    std::string error;
    ASSERT_TRUE(writeFile(path, *tree, error)) << error;
    EXPECT_EQ(contents(path), writtenText(*tree));
    const TablePtr back = readTree(contents(path));
    ASSERT_TRUE(back);
    EXPECT_EQ(Value(back), Value(tree));
}

TEST_F(PlistWriteFile, AnUnwritableTreeLeavesTheOldFileWhole) {
    const std::filesystem::path path = m_folder / "GameStateData.plist";
    std::ofstream(path) << "old save";
    std::string error;
    EXPECT_FALSE(writeFile(path, *table({{"a", "\x01"}}), error));
    // The file error puts the path in front of the writer's own message, so both the place and the
    // reason are known.
    EXPECT_EQ(error, "cannot save " + path.string() +
                         ": cannot write a <string>: character U+0001 is not allowed in XML");
    EXPECT_EQ(contents(path), "old save");
    // The cycle fails at the depth limit instead of on a bad character, a second way for writing
    // to stop, and the old file must survive that too.
    const TablePtr cyclic = selfContaining();
    EXPECT_FALSE(writeFile(path, *cyclic, error));
    EXPECT_EQ(contents(path), "old save");
    cyclic->clear();
}

TEST_F(PlistWriteFile, AMissingFolderIsReported) {
    // The parent folder is not created beforehand, and writeFile is expected to report that rather
    // than make it.
    const std::filesystem::path path = m_folder / "missing" / "GameStateData.plist";
    std::string error;
    EXPECT_FALSE(writeFile(path, *richTree(), error));
    EXPECT_NE(error.find(path.parent_path().string()), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace rg::plist
