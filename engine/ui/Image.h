// Image: a coloured shape in its rect — rectangle, rounded rectangle, circle or one of the icons —
// optionally only partly filled (progress bars, radial timers). Its enabled flag is whether it is
// drawn; a hidden image keeps its place.
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/UiDrawList.h"

namespace rg {

class Image : public Graphic {
  public:
    Image() = default;
    explicit Image(glm::vec4 color, ImageShape shape = ImageShape::Rectangle, float cornerRadius = 0.0f);

    // --- Shape
    ImageShape shape() const { return shape_; }
    void setShape(ImageShape shape) { shape_ = shape; }
    float cornerRadius() const { return cornerRadius_; }  // reference pixels
    void setCornerRadius(float radius) { cornerRadius_ = radius; }

    // --- Fill
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod method) { fillMethod_ = method; }
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);  // clamped to 0..1
    FillOrigin fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(FillOrigin origin) { fillOrigin_ = origin; }
    bool fillClockwise() const { return fillClockwise_; }
    void setFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }

    // --- Drawn flag (the component's enabled flag)
    bool drawn() const { return enabled(); }
    void setDrawn(bool drawn) { setEnabled(drawn); }

    // `fill=0.5 color=(1,1,1,1) drawn=true`
    std::string describe() const override;

  private:
    ImageShape shape_ = ImageShape::Rectangle;
    float cornerRadius_ = 0.0f;
    FillMethod fillMethod_ = FillMethod::None;
    float fillAmount_ = 1.0f;
    FillOrigin fillOrigin_ = FillOrigin::Left;
    bool fillClockwise_ = true;
};

}  // namespace rg
