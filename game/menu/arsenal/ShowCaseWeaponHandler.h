// ShowCaseWeaponHandler: one showcase model of the menus, a rifle or a vehicle, in its standard
// pose. It turns slowly by itself while no finger is on the screen, and one finger swiping across
// the screen turns it (a swipe to the right turns it to the left), except in the upgrades window,
// where the camera goes to the rifle's pieces and the rifle holds still.
#pragma once

#include <glm/vec3.hpp>

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rg {

class MainMenuUINavigator;
class Transform;

enum class ThisType { WEAPON = 0, VEHICLE = 1 };

class ShowCaseWeaponHandler : public Component {
  public:
    static constexpr glm::vec3 kWeaponPose{0.0f, -130.0f, 0.0f};  // three-quarters on, barrel away
    static constexpr glm::vec3 kVehiclePose{0.0f, 160.0f, 0.0f};
    static constexpr const char* kWeaponHolder = "WP_HOLDER";  // a carousel of rifles
    static constexpr const char* kVehicleHolder = "VH_HOLDER";
    static constexpr const char* kTurningPart = "player_weapon";  // a rifle's part that turns

    explicit ShowCaseWeaponHandler(ThisType type = ThisType::WEAPON) : theType(type) {}

    ThisType theType;
    // What turns: a rifle's child "player_weapon", a vehicle's own object. Found at creation;
    // empty for a rifle without that child, which then stays still.
    Ref<Transform> transformToRotate;
    glm::vec3 standardRotation{0.0f};  // the standard local pose, Euler degrees; recorded at first start

    void awake() override;
    void start() override;
    void update() override;
    std::string describe() const override;

  private:
    // Whether it may turn by itself: not while the upgrades window holds the rifles still.
    bool mayTurnByItself(const MainMenuUINavigator* navigator) const;

    float rotationSpeed = 6.0f;    // degrees a second, turning by itself
    float fingerRotSpeed = 30.0f;  // degrees per pixel of finger movement per second
};

}  // namespace rg
