// VehicleShowcaseUIRotator: the garage's vehicle carousel. Its seven children are the showcase
// vehicles, named in carousel order, one seventh of a turn apart; turning the carousel to a
// position brings that vehicle to the front. It keeps the vehicle button last tapped selected.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rg {

class Button;
class GameObject;

class VehicleShowcaseUIRotator : public Component {
  public:
    static constexpr float kStepDegrees = 360.0f / 7.0f;  // between two positions
    static constexpr float kTurnSeconds = 1.0f;
    static constexpr const char* kFirstButton = "Vehicles/sedan Button";  // under the list, kept selected at first

    std::int32_t currentButtonIndex = 0;  // the position at the front, 0..6
    Ref<Button> currentB;                 // the vehicle button kept selected
    Ref<GameObject> scrollPanel;          // set in the scene: the garage's vehicle list

    // Turns the carousel over a second to `index` x one seventh of a turn about the vertical; a
    // turn under way gives way to the new one.
    void VehicleIndexChanged(std::int32_t index);
    // The name of the vehicle at the front ("Sedan" .. "Copcar"); outside 0..6 a warning and the
    // empty text.
    std::string_view GetSetGarageLastVehicleName() const;
    std::string_view GetGarageLastName() const { return GetSetGarageLastVehicleName(); }

    void awake() override;
    void onDisable() override;
    void update() override;
    // `position=3 front="Taxi"`
    std::string describe() const override;

  private:
    std::string_view frontName() const;  // empty outside 0..6

    bool alreadyFirstTime = false;  // the first frame has chosen the button to keep selected
};

}  // namespace rg
