// ShowcaseStand: the stand behind the showcase windows and the angle of their turning models.
//
// The stand (the navigator's light, plinth, rifles' holder and vehicles' holder) shows the
// equipped rifle behind "Status Menu" and "Status Menu - Upgrades", the equipped vehicle behind
// "Vehicles Menu" and "Vehicles Menu - Repair" (the vehicle being repaired, wherever the repairs
// were opened from), and nothing behind the arsenal and the garage, which show their own
// carousels, or the other windows. The equipped rifle wears its bought pieces.
//
// Angle keeping: in the status window, the arsenal, the vehicles window and the garage the model
// the player may turn (the stand's rifle or vehicle, the carousel's front model) is followed each
// frame, and its turn about the vertical is kept in the navigator (globalYRotWeapon,
// globalYrotVehicle); the next window's model is turned to it, so a rifle turned in one window
// faces the same way in the next.
//
// It follows the navigator's windows through windowShown and hands each window on to the upgrade
// showcase on its rifles' holder, adding that showcase when the scene has not. It lives beside the
// navigator; its state is the navigator's (the parts, the kept angles, the models followed).
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/menu/shell/MainMenuUINavigator.h"

namespace rg {

struct WindowShown;

class ShowcaseStand : public Component {
  public:
    void awake() override;
    // Opened on the missions window (after a mission), the stand stays up behind it.
    void start() override;
    void update() override;  // follows the turn of the model being followed
    // `keeps=status` (or arsenal, garage, vehicles, none): whose turn is being kept.
    std::string describe() const override;

  private:
    void follow(const WindowShown& shown);
    void cameForwardTo(std::string_view window);
    void cameBack(std::string_view window, std::string_view left);
    void showEquippedWeapon(bool activate);
    void showEquippedVehicle(bool activate);
    // Behind a showcase window: shows (or hides) the light, the plinth and `holder`, `other` going
    // when it shows. Anywhere: then showEquippedOnly.
    void showOnStand(const Ref<GameObject>& holder, const Ref<GameObject>& other, bool activate);
    void showEquippedOnly();  // of the rifles and vehicles, only the equipped one is shown
    void showRifleStand();    // the light, the plinth and the rifles' holder
    void showRepairedVehicle();
    void showArsenalRifles();   // the arsenal's carousel in place of the stand
    void showGarageVehicles();  // the garage's carousel in place of the stand
    // Follows `front` (or, without one, the model `followed` already names) as `turn`, turning it
    // to the kept angle `yaw`.
    void keepTurnOf(Ref<GameObject>& followed, GameObject* front, float yaw, MainMenuUINavigator::KeptTurn turn);

    Ref<MainMenuUINavigator> nav_;
};

}  // namespace rg
