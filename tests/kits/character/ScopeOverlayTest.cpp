// The scope's overlay: up only while the rifle is zoomed, its window where the shot would go as
// the rifle sways and kicks, lit by the muzzle flash.
#include "kits/character/ScopeOverlay.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/core/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "tests/kits/character/ShootingRange.h"

namespace rg {
namespace {

// Attaches a scope overlay to the shooting range's rifle and checks what it draws against that
// rifle's state. The tests that follow the rifle change its zoom, spec or trigger, step the run so
// the overlay can catch up, and only then read the result. The level test instead builds a fresh
// overlay per level and reads its sizes straight away. Parts are looked up by object path below
// the canvas, so the names in the overlay's hierarchy are part of what these tests rely on.
class ScopeOverlayTest : public ShootingRange {
  protected:
    ScopeOverlayTest() {
        // The tests below count on this size: 960, 540 is its centre, and 1080 the height the
        // widest window must fit.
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
    // The rifle is scoped at this point, so the toggle takes it out of the zoom.
    rifle->toggleZoom();
    run.step();
    EXPECT_FALSE(overlay->shown());
}

TEST_F(ScopeOverlayTest, TheWindowFollowsTheAimPointAsTheRifleSwaysAndKicks) {
    RifleSpec wobbly = rifle->spec();
    // The range's rifle has stability 100; zero makes it sway enough to measure.
    wobbly.stability = 0.0f;
    rifle->setSpec(wobbly);
    rifle->setScoped(true);
    float widest = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
        run.step();
        // The offset from the screen's centre has its y negated to match the anchored position: an
        // aim point of (970, 530) gives off (10, -10) and an expected position of (10, 10).
        const glm::vec2 off = rifle->aimPoint() - glm::vec2(960, 540);
        EXPECT_NEAR(glm::distance(rectTransformOf(sight())->anchoredPosition(), glm::vec2(off.x, -off.y)),
                    0.0f, 0.5f);
        // Without this a rifle that never moved would pass the loop with the window resting at the
        // centre.
        widest = std::max(widest, glm::length(off));
    }
    EXPECT_GT(widest, 2.0f) << "the sway shows";

    // Read just before the shot, so the sway so far doesn't count towards the kick.
    const float before = rectTransformOf(sight())->anchoredPosition().y;
    rifle->fire();
    run.step();
    EXPECT_GT(rectTransformOf(sight())->anchoredPosition().y, before + 20.0f) << "the kick throws it up";
    Image& flash = *run.find("Canvas/Scope/Sight/Flash")->getComponent<Image>();
    EXPECT_GT(flash.alpha(), 0.0f);
    run.advanceSeconds(0.2);
    EXPECT_EQ(flash.alpha(), 0.0f);
}

// A better scope looks better through: each level's window is wider, its darkened rim thinner
// and lighter, its posts and cross finer; the range-dot ladder starts at level 2 and gains a dot
// per arm each level. A level outside 0..5 builds the nearest one's look.
TEST_F(ScopeOverlayTest, TheReticleAndVignetteFollowTheScopeLevel) {
    struct Look {
        float window, rim, rimAlpha, post, cross;
        std::size_t dots;
    };
    // Each level gets its own canvas, named after it, so the paths below find that level's parts
    // and no other's.
    const auto built = [&](int level) {
        GameObject& canvas = createCanvas("Canvas " + std::to_string(level));
        const ScopeOverlay& built = addScopeOverlay(canvas, *rifle, level);
        const std::string sight = canvas.name() + "/Scope/Sight";
        const auto size = [&](const std::string& part) {
            return rectTransformOf(*run.find(sight + part))->sizeDelta();
        };
        const float window = size("").x;
        return std::pair{built.level(),
                         Look{window, window - size("/Edge").x,
                              run.find(sight + "/Edge")->getComponent<Image>()->alpha(), size("/Reticle/Left").y,
                              size("/Reticle/Cross X").y, run.find(sight + "/Reticle/Dots")->childCount()}};
    };
    std::optional<Look> before;
    for (int level = 0; level <= ScopeLook::kTopLevel; ++level) {
        SCOPED_TRACE(level);
        const auto [shownLevel, look] = built(level);
        EXPECT_EQ(shownLevel, level);
        // Level 2 has 8 dots, two on each arm, and level 3 has 12.
        EXPECT_EQ(look.dots, level < 2 ? 0u : 4u * static_cast<std::size_t>(level)) << "four arms";
        // Level 0 has nothing to be compared with; after it, two neighbouring levels that look
        // equal fail.
        if (before) {
            EXPECT_GT(look.window, before->window);
            EXPECT_LT(look.rim, before->rim);
            EXPECT_LT(look.rimAlpha, before->rimAlpha);
            EXPECT_LT(look.post, before->post);
            EXPECT_LT(look.cross, before->cross);
        }
        before = look;
    }
    for (const auto& [asked, nearest] : {std::pair{-3, 0}, std::pair{9, ScopeLook::kTopLevel}}) {
        SCOPED_TRACE(asked);
        const auto [shownLevel, look] = built(asked);
        EXPECT_EQ(shownLevel, nearest);
        EXPECT_EQ(look.window, ScopeLook::forLevel(nearest).window);
    }
    // Checking the top level is enough, since the loop has shown that windows widen with each
    // level.
    EXPECT_LE(ScopeLook::forLevel(ScopeLook::kTopLevel).window, 1080.0f) << "the window fits the screen's height";
}

TEST_F(ScopeOverlayTest, TouchesPassThroughIt) {
    rifle->setScoped(true);
    run.step();
    for (Image* image : run.find("Canvas/Scope")->getComponentsInChildren<Image>(true))
        EXPECT_FALSE(image->raycastTarget()) << image->gameObject().path();
}

}  // namespace
}  // namespace rg
