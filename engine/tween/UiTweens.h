// tween::* for interface elements: colour and alpha of images and texts, fill of images.
//
//   tween::fillAmount(progressRing, 1.f, 5.f).onComplete([this] { ringFull(); });
//
// Each is tied to its graphic (killed when it is destroyed). Positions and scales of interface
// elements are plain transform tweens: a UI object's world position is in screen pixels.
#pragma once

#include <glm/vec4.hpp>

#include "engine/tween/Tween.h"

namespace rg {

class Graphic;
class Image;

namespace tween {

Tween color(Graphic& graphic, glm::vec4 color, float duration);  // RGBA, alpha included
Tween fade(Graphic& graphic, float alpha, float duration);       // alpha only
Tween fillAmount(Image& image, float amount, float duration);    // 0..1

}  // namespace tween
}  // namespace rg
