// Image: a coloured shape in its rect — rectangle, rounded rectangle, circle or one of the icons —
// optionally only partly filled (progress bars, radial timers), optionally showing a picture (a
// Texture) inside the shape. Its enabled flag is whether it is drawn; a hidden image keeps its place.
#pragma once

#include <glm/vec4.hpp>

#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/UiDrawList.h"

namespace rg {

class Texture;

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

    // --- Picture
    // The picture shown inside the shape, tinted by the colour; null (the default) or a texture
    // not filled yet draws the plain colour. The picture covers the rect keeping its proportions:
    // what does not fit is cut off evenly at both sides.
    const std::shared_ptr<const Texture>& texture() const { return texture_; }
    void setTexture(std::shared_ptr<const Texture> texture) { texture_ = std::move(texture); }
    // The part of the picture to show, in 0..1 texture units (u0, v0, u1, v1; v from the top);
    // all of it by default.
    glm::vec4 textureCrop() const { return crop_; }
    void setTextureCrop(glm::vec4 crop) { crop_ = crop; }
    // The texture units the rect shows: the crop, narrowed so the picture covers `rectSize`
    // without stretching. The whole crop without a texture.
    glm::vec4 coverUv(glm::vec2 rectSize) const;

    // --- Drawn flag (the component's enabled flag)
    bool drawn() const { return enabled(); }
    void setDrawn(bool drawn) { setEnabled(drawn); }

    // `fill=0.5 color=(1,1,1,1) drawn=true`, and ` picture=1280x720` or ` picture=pending` with a texture
    std::string describe() const override;

  private:
    ImageShape shape_ = ImageShape::Rectangle;
    float cornerRadius_ = 0.0f;
    FillMethod fillMethod_ = FillMethod::None;
    float fillAmount_ = 1.0f;
    FillOrigin fillOrigin_ = FillOrigin::Left;
    bool fillClockwise_ = true;
    std::shared_ptr<const Texture> texture_;
    glm::vec4 crop_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace rg
