// ScenerySlice: the pieces of landscape the world streams past the train in, each 120 long
// along Z from z = 0 (where the train enters it) to z = 120 (where it leaves), the railway along
// x = 0 on a level bed. Every slice starts and ends on the same ground profile and in the same
// ground colours, its own colours fading into them and its strewn props thinning out over the
// last few units at each end, so any slice can follow any other without a step or a seam.
//
//   "<Kind> Slice"/{Ground, Track, Props/<prop>..., Enter, Mid, Exit}
//   River Bridge adds River and Bridge; Canyon adds Walls/<wall>...; Swamp adds Pools/<pool>...;
//   Volcano Foothills adds Volcano/{Lava, Smoke}.
//
// "Enter", "Mid" and "Exit" are empty markers, tagged the same, on the line at z = 0, 60 and
// 120, for the mission's trigger volumes. Repeated props share one mesh per look (placed, turned
// and scaled by their objects); nothing but the track and the bridge stands within 4 of the line.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/GameObject.h"

namespace rg {

enum class SliceKind { Forest, Meadow, Canyon, RiverBridge, Swamp, VolcanoFoothills };

inline constexpr std::array<SliceKind, 6> kSliceKinds = {SliceKind::Forest, SliceKind::Meadow,
                                                         SliceKind::Canyon, SliceKind::RiverBridge,
                                                         SliceKind::Swamp,  SliceKind::VolcanoFoothills};
inline constexpr float kSliceLength = 120.0f;

// "Forest", "Meadow", "Canyon", "River Bridge", "Swamp", "Volcano Foothills".
std::string_view sliceName(SliceKind kind);

// Builds one slice of `kind` under `parent`; `seed` lays out its ground and props (the same
// seed, the same slice).
GameObject& buildScenerySlice(SliceKind kind, std::uint32_t seed, Transform* parent = nullptr);

}  // namespace rg
