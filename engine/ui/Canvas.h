// Canvas: the root of a screen-space UI. It lays its tree out at the reference resolution of
// 1920x1080 and scales it to the window, weighing width and height half and half, so a layout
// made for 16:9 keeps its proportions on wider or taller screens. Canvases draw by sort order,
// then in tree order; later ones lie on top and get touches first.
#pragma once

#include <glm/vec2.hpp>

#include <span>

#include "engine/core/Component.h"

namespace rg {

class RectTransform;

class Canvas : public Component {
  public:
    using ListedAs = Canvas;  // enabled canvases: engine.registry<Canvas>()

    static constexpr float kReferenceWidth = 1920.0f;
    static constexpr float kReferenceHeight = 1080.0f;

    // exp(0.5 ln(w / 1920) + 0.5 ln(h / 1080)): 1 at 1920x1080.
    static float scaleFor(int screenWidth, int screenHeight);

    int sortOrder() const { return sortOrder_; }
    void setSortOrder(int order) { sortOrder_ = order; }
    float scaleFactor() const;  // for the current screen

    // Fits the canvas to the current screen size when it changed (children keep their anchored
    // positions). The UI calls this before layout is read each frame.
    void refreshScreen();

    // Enabled root canvases (no canvas above them) of the current engine, in draw order; the
    // engine's own list, valid until the next call. Empty when there is no engine.
    static std::span<Canvas* const> rootCanvasesInDrawOrder();

    void awake() override;
    void onEnable() override;

  private:
    int sortOrder_ = 0;
    glm::ivec2 fittedTo_{0, 0};
};

}  // namespace rg
