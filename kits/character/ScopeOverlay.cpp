#include "kits/character/ScopeOverlay.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTraversal.h"
#include "kits/character/SniperRifle.h"

namespace rg {

namespace {

constexpr glm::vec4 kBlack{0.0f, 0.0f, 0.0f, 1.0f};
constexpr glm::vec4 kReticle{0.05f, 0.05f, 0.05f, 0.92f};
constexpr glm::vec4 kCentreRed{0.88f, 0.28f, 0.23f, 1.0f};  // danger red
constexpr glm::vec4 kFlash{1.0f, 0.86f, 0.55f, 0.0f};       // alpha follows the flash
constexpr float kFlashAlpha = 0.45f;
// The black reaches this far past the window's edge: beyond any screen's corner.
constexpr float kVignetteReach = 2500.0f;

Image& addPart(GameObject& parent, std::string name, glm::vec2 position, glm::vec2 size, glm::vec4 color,
               ImageShape shape = ImageShape::Rectangle) {
    GameObject& object = createUiObject(std::move(name), parent);
    rectTransformOf(object)->place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    Image& image = object.addComponent<Image>(color, shape);
    image.setRaycastTarget(false);
    return image;
}

// A fine cross through the centre, heavy posts from the edge inward that stop short of it, a red
// dot in the middle and range dots along the lines.
void addReticle(GameObject& sight, const ScopeLook& look) {
    GameObject& reticle = createUiObject("Reticle", sight);
    rectTransformOf(reticle)->place({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    const float radius = look.window * 0.5f;
    constexpr float kGap = 150.0f;  // the posts stop this far from the centre
    const float postLength = radius - kGap;
    const float mid = kGap + postLength * 0.5f;
    addPart(reticle, "Left", {-mid, 0}, {postLength, look.post}, kReticle);
    addPart(reticle, "Right", {mid, 0}, {postLength, look.post}, kReticle);
    addPart(reticle, "Top", {0, mid}, {look.post, postLength}, kReticle);
    addPart(reticle, "Bottom", {0, -mid}, {look.post, postLength}, kReticle);
    addPart(reticle, "Cross X", {0, 0}, {kGap * 2.0f, look.cross}, kReticle);
    addPart(reticle, "Cross Y", {0, 0}, {look.cross, kGap * 2.0f}, kReticle);
    GameObject& dots = createUiObject("Dots", reticle);
    rectTransformOf(dots)->place({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    for (int i = 1; i <= look.dots; ++i) {
        const float at = kGap * static_cast<float>(i) / static_cast<float>(look.dots + 1);
        for (glm::vec2 d : {glm::vec2(at, 0), glm::vec2(-at, 0), glm::vec2(0, at), glm::vec2(0, -at)})
            addPart(dots, fmt::format("Dot {},{}", d.x, d.y), d, {9, 9}, kReticle, ImageShape::Circle);
    }
    addPart(reticle, "Centre", {0, 0}, {10, 10}, kCentreRed, ImageShape::Circle);
}

}  // namespace

ScopeLook ScopeLook::forLevel(int level) {
    // The rim is one ellipse-holed square inside the window: kept under about 60 reference pixels,
    // the square's edges stay out of sight under the frame.
    static constexpr std::array<ScopeLook, kTopLevel + 1> kLooks = {{
        {760.0f, 60.0f, 0.6f, 20.0f, 4.0f, 0},
        {800.0f, 56.0f, 0.55f, 17.0f, 3.5f, 0},
        {850.0f, 52.0f, 0.5f, 14.0f, 3.0f, 2},
        {900.0f, 48.0f, 0.45f, 12.0f, 2.5f, 3},
        {940.0f, 44.0f, 0.4f, 10.0f, 2.0f, 4},
        {980.0f, 40.0f, 0.35f, 8.0f, 1.5f, 5},
    }};
    return kLooks[static_cast<std::size_t>(std::clamp(level, 0, kTopLevel))];
}

ScopeOverlay::ScopeOverlay(SniperRifle& rifle, GameObject& sight, Image& flash, int level)
    : rifle_(&rifle), sight_(&sight), flash_(&flash), level_(level) {}

bool ScopeOverlay::shown() const {
    return sight_ && sight_->activeSelf();
}

void ScopeOverlay::lateUpdate() {
    if (!sight_) return;
    const bool scoped = rifle_ && rifle_->scoped();
    if (sight_->activeSelf() != scoped) sight_->setActive(scoped);
    if (!scoped) return;
    // The sight sits where the shot would go: sway and kick move the whole window on the screen.
    const glm::vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    const glm::vec2 fromCentre = rifle_->aimPoint() - screen * 0.5f;
    rectTransformOf(*sight_)->setAnchoredPosition(windowToLocalOffset(gameObject(), fromCentre));
    if (flash_)
        flash_->setAlpha(kFlashAlpha *
                         rifle_->feedback().muzzleFlash(Time::of(gameObject().engine()).timeAsDouble()));
}

std::string ScopeOverlay::describe() const {
    if (!shown()) return "shown=false";
    const glm::vec2 at = rifle_ ? rifle_->feedback().aimPoint : glm::vec2(0.0f);
    return fmt::format("shown=true at={:.0f},{:.0f} level={}", at.x, at.y, level_);
}

ScopeOverlay& addScopeOverlay(GameObject& canvas, SniperRifle& rifle, int level) {
    level = std::clamp(level, 0, ScopeLook::kTopLevel);
    const ScopeLook look = ScopeLook::forLevel(level);
    GameObject& scope = createUiObject("Scope", canvas);
    rectTransformOf(scope)->place({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    GameObject& sight = createUiObject("Sight", scope);
    rectTransformOf(sight)->place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, glm::vec2(look.window));

    // The window is the clear middle of a black frame, and black bars reach from the frame past
    // any screen's edge; a softer ring just inside the rim darkens the glass towards it.
    const float diameter = look.window;
    GameObject& vignette = createUiObject("Vignette", sight);
    rectTransformOf(vignette)->place({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    addPart(vignette, "Frame", {0, 0}, glm::vec2(diameter), kBlack, ImageShape::EllipseHole);
    // The bars reach a little into the frame's corners, so no seam shows where they meet.
    constexpr float kBar = kVignetteReach;
    constexpr float kOverlap = 8.0f;
    const float aside = (diameter + kBar) * 0.5f - kOverlap;
    addPart(vignette, "Left", {-aside, 0}, {kBar, diameter + 2.0f * kBar}, kBlack);
    addPart(vignette, "Right", {aside, 0}, {kBar, diameter + 2.0f * kBar}, kBlack);
    addPart(vignette, "Top", {0, aside}, {diameter, kBar}, kBlack);
    addPart(vignette, "Bottom", {0, -aside}, {diameter, kBar}, kBlack);
    addPart(sight, "Edge", {0, 0}, glm::vec2(diameter - look.rim), glm::vec4(0.0f, 0.0f, 0.0f, look.rimAlpha),
            ImageShape::EllipseHole);
    Image& flash = addPart(sight, "Flash", {0, 0}, glm::vec2(diameter), kFlash, ImageShape::Circle);
    addReticle(sight, look);
    sight.setActive(false);
    return scope.addComponent<ScopeOverlay>(rifle, sight, flash, level);
}

}  // namespace rg
