/*
 * Builds tweens of a graphic's colour, alpha and fill from a getter and a setter handed to
 * tween::to. The lambdas hold raw pointers and to sets no target, so each tween must be tied to
 * its graphic with setTarget.
 */
#include "engine/tween/UiTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace rg::tween {

Tween color(Graphic& graphic, glm::vec4 color, float duration) {
    Graphic* g = &graphic;
    return to([g] { return g->color(); }, [g](glm::vec4 c) { g->setColor(c); }, color, duration)
        .setTarget(graphic);
}

Tween fade(Graphic& graphic, float alpha, float duration) {
    Graphic* g = &graphic;
    return to([g] { return g->alpha(); }, [g](float a) { g->setAlpha(a); }, alpha, duration)
        .setTarget(graphic);
}

Tween fillAmount(Image& image, float amount, float duration) {
    Image* i = &image;
    return to([i] { return i->fillAmount(); }, [i](float f) { i->setFillAmount(f); }, amount, duration)
        .setTarget(image);
}

}  // namespace rg::tween
