// TrainModel: the red locomotive and its two wooden wagons, on the track along +Z.
#pragma once

#include "engine/core/GameObject.h"
#include "game/world/TrackMeasures.h"

namespace rg {

// Length of one car from buffer to buffer.
inline constexpr float kLocomotiveLength = 7.6f;
inline constexpr float kWagonLength = 6.6f;

// "Train" (tagged "Train") under `parent`, its front at local z = 0 and the cars behind it:
// "locomotive", "wagon1", "wagon2". Each car has "wheels" (the parts that turn); the locomotive's
// empty "chimney" marks the chimney's mouth, and its "headlamp" is the lamp's glowing face, its
// origin at the face's centre and its forward (+Z) the way the beam shines.
GameObject& buildTrain(Transform* parent = nullptr);

}  // namespace rg
