#include "kits/character/ScopeOverlay.h"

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
void addReticle(GameObject& sight) {
    GameObject& reticle = createUiObject("Reticle", sight);
    rectTransformOf(reticle)->place({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    constexpr float kRadius = ScopeOverlay::kWindowDiameter * 0.5f;
    constexpr float kGap = 150.0f;  // the posts stop this far from the centre
    constexpr float kPost = 14.0f;
    constexpr float kPostLength = kRadius - kGap;
    const float mid = kGap + kPostLength * 0.5f;
    addPart(reticle, "Left", {-mid, 0}, {kPostLength, kPost}, kReticle);
    addPart(reticle, "Right", {mid, 0}, {kPostLength, kPost}, kReticle);
    addPart(reticle, "Top", {0, mid}, {kPost, kPostLength}, kReticle);
    addPart(reticle, "Bottom", {0, -mid}, {kPost, kPostLength}, kReticle);
    addPart(reticle, "Cross X", {0, 0}, {kGap * 2.0f, 3.0f}, kReticle);
    addPart(reticle, "Cross Y", {0, 0}, {3.0f, kGap * 2.0f}, kReticle);
    GameObject& dots = createUiObject("Dots", reticle);
    rectTransformOf(dots)->place({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    for (int i = 1; i <= 4; ++i) {
        const float at = kGap * static_cast<float>(i) / 5.0f;
        for (glm::vec2 d : {glm::vec2(at, 0), glm::vec2(-at, 0), glm::vec2(0, at), glm::vec2(0, -at)})
            addPart(dots, fmt::format("Dot {},{}", d.x, d.y), d, {9, 9}, kReticle, ImageShape::Circle);
    }
    addPart(reticle, "Centre", {0, 0}, {10, 10}, kCentreRed, ImageShape::Circle);
}

}  // namespace

ScopeOverlay::ScopeOverlay(SniperRifle& rifle, GameObject& sight, Image& flash)
    : rifle_(&rifle), sight_(&sight), flash_(&flash) {}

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
    if (flash_) flash_->setAlpha(kFlashAlpha * rifle_->feedback().muzzleFlash(Time::timeAsDouble()));
}

std::string ScopeOverlay::describe() const {
    if (!shown()) return "shown=false";
    const glm::vec2 at = rifle_ ? rifle_->feedback().aimPoint : glm::vec2(0.0f);
    return fmt::format("shown=true at={:.0f},{:.0f}", at.x, at.y);
}

ScopeOverlay& addScopeOverlay(GameObject& canvas, SniperRifle& rifle) {
    GameObject& scope = createUiObject("Scope", canvas);
    rectTransformOf(scope)->place({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    GameObject& sight = createUiObject("Sight", scope);
    rectTransformOf(sight)->place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                  glm::vec2(ScopeOverlay::kWindowDiameter));

    // The window is the clear middle of a black frame, and black bars reach from the frame past
    // any screen's edge; a softer ring just inside the rim darkens the glass towards it.
    constexpr float kD = ScopeOverlay::kWindowDiameter;
    GameObject& vignette = createUiObject("Vignette", sight);
    rectTransformOf(vignette)->place({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    addPart(vignette, "Frame", {0, 0}, glm::vec2(kD), kBlack, ImageShape::EllipseHole);
    // The bars reach a little into the frame's corners, so no seam shows where they meet.
    constexpr float kBar = kVignetteReach;
    constexpr float kOverlap = 8.0f;
    constexpr float kAside = (kD + kBar) * 0.5f - kOverlap;
    addPart(vignette, "Left", {-kAside, 0}, {kBar, kD + 2.0f * kBar}, kBlack);
    addPart(vignette, "Right", {kAside, 0}, {kBar, kD + 2.0f * kBar}, kBlack);
    addPart(vignette, "Top", {0, kAside}, {kD, kBar}, kBlack);
    addPart(vignette, "Bottom", {0, -kAside}, {kD, kBar}, kBlack);
    addPart(sight, "Edge", {0, 0}, glm::vec2(kD - 50.0f), glm::vec4(0.0f, 0.0f, 0.0f, 0.4f),
            ImageShape::EllipseHole);
    Image& flash = addPart(sight, "Flash", {0, 0}, glm::vec2(kD), kFlash, ImageShape::Circle);
    addReticle(sight);
    sight.setActive(false);
    return scope.addComponent<ScopeOverlay>(rifle, sight, flash);
}

}  // namespace rg
