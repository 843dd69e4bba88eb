/*
 * Checks the arena that backs tables read from a plist document, first by itself and then through
 * parsed tables. The direct tests ask for alignment and for reuse of freed blocks by size. The
 * others drop, move or copy a parsed table and then use what is left, which works only if the
 * arena's memory lasts as long as a table still depends on it.
 */
#include "engine/plist/TableAllocator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/plist/PlistReader.h"

namespace rg::plist {
namespace {

bool aligned(const void* memory) {
    return reinterpret_cast<uintptr_t>(memory) % alignof(std::max_align_t) == 0;
}

TEST(TableArena, HandsOutAlignedMemoryOfAnySize) {
    TableArena arena;
    // The sizes run from a single byte to 300,000, so small requests and very large ones are both
    // covered.
    for (size_t bytes : {size_t{1}, size_t{24}, size_t{104}, size_t{5000}, size_t{300'000}}) {
        SCOPED_TRACE(bytes);
        auto* memory = static_cast<unsigned char*>(arena.allocate(bytes));
        EXPECT_TRUE(aligned(memory));
        memory[0] = 1;
        // Touching the first and last byte shows that the whole block is writable, most clearly
        // under a memory checker.
        memory[bytes - 1] = 2;
    }
}

TEST(TableArena, ReusesFreedMemoryOfTheSameSize) {
    TableArena arena;
    void* first = arena.allocate(104);
    void* other = arena.allocate(48);
    arena.deallocate(first, 104);
    // The freed block had 104 bytes, so a request for 48 must not receive it; the next request for
    // 104 must.
    EXPECT_NE(arena.allocate(48), first);
    EXPECT_EQ(arena.allocate(104), first);
    arena.deallocate(other, 48);
    EXPECT_EQ(arena.allocate(48), other);
}

constexpr std::string_view kDocument =
    "<plist><dict><key>cars</key><dict><key>sedan</key><integer>100</integer></dict>"
    "<key>gold</key><integer>5</integer></dict></plist>";

// Tables read from a document live in its arena; each must stay usable on its own, however the
// others are dropped, moved or copied.
TEST(TableArena, NestedTableOutlivesTheRestOfTheDocument) {
    TablePtr cars;
    {
        std::string error;
        const TablePtr parsed = parseDocument(kDocument, error);
        ASSERT_TRUE(parsed) << error;
        // Only the nested table is kept; the root pointer goes at the end of this block.
        cars = parsed->at("cars").table();
    }
    for (int round = 0; round < 200; ++round) {
        const std::string key = "car" + std::to_string(round);
        cars->insert_or_assign(key, Value(makeTable()));
        cars->insert_or_assign("latest", key);
        if (round % 2 == 0) cars->erase(key);
    }
    // The 100 odd rounds leave their key and the even ones erase it again, which with sedan and
    // latest makes 102.
    EXPECT_EQ(cars->size(), 102u);
    EXPECT_EQ(*cars->at("sedan").integer(), 100);
    EXPECT_EQ(*cars->at("latest").text(), "car199");
}

TEST(TableArena, TableMovedOutOfADocumentKeepsItsEntries) {
    Table moved;
    {
        std::string error;
        const TablePtr parsed = parseDocument(kDocument, error);
        ASSERT_TRUE(parsed) << error;
        // The contents go to a table that was built outside any document, and the source is
        // dropped right after.
        moved = std::move(*parsed);
    }
    moved.insert_or_assign("silver", 3);
    EXPECT_EQ(*moved.at("gold").integer(), 5);
    EXPECT_EQ(*moved.at("cars").table()->at("sedan").integer(), 100);
    EXPECT_EQ(moved.size(), 3u);
}

TEST(TableArena, CopiesOfADocumentTableUseTheHeap) {
    std::string error;
    const TablePtr parsed = parseDocument(kDocument, error);
    ASSERT_TRUE(parsed) << error;
    EXPECT_NE(parsed->get_allocator().arena(), nullptr);
    const Table copy = *parsed;
    // A null arena marks a table on the heap, so the copy does not keep the document's memory in
    // use.
    EXPECT_EQ(copy.get_allocator().arena(), nullptr);
    EXPECT_EQ(copy, *parsed);
}

}  // namespace
}  // namespace rg::plist
