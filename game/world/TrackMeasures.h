// TrackMeasures: the rails' measures the train, the track and the lamp's beam share.
#pragma once

namespace rg {

// Heights and spacing shared with the track: the rails' top and the distance between their centres.
inline constexpr float kRailTop = 0.42f;
inline constexpr float kTrackGauge = 1.3f;

}  // namespace rg
