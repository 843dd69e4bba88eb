// ArsenalScrollPanel: the arsenal's list of rifle buttons, a snapping list that settles the
// nearest button on its centre. The centred rifle is the selected one: on each change the panel
// refreshes the statistics, the buy and equip controls and the owned markers, turns the
// carousel to the rifle, and shows on that rifle's model the pieces of its bought upgrades.
//
// The selection holds while the player drags the list and while the confirmation pop-up is up,
// and follows the centred button again afterwards. Tapping a rifle's button glides the list to it;
// when that brings another rifle to the front, the showcase rifles return to their standard pose.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace rg {

class ArsenalFeaturesPanel;
class GameObject;
class Arsenalmenu;
class OwnedGraphic;
class ScrollRectSnap_CS;
class ShowCaseWeaponHandler;
class Text;
class WeaponsHowCaseUIRotator;

class ArsenalScrollPanel : public Component {
  public:
    static constexpr float kResetDelay = 0.2f;  // seconds after a tap before the poses are reset

    std::string currentSelectedCellKey = "M24";  // the selected rifle; "M24" again on each showing

    // --- Set in the scene
    Ref<ArsenalFeaturesPanel> myFeaturesPanel;
    Ref<Arsenalmenu> myArsenalMenu;
    std::vector<Ref<OwnedGraphic>> ownedButtons;
    Ref<ScrollRectSnap_CS> scrollRectRef;         // the list; its buttons' "Text" children hold rifle keys
    Ref<WeaponsHowCaseUIRotator> weaponShowCase;  // the carousel
    Ref<GameObject> carouselStage;                // the carousel with its stand, shown while this panel is

    std::vector<std::string> weaponTxts;  // the buttons' keys, in button order

    // --- Selection
    // The full change to the rifle `key` centred as button `buttonNumber`; nothing when `key` is
    // already the selection.
    void changeSelectedGun(std::string_view key, std::int32_t buttonNumber);
    // The statistics, controls and owned markers for `key`, which becomes the selection.
    void changeSelectedGun(std::string_view key);
    // Bound to each rifle button, with its label: glides the list to that button. While a glide
    // runs, the buttons it passes on the way (which the list clicks as they cross the centre)
    // change nothing.
    void scrollButtonPressed(Text& text);
    // After `timer` seconds, the showcase rifles take their standard pose again if the carousel
    // has moved to another rifle since this started.
    Routine DelayForReset(float timer);
    // Reads the keys from the list's buttons.
    void CreateWeaponStrings();

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    std::string describe() const override;

  private:
    // Everything but the equality test of changeSelectedGun(key, buttonNumber).
    void refreshSelection(std::string_view key, std::int32_t buttonNumber);
    // The upgrade pieces of the rifle `key`'s own model on the carousel, which becomes the one
    // whose angle the menu keeps.
    void showRifleOnCarousel(std::string_view key);
    bool confirmationShown() const;

    std::vector<Ref<ShowCaseWeaponHandler>> weapons;  // every showcase rifle of the scene
    bool canResetPos = false;  // a selection change moved the carousel to another rifle
    bool resync_ = false;      // the first frame after showing takes the centred rifle, whatever it is
};

}  // namespace rg
