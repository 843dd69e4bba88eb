// VehiclesMenuGarageScrollPanelButtons: the garage's sideways list of vehicle buttons, which
// snaps the nearest one to its middle, and the selection it makes. When the vehicle in the middle
// changes, the buy and equip controls, the statistics, the owned markers and the carousel follow
// it; while the list is dragged the selection waits for the finger to let go. Tapping a button
// glides the list to it and, a moment later, turns every showcase vehicle back to its standard pose.
//
// The carousel stands while the garage is open: it is shown and hidden with this list.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace rg {

class Button;
class OwnedGraphic;
class ScrollRectSnap_CS;
class ShowCaseWeaponHandler;
class Text;
class VehicleMenuFeaturesPanel;
class VehicleShowcaseUIRotator;
class VehiclesMenuGarage;

class VehiclesMenuGarageScrollPanelButtons : public Component {
  public:
    static constexpr float kResetSeconds = 0.2f;  // after a tap, until the vehicles turn back

    // --- Set in the scene
    std::vector<Ref<Button>> carButtons;          // the list's buttons, in carousel order
    std::vector<Ref<OwnedGraphic>> ownedButtons;  // one per button, on while its vehicle is owned
    Ref<VehicleMenuFeaturesPanel> featuresPanel;
    Ref<VehiclesMenuGarage> garageMenu;
    Ref<ScrollRectSnap_CS> scrollRectRef;    // the snapping list the buttons are in
    Ref<VehicleShowcaseUIRotator> showCase;  // the carousel

    // --- State
    std::int32_t currentSelectedIndex = 0;  // held for display
    // The equipped vehicle each time the list is shown ("sedan" with none), the list centred on it.
    std::string currentSelectedCarKey = "sedan";
    std::vector<std::string> vehicleTxts;  // the buttons' keys (their labels lowered), in order

    // The whole refresh for the vehicle `key` (any case) at list position `buttonNumber`:
    // controls, statistics, owned markers and the carousel's turn.
    void changeSelectedCar(std::string_view key, std::int32_t buttonNumber);
    // The controls, statistics and owned markers only (after a purchase).
    void changeSelectedCar(std::string_view key);
    // Bound to every vehicle button, with its label. While a glide to a tapped button runs, the
    // buttons it passes on the way (which the list clicks as they cross the middle) change nothing.
    void carButtonPressed(Text& text);
    // Waits `timer` seconds, then turns every showcase vehicle to the standard pose in world space.
    Routine DelayForReset(float timer);
    // Rebuilds vehicleTxts from the buttons' "Text" labels.
    void CreateVehicleStrings();

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    // After the list has settled this frame's middle button, follows it.
    void lateUpdate() override;
    // `selected="taxi" shown="taxi"`
    std::string describe() const override;

  private:
    void showOwnedMarkers();

    std::vector<Ref<ShowCaseWeaponHandler>> vehicles;  // the showcase vehicles, found at creation
    // What the refresh last showed; cleared on each showing so the first frame refreshes.
    std::string shownCarKey_;
    std::int32_t shownButton_ = -1;
};

}  // namespace rg
