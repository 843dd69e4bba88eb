// EscortVehicle: the player's equipped vehicle driving beside the train in a "driving" mission.
// It builds that vehicle's model under its own object, keeps its place beside the train, spins
// the wheels as fast as the ground streams past, and carries a trigger box round the body: every
// dinosaur collider (tagged "Dino") that runs into it is one contact, which dents the vehicle —
// its stored health falls and is saved at once — and sounds the crash.
//
// A contact costs 10 health points for a vehicle of durability 100, scaled by 100 / durability
// and rounded to the nearest point, at least 1: the coupé (80) loses 13, the sedan (90) 11, the
// taxi (110) 9, the pickup (140) and the limo (150) 7, the SUV (170) 6, the copcar (200) 5.
// Health never falls below 0. Two colliders of one dinosaur are two contacts, as on the train.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rg {

class GameObject;
class Transform;

class EscortVehicle : public Component {
  public:
    static constexpr std::int32_t kDentAtDurability100 = 10;  // health points per contact
    static constexpr const char* kModelName = "Vehicle";      // the model's object under this one
    // The wheels the model names, each turning about its own X axis at its axle.
    static constexpr const char* kWheels[] = {"wheel_front_left", "wheel_front_right", "wheel_rear_left",
                                              "wheel_rear_right"};

    // Builds the model of vehicle `key` under `parent`; null for a key it does not know.
    using ModelBuilder = std::function<GameObject*(std::string_view key, Transform* parent)>;

    // --- Set in the scene
    ModelBuilder buildModel;      // how vehicles are built (scenes/models' buildVehicle)
    Ref<Transform> train;         // what it drives beside; without one it stays where it is put
    glm::vec3 offset{6.0f, 0.0f, 0.0f};  // from the train, in the train's own axes
    float groundSpeed = 0.0f;     // how fast the ground streams past, units a second

    // The health a contact takes from a vehicle of this durability.
    static std::int32_t dentFor(std::int32_t durability);

    const std::string& carKey() const { return carKey_; }  // the equipped vehicle, read at creation
    std::int32_t health() const { return health_; }         // as stored
    std::int32_t contacts() const { return contacts_; }

    void awake() override;
    void lateUpdate() override;
    void onTriggerEnter(Collider& other) override;
    // `vehicle="suv" health=88 contacts=2`
    std::string describe() const override;

  private:
    void buildBody();

    std::string carKey_;
    std::int32_t durability_ = 100;
    std::int32_t health_ = 100;
    std::int32_t contacts_ = 0;
    struct Wheel {
        Ref<Transform> transform;
        float radius;
    };
    std::vector<Wheel> wheels_;
};

}  // namespace rg
