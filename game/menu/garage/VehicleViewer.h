// VehicleViewer: the garage's free view of the equipped vehicle. The vehicle stands on a platform
// out in the valley, seen through the viewer's own camera, which the player turns round it, tilts
// and zooms (LevelOrbitCamera) with the buttons laid over the view or the keys. While the view is
// open the menu gives way to it — its current window, its top bar and its camera — and closing the
// view (its close button, or the back key) brings them back as they were.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rg {

class Camera;
class GameObject;
class LevelOrbitCamera;
class Text;

class VehicleViewer : public Component {
  public:
    // --- Set in the scene
    Ref<GameObject> overlay;   // the controls over the view
    Ref<GameObject> stage;     // the platform, the vehicles and the orbit rig
    Ref<GameObject> vehicles;  // the seven vehicles, named by display name (lowered, the key)
    Ref<LevelOrbitCamera> orbit;
    Ref<Camera> viewerCamera;
    Ref<Text> vehicleName;  // the equipped vehicle's name as the lists write it

    // Shows the equipped vehicle, and the view in place of the menu; the camera starts out from
    // where it was last left and eases to its standard view. Nothing when already open.
    void open();
    // Back to the menu as it was; nothing when not open.
    void close();
    bool isOpen() const { return open_; }

    void awake() override;
    // `open=true vehicle="suv"`
    std::string describe() const override;

  private:
    void showEquippedVehicle();

    bool open_ = false;
    Ref<GameObject> window_;  // the menu window the view stands in for
    Ref<Camera> menuCamera_;  // the menu's camera, idle while the view is open
    std::string shownKey_;
};

}  // namespace rg
