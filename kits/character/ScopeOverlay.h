// ScopeOverlay: the view through the scope, laid over the screen while the rifle is zoomed in —
// black all round a round window with the reticle in it, the whole sight following the aim point
// as the rifle sways and kicks, and the window lit for a moment by each muzzle flash.
//
//   Scope/Sight/{Vignette/{Frame, Left, Right, Top, Bottom}, Edge, Flash,
//                Reticle/{Left, Right, Top, Bottom, Cross X, Cross Y, Dots, Centre}}
//
// "Scope" covers its canvas and stays active; "Sight" is shown only while the rifle is scoped.
// Nothing of it catches touches.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rg {

class GameObject;
class Image;
class RectTransform;
class SniperRifle;

class ScopeOverlay : public Component {
  public:
    static constexpr float kWindowDiameter = 940.0f;  // reference pixels

    ScopeOverlay(SniperRifle& rifle, GameObject& sight, Image& flash);

    bool shown() const;  // the sight is up

    void lateUpdate() override;
    // `shown=true at=960,540`
    std::string describe() const override;

  private:
    Ref<SniperRifle> rifle_;
    Ref<GameObject> sight_;
    Ref<Image> flash_;
};

// Builds the overlay as the child "Scope" of `canvas` (a UI object), following `rifle`. Add it
// before the controls and the HUD, so they lie on top of it.
ScopeOverlay& addScopeOverlay(GameObject& canvas, SniperRifle& rifle);

}  // namespace rg
