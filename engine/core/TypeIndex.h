// TypeIndex: small dense numbers for types, handed out on first use, so per-type tables are plain
// vectors indexed by type rather than hash maps keyed by std::type_index.
#pragma once

#include <cstdint>

namespace rg::detail {

// Each family (engine context slots, component types) counts from 0 on its own.
template <class Family>
std::uint32_t nextTypeIndex() {
    static std::uint32_t next = 0;
    return next++;
}

template <class Family, class T>
std::uint32_t typeIndex() {
    static const std::uint32_t index = nextTypeIndex<Family>();
    return index;
}

}  // namespace rg::detail
