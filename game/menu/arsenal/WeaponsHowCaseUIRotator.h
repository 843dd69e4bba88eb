// WeaponsHowCaseUIRotator: the arsenal's rifle carousel. Its seven children are the showcase
// rifles, named by key in carousel order, one seventh of a turn apart; turning the carousel to a
// position brings that rifle to the front. It keeps the rifle button last tapped selected.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rg {

class Button;
class GameObject;

class WeaponsHowCaseUIRotator : public Component {
  public:
    static constexpr float kStepDegrees = 360.0f / 7.0f;  // between two positions
    static constexpr float kTurnSeconds = 1.0f;
    static constexpr const char* kFirstButton =
        "Weapons/M24 Button";  // under the list, kept selected at first

    std::int32_t currentButtonIndex = 0;  // the position at the front, 0..6
    Ref<Button> currentB;                 // the rifle button kept selected
    Ref<GameObject> scrollPanel;          // set in the scene: the arsenal's rifle list

    // Turns the carousel over a second to `index` x one seventh of a turn about the vertical.
    void gunIndexChanged(std::int32_t index);
    // The key of the rifle at the front; outside 0..6 a warning and the empty text.
    std::string_view GetSetArsenalLastWeaponName() const;
    std::string_view GetArsenalLastWeaponName() const { return GetSetArsenalLastWeaponName(); }

    void awake() override;
    void update() override;
    std::string describe() const override;

  private:
    std::string_view frontKey() const;  // empty outside 0..6

    bool alreadyFirstTime = false;  // the first frame has chosen the button to keep selected
};

}  // namespace rg
