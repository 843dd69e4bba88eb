/*
 * Feeds property list text to parseDocument and checks both outcomes: a tree equal to the expected
 * one with no error text, or a null root with an exact message. Most inputs sit in two case
 * tables, each run by one parameterised test, and document() supplies the lines around the root
 * dict so that a fault's line number can be predicted. The depth tests generate their text
 * instead, and probe the nesting limit from just inside it to far beyond it. Accepted deep trees
 * are measured by walking them, since only their depth matters there.
 */
#include "engine/plist/PlistReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "tests/engine/plist/PlistTrees.h"

namespace rg::plist {
namespace {

using testing::document;
using testing::list;
using testing::table;

// One document and the tree it must produce. The name becomes the suffix of the test's name, so it
// has to be unique in its table and made of letters, digits and underscores.
struct AcceptedCase {
    const char* name;
    std::string text;
    TablePtr expected;
};

class PlistReaderAccepts : public ::testing::TestWithParam<AcceptedCase> {};

TEST_P(PlistReaderAccepts, BuildsTheTree) {
    const AcceptedCase& c = GetParam();
    // Starts empty, so the check after the parse shows that a successful read writes nothing into
    // it.
    std::string error;
    const TablePtr root = parseDocument(c.text, error);
    // Stops here on a rejection, with the reader's message in the output, because comparing a null
    // root would only hide the cause.
    ASSERT_TRUE(root) << error;
    EXPECT_TRUE(error.empty());
    // The two roots are separate allocations, so comparing the pointers would always fail. Wrapped
    // in Value they compare by content, down through the nested dicts and arrays.
    EXPECT_EQ(Value(root), Value(c.expected));
}

// Several cases pin down near misses. A literal CR or CR LF becomes LF, but the reference &#13;
// stays a CR, because line ends are normalised before references are resolved. &#xe9; comes out as
// the two UTF-8 bytes C3 A9. " 042 " is trimmed and read as decimal 42, not as octal 34. The
// string "1" beside the integer 3 stays a string, and blank strings keep their spaces.
INSTANTIATE_TEST_SUITE_P(
    Documents, PlistReaderAccepts,
    ::testing::Values(
        AcceptedCase{"EmptyRoot", document(""), table({})},
        AcceptedCase{"BareMinimum", "<plist><dict/></plist>", table({})},
        AcceptedCase{"NoDeclarationOrDoctype",
                     "<plist version=\"1.0\"><dict><key>a</key><true/></dict></plist>", table({{"a", true}})},
        AcceptedCase{
            "EveryKind",
            document("<key>name</key><string>Sedan</string>"
                     "<key>gold</key><integer>-12</integer>"
                     "<key>on</key><true/><key>off</key><false/>"
                     "<key>owned</key><dict><key>m24</key><string>m24</string></dict>"
                     "<key>order</key><array><integer>3</integer><string>1</string><false/></array>"),
            table({{"name", "Sedan"},
                   {"gold", -12},
                   {"on", true},
                   {"off", false},
                   {"owned", table({{"m24", "m24"}})},
                   {"order", list({3, "1", false})}})},
        AcceptedCase{"EmptyStringForms", document("<key>a</key><string/><key>b</key><string></string>"),
                     table({{"a", ""}, {"b", ""}})},
        AcceptedCase{"WhitespaceInsideStringKept",
                     document("<key> spaced key </key><string>  two\n "
                              "lines\t</string><key>blank</key><string>   </string>"),
                     table({{" spaced key ", "  two\n lines\t"}, {"blank", "   "}})},
        AcceptedCase{"CrLfBecomesLf", document("<key>a</key><string>x\r\ny\rz</string>"),
                     table({{"a", "x\ny\nz"}})},
        AcceptedCase{
            "EntitiesAndReferences",
            document("<key>a&amp;b</key><string>&lt;&gt;&quot;&apos;&#65;&#x42;&#xe9;&#13;</string>"),
            table({{"a&b", "<>\"'AB\xC3\xA9\r"}})},
        AcceptedCase{"CdataAndCommentsJoinText",
                     document("<key>a</key><string>x<![CDATA[<&>]]><!-- note -->y</string>"),
                     table({{"a", "x<&>y"}})},
        AcceptedCase{"Utf8Text", document("<key>Coup\xC3\xA9</key><string>\xF0\x9F\xA6\x96</string>"),
                     table({{"Coup\xC3\xA9", "\xF0\x9F\xA6\x96"}})},
        AcceptedCase{"IntegerLimitsAndForms",
                     document("<key>min</key><integer>-2147483648</integer>"
                              "<key>max</key><integer>2147483647</integer>"
                              "<key>plus</key><integer>+7</integer>"
                              "<key>padded</key><integer> 042 </integer>"),
                     table({{"min", INT32_MIN}, {"max", INT32_MAX}, {"plus", 7}, {"padded", 42}})},
        AcceptedCase{"KeysOutOfOrderAndCaseSensitive",
                     document("<key>gold</key><integer>1</integer><key>Gold</key><integer>2</integer>"
                              "<key>alpha</key><integer>3</integer>"),
                     table({{"gold", 1}, {"Gold", 2}, {"alpha", 3}})},
        AcceptedCase{"NestedListsKeepOrder",
                     document("<key>levels</key><array><array/><dict/><array><string>b</string>"
                              "<string>a</string></array></array>"),
                     table({{"levels", list({list({}), table({}), list({"b", "a"})})}})},
        AcceptedCase{"Utf8ByteOrderMark",
                     "\xEF\xBB\xBF<plist><dict><key>a</key><integer>1</integer></dict></plist>",
                     table({{"a", 1}})}),
    [](const ::testing::TestParamInfo<AcceptedCase>& info) { return std::string(info.param.name); });

// One faulty document and the message it must give. The naming rule of AcceptedCase applies here
// too.
struct RejectedCase {
    const char* name;
    std::string text;
    std::string expectedError;  // the whole message, line included
};

class PlistReaderRejects : public ::testing::TestWithParam<RejectedCase> {};

TEST_P(PlistReaderRejects, NamesTheLineAndTheFault) {
    const RejectedCase& c = GetParam();
    std::string error;
    const TablePtr root = parseDocument(c.text, error);
    EXPECT_FALSE(root);
    EXPECT_EQ(root, nullptr);
    // Compares the whole text, so rewording a message in the reader, or counting its line
    // differently, means changing the table as well.
    EXPECT_EQ(error, c.expectedError);
}

// Each case puts its fault on line 5 of a standard document, or states its own text.
INSTANTIATE_TEST_SUITE_P(
    Documents, PlistReaderRejects,
    ::testing::Values(
        RejectedCase{"Empty", "", "line 1: not a property list: the document has no elements"},
        RejectedCase{"PlainText", "hello", "line 1: not a property list: the document has no elements"},
        RejectedCase{"MalformedXml", "<plist>\n<dict>\n</plist>",
                     "line 3: malformed XML: Start-end tags mismatch"},
        RejectedCase{"OtherRootElement", "<?xml version=\"1.0\"?>\n<html/>",
                     "line 2: not a property list: the root element is <html>, not <plist>"},
        RejectedCase{"SecondRootElement", "<plist><dict/></plist>\n<plist/>",
                     "line 2: unexpected <plist> after the <plist> element"},
        RejectedCase{"EmptyPlist", "<plist>\n</plist>",
                     "line 1: the property list is empty: it needs a <dict>"},
        RejectedCase{"RootIsArray", "<plist>\n<array/></plist>",
                     "line 2: the property list's root is <array>, not <dict>"},
        RejectedCase{"TwoRootValues", "<plist><dict/>\n<dict/></plist>",
                     "line 2: unexpected <dict> after the root <dict>"},
        RejectedCase{"TextInPlist", "<plist>\nhello<dict/></plist>",
                     "line 2: unexpected text \"hello\" between elements"},
        RejectedCase{"UnknownElement", document("<key>a</key>\n<float>1</float>"),
                     "line 5: unknown element <float>"},
        RejectedCase{"Real", document("<key>a</key>\n<real>1.5</real>"),
                     "line 5: <real> values are not supported"},
        RejectedCase{"Date", document("<key>a</key>\n<date>2020-01-01T00:00:00Z</date>"),
                     "line 5: <date> values are not supported"},
        RejectedCase{"Data", document("<key>a</key>\n<data>AAAA</data>"),
                     "line 5: <data> values are not supported"},
        RejectedCase{"IntegerTooLarge", document("<key>a</key>\n<integer>2147483648</integer>"),
                     "line 5: integer \"2147483648\" does not fit in 32 bits"},
        RejectedCase{"IntegerTooSmall", document("<key>a</key>\n<integer>-2147483649</integer>"),
                     "line 5: integer \"-2147483649\" does not fit in 32 bits"},
        RejectedCase{"IntegerHuge", document("<key>a</key>\n<integer>99999999999999999999999</integer>"),
                     "line 5: integer \"99999999999999999999999\" does not fit in 32 bits"},
        RejectedCase{"IntegerWithFraction", document("<key>a</key>\n<integer>1.5</integer>"),
                     "line 5: integer text \"1.5\" is not a decimal integer"},
        RejectedCase{"IntegerWord", document("<key>a</key>\n<integer>ten</integer>"),
                     "line 5: integer text \"ten\" is not a decimal integer"},
        RejectedCase{"IntegerEmpty", document("<key>a</key>\n<integer/>"),
                     "line 5: integer text \"\" is not a decimal integer"},
        RejectedCase{"IntegerDoubleSign", document("<key>a</key>\n<integer>+-1</integer>"),
                     "line 5: integer text \"+-1\" is not a decimal integer"},
        RejectedCase{"KeyWithoutValue", document("<key>a</key><integer>1</integer>\n<key>gold</key>"),
                     "line 5: key \"gold\" has no value"},
        RejectedCase{"KeyFollowedByKey", document("\n<key>gold</key><key>money</key><integer>1</integer>"),
                     "line 5: key \"gold\" has no value"},
        RejectedCase{"ValueWithoutKey", document("<key>a</key><integer>1</integer>\n<integer>2</integer>"),
                     "line 5: <integer> in a dict has no <key> before it"},
        RejectedCase{"DuplicateKey",
                     document("<key>gold</key><integer>1</integer>\n<key>gold</key><integer>2</integer>"),
                     "line 5: duplicate key \"gold\" in one dict"},
        RejectedCase{"DuplicateKeyOutOfOrder",
                     document("<key>b</key><true/><key>a</key><true/>\n<key>b</key><false/>"),
                     "line 5: duplicate key \"b\" in one dict"},
        RejectedCase{"KeyInArray", document("<key>a</key><array>\n<key>b</key></array>"),
                     "line 5: <key> is only allowed in a dict"},
        RejectedCase{"TextInDict", document("<key>a</key><true/>\nstray"),
                     "line 5: unexpected text \"stray\" between elements"},
        RejectedCase{"ElementInsideString", document("<key>a</key><string>x\n<b/></string>"),
                     "line 5: unexpected <b> inside <string>"},
        RejectedCase{"TextInsideTrue", document("<key>a</key>\n<true>yes</true>"),
                     "line 5: <true> must be empty"},
        RejectedCase{"UnknownEntity", document("<key>a</key>\n<string>&nbsp;</string>"),
                     "line 5: unknown entity \"&nbsp;\""},
        RejectedCase{"BareAmpersand", document("<key>a</key>\n<string>Tom & Jerry</string>"),
                     "line 5: '&' is not followed by an entity or character reference"},
        RejectedCase{"NulReference", document("<key>a</key>\n<string>x&#0;y</string>"),
                     "line 5: character reference \"&#0;\" is not an allowed character"},
        RejectedCase{"ControlReference", document("<key>a</key>\n<string>&#x1;</string>"),
                     "line 5: character reference \"&#x1;\" is not an allowed character"},
        RejectedCase{"SurrogateReference", document("<key>a</key>\n<string>&#xD800;</string>"),
                     "line 5: character reference \"&#xD800;\" is not an allowed character"},
        RejectedCase{"BadReferenceDigits", document("<key>a</key>\n<string>&#12a;</string>"),
                     "line 5: character reference \"&#12a;\" is not an allowed character"},
        RejectedCase{"LiteralControlCharacter", document("<key>a</key>\n<string>bell\x07</string>"),
                     "line 5: character U+0007 is not allowed in XML"},
        RejectedCase{"InvalidUtf8", document("<key>a</key>\n<string>Coup\xE9</string>"),
                     "line 5: text is not valid UTF-8"},
        RejectedCase{"OverlongUtf8", document("<key>a</key>\n<string>\xC0\xAF</string>"),
                     "line 5: text is not valid UTF-8"},
        RejectedCase{"InvalidUtf8InKey", document("<key>a</key><true/>\n<key>\xFF</key><true/>"),
                     "line 5: text is not valid UTF-8"}),
    [](const ::testing::TestParamInfo<RejectedCase>& info) { return std::string(info.param.name); });

// A document of nested dicts, each under the key "k", `levels` deep counting the root.
std::string nestedDicts(int levels) {
    std::string text = "<plist>";
    // A level below the root takes 18 characters to open, "<key>k</key><dict>", and 7 to close,
    // which makes 25; the 20 covers the <plist> tags. The cast comes before the multiplication so
    // that the product is worked out in size_t.
    text.reserve(static_cast<size_t>(levels) * 25 + 20);
    // The root dict stands directly in <plist> and takes no key. Two levels give
    // <dict><key>k</key><dict></dict></dict> between the <plist> tags.
    for (int i = 0; i < levels; ++i) text += i == 0 ? "<dict>" : "<key>k</key><dict>";
    for (int i = 0; i < levels; ++i) text += "</dict>";
    return text + "</plist>";
}

// Arrays nested under one key of the root dict, `levels` deep counting that dict. It needs at
// least 2: with 1 no array is written and the key has no value, which the reader rejects for a
// different reason.
std::string nestedArrays(int levels) {
    std::string text = "<plist><dict><key>k</key>";
    // Starts at 1 because the root dict is already the first level; 3 levels give the dict and two
    // arrays.
    for (int i = 1; i < levels; ++i) text += "<array>";
    for (int i = 1; i < levels; ++i) text += "</array>";
    return text + "</dict></plist>";
}

// How many dicts and arrays deep a value goes; a plain value counts zero.
int nestingOf(const Value& value) {
    // Stays 0 for an empty dict or array, which then counts as one level through the final + 1.
    int deepest = 0;
    // table() and list() give a null pointer when the value is of another kind, so these tests
    // also pick the branch. The recursion goes as deep as the tree, which is fine for trees the
    // reader accepted, since those are limited to kMaxDepth.
    if (TablePtr t = value.table()) {
        for (const auto& [key, item] : *t) deepest = std::max(deepest, nestingOf(item));
    } else if (ListPtr l = value.list()) {
        for (const Value& item : *l) deepest = std::max(deepest, nestingOf(item));
    } else {
        return 0;
    }
    // Adds this container to the deepest of its items: a dict holding a dict holding an empty
    // array gives 1, then 2, then 3.
    return deepest + 1;
}

// Dicts and arrays are tried separately, since both count towards the same limit and either could
// be off by one on its own.
TEST(PlistReaderDepth, AcceptsTheDeepestAllowedNesting) {
    for (const std::string& text : {nestedDicts(kMaxDepth), nestedArrays(kMaxDepth)}) {
        std::string error;
        const TablePtr root = parseDocument(text, error);
        ASSERT_TRUE(root) << error;
        // Demands the exact depth, so a reader that accepted the text but dropped or merged levels
        // would fail here.
        EXPECT_EQ(nestingOf(Value(root)), kMaxDepth);
    }
}

// Together with the test above this fixes the limit from both sides: kMaxDepth levels pass, one
// more fails.
TEST(PlistReaderDepth, RejectsOneLevelTooDeep) {
    for (const std::string& text : {nestedDicts(kMaxDepth + 1), nestedArrays(kMaxDepth + 1)}) {
        std::string error;
        const TablePtr root = parseDocument(text, error);
        EXPECT_FALSE(root);
        EXPECT_EQ(error, "line 1: nesting deeper than 64 levels");
    }
}

// Far past any stack: the XML parse, our conversion and the teardown must all stay flat.
TEST(PlistReaderDepth, RejectsHostileNestingWithoutRunningOutOfStack) {
    // These texts are well formed, so the XML parse succeeds and the nesting limit is what rejects
    // them, with the same message as for a single level too many.
    for (const std::string& text : {nestedDicts(200'000), nestedArrays(200'000)}) {
        std::string error;
        const TablePtr root = parseDocument(text, error);
        EXPECT_FALSE(root);
        EXPECT_EQ(error, "line 1: nesting deeper than 64 levels");
    }
    // The same depth, but with no tag ever closed, so the fault is in the XML itself.
    std::string unclosed = "<plist>";
    for (int i = 0; i < 200'000; ++i) unclosed += "<array>";
    std::string error;
    const TablePtr root = parseDocument(unclosed, error);
    EXPECT_FALSE(root);
    // The malformed XML is reported even though the nesting is also far over the limit. Searching
    // backwards from position 0 can match only at the start, so this checks the prefix and leaves
    // the XML parser's own wording open.
    EXPECT_EQ(error.rfind("line 1: malformed XML: ", 0), 0u) << error;
}

}  // namespace
}  // namespace rg::plist
