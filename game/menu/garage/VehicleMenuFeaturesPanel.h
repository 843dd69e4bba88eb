// VehicleMenuFeaturesPanel: a vehicle's statistics — speed, acceleration, steering and durability
// as texts and bars against fixed bests — with its key and, where the panel has a label for it,
// its health. Each time it is shown it shows the equipped vehicle; the garage then points it at
// the vehicle in the middle of its list.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rg {

struct CarModel;
class Text;
class VehicleCell;

// The rows, in the panel's order.
enum class VehicleAttribute { Speed = 0, Acceleration = 1, Steering = 2, Durability = 3 };
inline constexpr std::array<VehicleAttribute, 4> kVehicleAttributes = {
    VehicleAttribute::Speed, VehicleAttribute::Acceleration, VehicleAttribute::Steering,
    VehicleAttribute::Durability};

class VehicleMenuFeaturesPanel : public Component {
  public:
    // The bests the bars are drawn against.
    static constexpr std::int32_t kTopSpeed = 400;          // mph
    static constexpr std::int32_t kAccelerationScale = 11;  // an acceleration of a shows 11 - a seconds
    static constexpr std::int32_t kMaxSteering = 60;
    static constexpr std::int32_t kMaxDurability = 250;

    // --- Set in the scene
    std::array<Ref<VehicleCell>, 4> vehicleAttributes;  // in VehicleAttribute order
    Ref<Text> vehicleName;                              // the vehicle's name as the lists write it, "SUV"
    Ref<Text> healthNumber;                             // optional: the vehicle's health, "87%"

    std::string currentlySelectedVehicleKey = "coupé";

    // Shows the vehicle currentlySelectedVehicleKey names; a key without a record is logged and
    // changes nothing.
    void setCarValues();
    // The texts (and the key and health) of the vehicle last shown; nothing before one is.
    void initCarTexts();
    // The bars of the vehicle last shown, set at once; nothing before one is.
    void initCarBars();

    // A row as the panel writes it: speed "120mph", acceleration "6s" (5 is 6 seconds), steering
    // "45/60", durability "170/250".
    static std::string attributeText(VehicleAttribute attribute, const CarModel& car);
    // How full the row's bar is, 0..1.
    static float attributeFill(VehicleAttribute attribute, const CarModel& car);

    void onEnable() override;
    // `vehicle="taxi"`
    std::string describe() const override;

  private:
    std::shared_ptr<const CarModel> currentCarModel;
};

}  // namespace rg
