#include "engine/plist/TableAllocator.h"

#include <algorithm>

namespace rg::plist {

namespace {

constexpr size_t kAlignment = alignof(std::max_align_t);
constexpr size_t kFirstBlock = 4 * 1024;
constexpr size_t kLargestBlock = 1024 * 1024;
constexpr size_t kFreeSizes = 8;

}  // namespace

TableArena::TableArena() {
    m_free.reserve(kFreeSizes);
}

size_t TableArena::roundUp(size_t bytes) {
    return (std::max(bytes, sizeof(FreeBlock)) + kAlignment - 1) & ~(kAlignment - 1);
}

void* TableArena::allocate(size_t bytes) {
    const size_t size = roundUp(bytes);
    for (FreeList& list : m_free) {
        if (list.size != size || !list.head) continue;
        FreeBlock* block = list.head;
        list.head = block->next;
        return block;
    }
    if (static_cast<size_t>(m_end - m_next) < size) {
        // A request too big to share a block gets one of its own; the current block stays in use.
        if (size > kLargestBlock / 4) {
            m_blocks.push_back(std::make_unique_for_overwrite<std::byte[]>(size));
            return m_blocks.back().get();
        }
        m_blockSize = std::clamp(m_blockSize * 2, kFirstBlock, kLargestBlock);
        m_blocks.push_back(std::make_unique_for_overwrite<std::byte[]>(m_blockSize));
        m_next = m_blocks.back().get();
        m_end = m_next + m_blockSize;
    }
    void* memory = m_next;
    m_next += size;
    return memory;
}

void TableArena::deallocate(void* memory, size_t bytes) noexcept {
    const size_t size = roundUp(bytes);
    auto* block = static_cast<FreeBlock*>(memory);
    for (FreeList& list : m_free) {
        if (list.size != size) continue;
        block->next = list.head;
        list.head = block;
        return;
    }
    // The lists are reserved up front so that taking memory back never allocates; a size past
    // them is simply not reused, and goes when the arena does.
    if (m_free.size() == m_free.capacity()) return;
    block->next = nullptr;
    m_free.push_back({size, block});
}

}  // namespace rg::plist
