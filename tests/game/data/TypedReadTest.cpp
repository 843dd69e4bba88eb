// The lookup and the typed reading conventions every data reader uses, and their load errors.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "DataFixtures.h"
#include "game/data/DataLoadError.h"
#include "game/data/HashTableDB.h"
#include "game/data/RecordReader.h"
#include "game/data/TextNumber.h"

namespace rg {
namespace {

using testing::table;

// Checks how values are looked up and converted, from a single table entry up to a whole record.
// The lookup and the number parsers are called directly and report a miss as nullptr or an empty
// optional. RecordReader throws a DataLoadError instead, so its tests run their failing reads
// through faultOf, which hands the error back for comparison. Those tests share one fixture
// record, and its place text is the prefix that nested readers extend.
TEST(HashTableDB, FindsOnlyTheExactKey) {
    const plist::TablePtr gold = table({{"gold", 5}});
    // An assertion that stops the test, because the next line dereferences the result.
    ASSERT_NE(HashTableDB::getValueForKey(*gold, "gold"), nullptr);
    EXPECT_EQ(*HashTableDB::getValueForKey(*gold, "gold")->integer(), 5);
    // A different case and a shorter prefix both miss, so neither folding nor partial matching may
    // creep into the lookup.
    EXPECT_EQ(HashTableDB::getValueForKey(*gold, "Gold"), nullptr);
    EXPECT_EQ(HashTableDB::getValueForKey(*gold, "gol"), nullptr);
    EXPECT_EQ(HashTableDB::getValueForKey(plist::Table{}, "gold"), nullptr);
}

TEST(TextNumber, ParsesWholeTextOnly) {
    EXPECT_EQ(parseTextInt32("42"), 42);
    // Surrounding spaces and a leading plus are accepted, while a space alone is not a number.
    EXPECT_EQ(parseTextInt32(" -7 "), -7);
    EXPECT_EQ(parseTextInt32("+3"), 3);
    EXPECT_EQ(parseTextInt32("2147483647"), 2147483647);
    // 2147483648 is one past the largest 32-bit value and gives no value instead of wrapping to a
    // negative. The others fail on trailing characters, a fraction, a doubled sign or a hex
    // prefix.
    for (const char* bad : {"", " ", "1.5", "12abc", "2147483648", "+-1", "0x10"}) {
        EXPECT_EQ(parseTextInt32(bad), std::nullopt) << bad;
    }
    // This value does not fit in 32 bits, so it would expose a parser that narrows on the way.
    EXPECT_EQ(parseTextInt64("-9000000000"), -9000000000LL);
    EXPECT_FLOAT_EQ(*parseTextFloat("2.9"), 2.9f);
    EXPECT_FLOAT_EQ(*parseTextFloat("-1.5"), -1.5f);
    EXPECT_FLOAT_EQ(*parseTextFloat("3"), 3.0f);
    // A decimal comma, the words for infinity and not-a-number, and a value above the float range
    // (about 3.4e38) all give no value.
    for (const char* bad : {"", "2,5", "inf", "nan", "1e99", "1.2.3"}) {
        EXPECT_EQ(parseTextFloat(bad), std::nullopt) << bad;
    }
}

// One record with a value of each kind, read through every convention.
class RecordReaderTest : public ::testing::Test {
  protected:
    // "whole" and "fraction" are both text, so one key passes and the other fails the same
    // whole-number read. "falseFlag" separates a key being there from its value being true.
    RecordReader reader{table({{"name", "M107"},
                               {"count", 7},
                               {"whole", "12"},
                               {"decimal", "2.75"},
                               {"fraction", "1.5"},
                               {"flag", true},
                               {"falseFlag", false},
                               {"inner", table({})},
                               {"items", testing::list({})}}),
                        "StaticData.plist", "Weapons/allWeapons[3] \"M107\""};

