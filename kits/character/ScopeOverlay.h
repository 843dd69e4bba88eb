// ScopeOverlay: the view through the scope, laid over the screen while the rifle is zoomed in —
// black all round a round window with the reticle in it, the whole sight following the aim point
// as the rifle sways and kicks, and the window lit for a moment by each muzzle flash.
//
//   Scope/Sight/{Vignette/{Frame, Left, Right, Top, Bottom}, Edge, Flash,
//                Reticle/{Left, Right, Top, Bottom, Cross X, Cross Y, Dots, Centre}}
//
// "Scope" covers its canvas and stays active; "Sight" is shown only while the rifle is scoped.
// Nothing of it catches touches. A better scope (its upgrade level) looks better: see ScopeLook.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rg {

class GameObject;
class Image;
class RectTransform;
class SniperRifle;

// How the scope of each upgrade level looks through: the clear window wider and its darkened rim
// thinner and lighter, the posts and the fine cross finer, and from level 2 a ladder of range
// (mil) dots along the cross that gains a dot per arm with each level.
struct ScopeLook {
    static constexpr int kTopLevel = 5;
    float window;    // the clear window's diameter, reference pixels
    float rim;       // how far the darkened ring reaches in from the window's edge
    float rimAlpha;  // its darkness
    float post;      // the heavy posts' thickness
    float cross;     // the fine cross's line
    int dots;        // range dots on each arm of the cross

    // Level 0 (no upgrade) .. kTopLevel; a level outside that is taken as the nearest.
    static ScopeLook forLevel(int level);
};

class ScopeOverlay : public Component {
  public:
    ScopeOverlay(SniperRifle& rifle, GameObject& sight, Image& flash, int level);

    int level() const { return level_; }

    bool shown() const;  // the sight is up

    void lateUpdate() override;
    // `shown=true at=960,540 level=3`
    std::string describe() const override;

  private:
    Ref<SniperRifle> rifle_;
    Ref<GameObject> sight_;
    Ref<Image> flash_;
    int level_;
};

// Builds the overlay as the child "Scope" of `canvas` (a UI object), following `rifle`, with the
// look of a scope of upgrade `level` (clamped to 0 .. ScopeLook::kTopLevel). Add it before the
// controls and the HUD, so they lie on top of it.
ScopeOverlay& addScopeOverlay(GameObject& canvas, SniperRifle& rifle, int level = 0);

}  // namespace rg
