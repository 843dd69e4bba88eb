/*
 * Checks how plist values behave as holders of text, numbers, flags, tables and lists, and when
 * two of them count as equal. A value reaches its table or list through a pointer, so plain copies
 * share the container, while deepCopy builds separate ones. The equality cases compare trees built
 * apart, so they pass by content and not by a shared pointer.
 */
#include "engine/plist/PlistValue.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/engine/plist/PlistTrees.h"

namespace rg::plist {
namespace {

using testing::list;
using testing::table;

TEST(PlistValue, AccessorsAnswerOnlyForTheirOwnKind) {
    // One value of each kind goes through all five accessors, so an accessor that also answers for
    // a foreign kind fails under that kind's trace.
    const Value values[] = {Value("text"), Value(7), Value(true), Value(makeTable()), Value(makeList())};
    for (const Value& value : values) {
        const Kind kind = value.kind();
        SCOPED_TRACE(std::string(kindName(kind)));
        EXPECT_EQ(value.text() != nullptr, kind == Kind::Text);
        EXPECT_EQ(value.integer() != nullptr, kind == Kind::Integer);
        EXPECT_EQ(value.boolean() != nullptr, kind == Kind::Boolean);
        EXPECT_EQ(value.table() != nullptr, kind == Kind::Table);
        EXPECT_EQ(value.list() != nullptr, kind == Kind::List);
    }
    EXPECT_EQ(*Value(std::string_view("sv")).text(), "sv");
    // A default value is empty text, so text() is non-null here.
    EXPECT_EQ(*Value().text(), "");
}

TEST(PlistValue, NullContainersBecomeEmptyOnes) {
    // A null pointer is replaced on construction, so the result of table() or list() can be
    // dereferenced without a null check.
    EXPECT_TRUE(Value(TablePtr()).table()->empty());
    EXPECT_TRUE(Value(ListPtr()).list()->empty());
}

// The saved state relies on this: a nested table taken out and changed is the state's own table.
TEST(PlistValue, CopiesShareTablesAndListsDeepCopiesDoNot) {
    TablePtr state = table({{"carHealths", table({{"sedan", 100}})}, {"order", list({1})}});
    // Taken before the changes below; a later copy would already hold 40 and two list entries.
    const TablePtr copy = deepCopy(*state);

    // This pointer is never put back into the state, yet the 40 written through it is read from
    // the state below.
    TablePtr healths = (*state)["carHealths"].table();
    healths->insert_or_assign("sedan", 40);
    state->at("order").list()->push_back(2);

    EXPECT_EQ(*state->at("carHealths").table()->at("sedan").integer(), 40);
    EXPECT_EQ(state->at("order").list()->size(), 2u);
    EXPECT_EQ(*copy->at("carHealths").table()->at("sedan").integer(), 100);
    EXPECT_EQ(copy->at("order").list()->size(), 1u);
}

struct EqualityCase {
    const char* name;
    Value a;
    Value b;
    bool equal;
};

class PlistValueEquality : public ::testing::TestWithParam<EqualityCase> {};

TEST_P(PlistValueEquality, ComparesDeeply) {
    const EqualityCase& c = GetParam();
    EXPECT_EQ(c.a == c.b, c.equal);
    // Compared both ways round: a check of the left side's keys alone would find {a} inside {a, b}
    // and call ExtraKey equal.
    EXPECT_EQ(c.b == c.a, c.equal);
}

INSTANTIATE_TEST_SUITE_P(
    Values, PlistValueEquality,
    ::testing::Values(EqualityCase{"SameText", "a", "a", true}, EqualityCase{"OtherText", "a", "A", false},
                      EqualityCase{"TextIsNotInteger", "1", 1, false},
                      EqualityCase{"IntegerIsNotBoolean", 1, true, false},
                      EqualityCase{"SeparateEqualTables", table({{"a", table({{"b", list({1, "x"})}})}}),
                                   table({{"a", table({{"b", list({1, "x"})}})}}), true},
                      EqualityCase{"NestedValueDiffers", table({{"a", table({{"b", list({1, "x"})}})}}),
                                   table({{"a", table({{"b", list({1, "y"})}})}}), false},
                      EqualityCase{"ExtraKey", table({{"a", 1}}), table({{"a", 1}, {"b", 1}}), false},
                      EqualityCase{"SameKeysOtherKinds", table({{"a", 1}}), table({{"a", "1"}}), false},
                      EqualityCase{"ListOrderMatters", list({1, 2}), list({2, 1}), false},
                      EqualityCase{"EmptyTableIsNotEmptyList", makeTable(), makeList(), false}),
    [](const ::testing::TestParamInfo<EqualityCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rg::plist
