// The scope's overlay: up only while the rifle is zoomed, its window where the shot would go as
// the rifle sways and kicks, lit by the muzzle flash.
#include "kits/character/ScopeOverlay.h"

#include "engine/core/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "tests/kits/character/ShootingRange.h"

namespace rg {
namespace {

// Steps one frame after adding the overlay, because the first test reads it without stepping. The
// screen is fixed at 1920x1080, so its centre is the (960, 540) used below.
class ScopeOverlayTest : public ShootingRange {
  protected:
    ScopeOverlayTest() {
        Screen::setSize(1920, 1080);
        GameObject& canvas = createCanvas("Canvas");
        overlay = &addScopeOverlay(canvas, *rifle);
        run.step();
    }
    GameObject& sight() { return *run.find("Canvas/Scope/Sight"); }
    ScopeOverlay* overlay;
};

TEST_F(ScopeOverlayTest, IsUpOnlyWhileTheRifleIsZoomed) {
    EXPECT_FALSE(overlay->shown());
    EXPECT_FALSE(sight().activeSelf());
    rifle->setScoped(true);
    run.step();
    EXPECT_TRUE(overlay->shown());
    rifle->toggleZoom();
    run.step();
    EXPECT_FALSE(overlay->shown());
}

TEST_F(ScopeOverlayTest, TheWindowFollowsTheAimPointAsTheRifleSwaysAndKicks) {
    RifleSpec wobbly = rifle->spec();
    // The range's rifle has stability 100, which does not sway at all, so the window would have
    // nothing to follow.
    wobbly.stability = 0.0f;
    rifle->setSpec(wobbly);
    rifle->setScoped(true);
    float widest = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
        run.step();
        const glm::vec2 off = rifle->aimPoint() - glm::vec2(960, 540);
        // Screen y grows downward and anchored y grows upward, hence the sign change: an aim point
        // at y = 510 gives off.y = -30 and a window 30 above the centre.
        EXPECT_NEAR(glm::distance(rectTransformOf(sight())->anchoredPosition(), glm::vec2(off.x, -off.y)),
                    0.0f, 0.5f);
        widest = std::max(widest, glm::length(off));
    }
    EXPECT_GT(widest, 2.0f) << "the sway shows";

    // Taken after the sway loop, so the rise is measured from wherever the sway left the window.
    const float before = rectTransformOf(sight())->anchoredPosition().y;
    rifle->fire();
    run.step();
    EXPECT_GT(rectTransformOf(sight())->anchoredPosition().y, before + 20.0f) << "the kick throws it up";
    Image& flash = *run.find("Canvas/Scope/Sight/Flash")->getComponent<Image>();
    EXPECT_GT(flash.alpha(), 0.0f);
    run.advanceSeconds(0.2);
    EXPECT_EQ(flash.alpha(), 0.0f);
}

TEST_F(ScopeOverlayTest, TouchesPassThroughIt) {
    rifle->setScoped(true);
    run.step();
    // Checks each image under the scope, since a single raycast target over the view would take
    // the taps meant for the controls below.
    for (Image* image : run.find("Canvas/Scope")->getComponentsInChildren<Image>(true))
        EXPECT_FALSE(image->raycastTarget()) << image->gameObject().path();
}

}  // namespace
}  // namespace rg
