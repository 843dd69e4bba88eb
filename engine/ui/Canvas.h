// Canvas: the root of a screen-space UI. It lays its tree out at the reference resolution of
// 1920x1080 and scales it to the window, weighing width and height half and half, so a layout
// made for 16:9 keeps its proportions on wider or taller screens. Canvases draw by sort order,
// then in tree order; later ones lie on top and get touches first.
//
// A root canvas covers the screen's safe area (Screen::safeInsets), so anchored layouts keep
// out of display cut-outs; what lies outside it (the 3D view) still fills the window. On a dense
// small screen the canvas scales up beyond the fit so that a touch target of kTouchTarget
// reference pixels is kTouchTargetMillimetres across: the area in reference pixels shrinks
// instead, and anchored layouts follow its edges. It never shrinks below kSmallestArea, the
// smallest area the game's windows are laid out for, so on a phone too small for both the
// targets stay as large as that area allows.
#pragma once

#include <glm/vec2.hpp>

#include <span>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Screen.h"

namespace rg {

class RectTransform;

class Canvas : public Component {
  public:
    using ListedAs = Canvas;  // enabled canvases: engine.registry<Canvas>()

    static constexpr float kReferenceWidth = 1920.0f;
    static constexpr float kReferenceHeight = 1080.0f;

    static constexpr float kTouchTarget = 120.0f;           // reference pixels: a button's side
    static constexpr float kTouchTargetMillimetres = 9.0f;  // what it should measure at least
    static constexpr float kSmallestAreaWidth = 1660.0f;    // reference pixels
    static constexpr float kSmallestAreaHeight = 930.0f;

    // The fit: exp(0.5 ln(w / 1920) + 0.5 ln(h / 1080)), 1 at 1920x1080.
    static float scaleFor(int screenWidth, int screenHeight);
    // The fit of an area of that many window pixels grown for a display of `dpi` dots per inch
    // (0: unknown, no growth) as described above; never below the fit.
    static float scaleFor(int areaWidth, int areaHeight, float dpi);
    // Window pixels per reference pixel of root canvases on an engine's screen (the current
    // engine's without one): the scale for its safe area and density.
    static float screenScale(Engine& engine);
    static float screenScale();

    int sortOrder() const { return sortOrder_; }
    void setSortOrder(int order) { sortOrder_ = order; }

    // Fits the canvas to the current screen size when it changed (children keep their anchored
    // positions). The UI calls this before layout is read each frame.
    void refreshScreen();

    // Enabled root canvases (no canvas above them) of `engine`, in draw order; the engine's own
    // list, valid until the next call.
    static std::span<Canvas* const> rootCanvasesInDrawOrder(Engine& engine);
    // The same in the current engine; empty outside every engine.
    static std::span<Canvas* const> rootCanvasesInDrawOrder();

    void awake() override;
    void onEnable() override;
    // A root canvas: its scale and the insets it keeps clear, e.g. "scale=1.097 insets=90,0,0,0".
    std::string describe() const override;

  private:
    int sortOrder_ = 0;
    struct Fit {
        glm::ivec2 size{0, 0};
        ScreenInsets insets;
        float dpi = -1.0f;
        bool operator==(const Fit&) const = default;
    };
    Fit fittedTo_;
};

}  // namespace rg