    // The error a read throws, or fails the test when it throws none.
    DataLoadError faultOf(const std::function<void()>& read) {
        // Only DataLoadError is caught; another exception type would leave this helper and fail
        // the test by itself.
        try {
            read();
        } catch (const DataLoadError& error) {
            return error;
        }
        // ADD_FAILURE records the failure without returning, which lets this non-void method still
        // hand back an empty error.
        ADD_FAILURE() << "the read did not fail";
        return DataLoadError("", "", "", "");
    }
};

TEST_F(RecordReaderTest, ReadsEachConvention) {
    EXPECT_EQ(reader.text("name"), "M107");
    // Absent text reads as empty, whereas an absent integer or boolean throws.
    EXPECT_EQ(reader.text("absent"), "");
    EXPECT_EQ(reader.integer("count"), 7);
    EXPECT_EQ(reader.textInteger("whole"), 12);
    EXPECT_FLOAT_EQ(reader.textDecimal("decimal"), 2.75f);
    EXPECT_FLOAT_EQ(reader.textDecimal("whole"), 12.0f);
    EXPECT_TRUE(reader.boolean("flag"));
    // Presence ignores the value: a key holding false still counts as present.
    EXPECT_TRUE(reader.presence("falseFlag"));
    EXPECT_FALSE(reader.presence("absent"));
    // The fallback applies to an absent key alone, so 7 wins over 3 here.
    EXPECT_EQ(reader.optionalInteger("count", 3), 7);
    EXPECT_EQ(reader.optionalInteger("absent", 3), 3);
    EXPECT_EQ(reader.optionalTextInteger("absent", 20), 20);
    EXPECT_NE(reader.table("inner"), nullptr);
    EXPECT_NE(reader.list("items"), nullptr);
    // An absent optional table comes back as an empty table, not null, so callers can walk it
    // without a check.
    EXPECT_TRUE(reader.optionalTable("absent")->empty());
}

TEST_F(RecordReaderTest, FaultsNameFileRecordKeyAndExpectation) {
    struct Case {
        const char* what;
        std::function<void(const RecordReader&)> read;
        const char* key;
        const char* problem;
    };
    // The wording distinguishes a missing key from one of the wrong kind, and quotes the value
    // found when it is text. The last case shows that an optional read does not hide a wrong kind
    // behind its fallback.
    const Case cases[] = {
        {"missing integer", [](const RecordReader& r) { r.integer("price"); }, "price",
         "missing; expected an integer"},
        {"integer given as text", [](const RecordReader& r) { r.integer("whole"); }, "whole",
         "expected an integer, found text \"12\""},
        {"text integer with a fraction", [](const RecordReader& r) { r.textInteger("fraction"); }, "fraction",
         "expected a whole number as text, found text \"1.5\""},
        {"text decimal given as integer", [](const RecordReader& r) { r.textDecimal("count"); }, "count",
         "expected a decimal number as text, found an integer"},
        {"text of another kind", [](const RecordReader& r) { r.text("count"); }, "count",
         "expected text, found an integer"},
        {"boolean given as text", [](const RecordReader& r) { r.boolean("name"); }, "name",
         "expected a boolean, found text \"M107\""},
        {"missing boolean", [](const RecordReader& r) { r.boolean("absent"); }, "absent",
         "missing; expected a boolean"},
        {"table given as list", [](const RecordReader& r) { r.table("items"); }, "items",
         "expected a table, found a list"},
        {"present optional of the wrong kind", [](const RecordReader& r) { r.optionalInteger("name", 0); },
         "name", "expected an integer, found text \"M107\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DataLoadError error = faultOf([&] { c.read(reader); });
        EXPECT_EQ(error.file(), "StaticData.plist");
        EXPECT_EQ(error.record(), "Weapons/allWeapons[3] \"M107\"");
        EXPECT_EQ(error.key(), c.key);
        EXPECT_EQ(error.problem(), c.problem);
        // The full message joins the four parts, for example: StaticData.plist,
        // Weapons/allWeapons[3] "M107", key "price": missing; expected an integer.
        EXPECT_EQ(std::string(error.what()),
                  std::string("StaticData.plist, Weapons/allWeapons[3] \"M107\", key \"") + c.key +
                      "\": " + c.problem);
    }
}

TEST_F(RecordReaderTest, NestedAndListElementsExtendThePlace) {
    // One element with a name, one without and one that is not a table, to cover each way a place
    // can be built.
    const plist::ListPtr steps = testing::list({table({{"uniqueName", "au2"}}), table({}), 5});
    const RecordReader upgrades = reader.nested(table({}), "Upgrades");
    EXPECT_EQ(upgrades.element(*steps, 0, "AmmoUpgrade", "uniqueName").record(),
              "Weapons/allWeapons[3] \"M107\"/Upgrades/AmmoUpgrade[0] \"au2\"");
    // Without the naming key the place ends at the index, with no empty quotes after it.
    EXPECT_EQ(upgrades.element(*steps, 1, "AmmoUpgrade", "uniqueName").record(),
              "Weapons/allWeapons[3] \"M107\"/Upgrades/AmmoUpgrade[1]");
    // Here the element itself is at fault, so its label and index stand in the key of the error.
    const DataLoadError error = faultOf([&] { upgrades.element(*steps, 2, "AmmoUpgrade", "uniqueName"); });
    EXPECT_EQ(error.key(), "AmmoUpgrade[2]");
    EXPECT_EQ(error.problem(), "expected a table, found an integer");
}

}  // namespace
}  // namespace rg
