// TableAllocator: where the tables of one parsed document keep their entries.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace rg::plist {

// A document's tables are built in one go and usually die together, so giving every entry its own
// trip to the heap cost more than reading the document. The arena hands out memory from large
// blocks instead, and keeps what is freed for reuse by blocks of the same size: the saved state
// lives for the whole session and gains and loses keys, so it must not grow with each change.
// It is not locked: the tables of one document are to be changed from one thread at a time.
class TableArena {
  public:
    TableArena();
    TableArena(const TableArena&) = delete;
    TableArena& operator=(const TableArena&) = delete;

    // Memory for `bytes` bytes, aligned for any standard type; throws std::bad_alloc when out.
    void* allocate(size_t bytes);
    // Takes back memory that allocate(bytes) gave, for reuse.
    void deallocate(void* memory, size_t bytes) noexcept;

  private:
    struct FreeBlock {
        FreeBlock* next;
    };
    struct FreeList {
        size_t size;
        FreeBlock* head;
    };
    static size_t roundUp(size_t bytes);

    std::vector<std::unique_ptr<std::byte[]>> m_blocks;
    std::byte* m_next = nullptr;  // the unused rest of the newest block
    std::byte* m_end = nullptr;
    size_t m_blockSize = 0;        // grows with each block, so small documents stay small
    std::vector<FreeList> m_free;  // one per size handed back; tables use only a few sizes
};

// A standard allocator that draws on a shared TableArena, or on the heap when it has none (the
// default, so tables made by hand behave as plain maps). Each container holds a share of its arena,
// so the arena lives as long as the last table, or table moved out of one, that uses it. A copy of
// a container goes to the heap: copies are meant to be independent of the document they came from.
template <class T>
class TableAllocator {
  public:
    using value_type = T;
    using propagate_on_container_copy_assignment = std::false_type;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;
    using is_always_equal = std::false_type;

    TableAllocator() noexcept = default;
    explicit TableAllocator(std::shared_ptr<TableArena> arena) noexcept : m_arena(std::move(arena)) {}
    template <class U>
    TableAllocator(const TableAllocator<U>& other) noexcept : m_arena(other.arena()) {}

    T* allocate(size_t count) {
        if (!m_arena) return std::allocator<T>().allocate(count);
        if (count > static_cast<size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(m_arena->allocate(count * sizeof(T)));
    }
    void deallocate(T* memory, size_t count) noexcept {
        if (m_arena) {
            m_arena->deallocate(memory, count * sizeof(T));
        } else {
            std::allocator<T>().deallocate(memory, count);
        }
    }

    TableAllocator select_on_container_copy_construction() const { return TableAllocator(); }
    const std::shared_ptr<TableArena>& arena() const { return m_arena; }

    template <class U>
    bool operator==(const TableAllocator<U>& other) const {
        return m_arena == other.arena();
    }

  private:
    std::shared_ptr<TableArena> m_arena;  // null: the heap
};

}  // namespace rg::plist
