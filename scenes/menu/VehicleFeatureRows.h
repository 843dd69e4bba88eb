// VehicleFeatureRows: a vehicle's statistics as a window shows them, filled by a
// VehicleMenuFeaturesPanel on `parent`:
//   Vehicle Name        its name, large, on the left of the first line
//   Health              "HEALTH 87%" on the right of that line (only when asked for)
//   Speed, Acceleration, Steering, Durability: each a caption, a bar and the value
// The block starts `top` reference pixels below the parent's top edge and spans its width.
#pragma once

namespace rg {

class GameObject;
class VehicleMenuFeaturesPanel;

struct VehicleFeatureLayout {
    float top = 0.0f;
    float nameHeight = 56.0f;  // the first line
    float rowHeight = 48.0f;   // each statistic
    bool health = false;
};

VehicleMenuFeaturesPanel& addVehicleFeatures(GameObject& parent, const VehicleFeatureLayout& layout);

// The height the block takes.
float vehicleFeaturesHeight(const VehicleFeatureLayout& layout);

}  // namespace rg
