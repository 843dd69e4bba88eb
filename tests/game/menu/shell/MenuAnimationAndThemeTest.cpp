// Menu elements' show and hide transitions and their themes, on a bare UI scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Gradient.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Shine.h"
#include "game/menu/shell/UIAnimatorMaster.h"
#include "game/menu/shell/UIObjectThemeApplier.h"
#include "tests/engine/ui/UiTestScene.h"

namespace rg {
namespace {

// Drives a panel's show and hide transitions through setActive and checks its scale, position or
// alpha at chosen moments, then checks what a theme writes onto an element. Each test first builds
// a one-canvas scene; panel() and element() look the object up by path, so build has to come
// first. Time moves only when a test advances it, and the checks rely on a showing being over
// within 0.55 s and a slide's hiding within 0.15 s. Pixel values assume a window centre of (960,
// 540), with y growing upwards.
class MenuAnimation : public UiSceneTest {
  protected:
    // A 400x300 panel 200 px right of and 100 px above the centre, with the given transition.
    void build(TransitionType type) {
        load([type](Scene&) {
            GameObject& canvas = createCanvas("Canvas");
            GameObject& panel = addPanel(canvas, "Panel", glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f),
                                         glm::vec2(200.0f, 100.0f), glm::vec2(400.0f, 300.0f));
            panel.addComponent<UIAnimatorMaster>().myTransitionType = type;
        });
    }
    GameObject& panel() { return object("Canvas/Panel"); }
    void seconds(double s) { run.advanceSeconds(s); }
};

// No time passes between the calls of a case, so each one interrupts the transition started just
// before it. Only the last call may decide the resting pose.
TEST_F(MenuAnimation, TransitionsCalledInQuickSuccessionEndWhereTheLastCallSays) {
    struct Case {
        const char* name;
        TransitionType type;
        std::vector<bool> calls;  // shown (true) or hidden, all within one frame
        bool endsShown;
    };
    // Every list begins with false because the panel is already shown once build has run; a
    // leading true would change nothing.
    const Case cases[] = {
        {"pop: hide then show", TransitionType::pop, {false, true}, true},
        {"pop: show then hide", TransitionType::pop, {false, true, false}, false},
        {"pop: hide, show, hide, show", TransitionType::pop, {false, true, false, true}, true},
        // The hide is the shorter tween: a show left running would carry on after it and win.
        {"slide: show then hide", TransitionType::slideDownIn, {false, true, false}, false},
        {"slide: hide then show", TransitionType::slideDownIn, {false, true}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build(c.type);
        // Lets the first showing finish, so that the calls start from the resting pose and not
        // from a half-grown panel.
        seconds(1.0);
        for (bool shown : c.calls) panel().setActive(shown);
        // Longer than either direction takes, so a leftover tween would have had time to spoil the
        // result.
        seconds(1.0);
        if (c.type == TransitionType::pop) {
            // A hidden pop rests at a tenth of its size, not at zero.
            EXPECT_NEAR(panel().transform().localScale().x, c.endsShown ? 1.0f : 0.1f, 1e-4f);
        } else {
            // Shown, the centre is at 540 + 100 = 640. Hidden, it is at -324, which puts the top
            // edge of the 300 px panel at -324 + 150 = -174, below the window.
            EXPECT_NEAR(panel().transform().position().y, c.endsShown ? 640.0f : -324.0f, 0.01f);
        }
    }
}

TEST_F(MenuAnimation, TheFirstShowingGrowsFromTheHiddenPose) {
    build(TransitionType::pop);
    // Read before any further time passes: a panel that appeared at full size and only then shrank
    // to grow again would fail here.
    const float early = panel().transform().localScale().x;
    EXPECT_LT(early, 0.5f);
    seconds(0.25);
    const float middle = panel().transform().localScale().x;
    EXPECT_GT(middle, early);
    EXPECT_LT(middle, 1.0f);
    // Brings the total to 0.55 s, just past the end of the showing, where the scale has to be
    // exactly 1 and not merely close to it.
    seconds(0.3);
    EXPECT_FLOAT_EQ(panel().transform().localScale().x, 1.0f);
}

TEST_F(MenuAnimation, ASlideDownWaitsBelowTheScreenAndComesBackToItsPlace) {
    build(TransitionType::slideDownIn);
    seconds(1.0);
    // Kept as a copy, since the panel's position changes during the rest of the test and has to
    // return to this value.
    const glm::vec3 rest = panel().transform().position();
    EXPECT_NEAR(rest.x, 960.0f + 200.0f, 0.01f);
    EXPECT_NEAR(rest.y, 540.0f + 100.0f, 0.01f);

    panel().setActive(false);
    // Enough for the whole hide, but not for a showing, which is still under way after 0.25 s
    // below.
    seconds(0.15);
    EXPECT_NEAR(panel().transform().position().y, -324.0f, 0.01f);
    // The slide is purely vertical, so x keeps its resting value even while the panel is away.
    EXPECT_NEAR(panel().transform().position().x, rest.x, 0.01f);

    panel().setActive(true);
    seconds(0.25);
    EXPECT_GT(panel().transform().position().y, -324.0f);
    seconds(0.3);
    EXPECT_NEAR(panel().transform().position().y, rest.y, 0.01f);
}

// The place to return to has to follow the new window size: a position remembered in pixels from
// before the resize would bring the panel back off its mark.
TEST_F(MenuAnimation, ASlideComesHomeOnAScreenThatChangedSize) {
    build(TransitionType::slideRightIn);
    seconds(1.0);
    panel().setActive(false);
    // Resized straight after the hide call, so the change falls while the panel is on its way out.
    Screen::setSize(2400, 1080);
    seconds(0.2);
    panel().setActive(true);
    seconds(0.6);
    const UiRect r = rectTransformOf(panel())->windowRect();
    // The new centre is 2400 / 2 = 1200. The 200 px offset is in canvas units, so it is multiplied
    // by the canvas scale for this window size.
    EXPECT_NEAR(r.center().x, 1200.0f + 200.0f * Canvas::scaleFor(2400, 1080), 0.5f);
}

// The two directions differ: hiding has no tween, while showing passes through partial alpha.
TEST_F(MenuAnimation, AFadeTurnsTransparentAtOnceAndFadesInOverHalfASecond) {
    build(TransitionType::fadeIn);
    seconds(1.0);
    Image& image = *panel().getComponent<Image>();
    EXPECT_FLOAT_EQ(image.alpha(), 1.0f);
    panel().setActive(false);
    EXPECT_FLOAT_EQ(image.alpha(), 0.0f) << "in the same call, not a frame later";
    panel().setActive(true);
    seconds(0.25);
    EXPECT_GT(image.alpha(), 0.0f);
    EXPECT_LT(image.alpha(), 1.0f);
    seconds(0.3);
    EXPECT_FLOAT_EQ(image.alpha(), 1.0f);
}

// Builds one element with a chosen mix of image, button and label, because what a theme does with
// its base colour depends on which of these are present.
class MenuTheme : public UiSceneTest {
  protected:
    // Builds "Canvas/Element" with the parts asked for, wearing `theme`.
    void build(std::shared_ptr<UIObjectTheme> theme, bool withImage, bool withButton, bool withText) {
        load([=](Scene&) {
            GameObject& canvas = createCanvas("Canvas");
            GameObject& element = createUiObject("Element", canvas);
            if (withImage) element.addComponent<Image>(glm::vec4(0.1f, 0.2f, 0.3f, 1.0f));
            if (withButton) element.addComponent<Button>();
            // The label is a child and not a component of the element itself, so styling it
            // requires the applier to look below its own object.
            if (withText) createUiObject("Label", element).addComponent<Text>("Play", 20);
            // Added last, when the parts it has to style are already in place.
            element.addComponent<UIObjectThemeApplier>(theme);
        });
    }
    GameObject& element() { return object("Canvas/Element"); }
};

TEST_F(MenuTheme, AButtonGetsItsStateColoursFromTheBaseColour) {
    struct Case {
        glm::vec4 base, lit, disabled;
    };
    const Case cases[] = {
        {{0.5f, 0.5f, 0.5f, 1.0f}, {0.75f, 0.75f, 0.75f, 1.5f}, {0.35f, 0.35f, 0.35f, 0.7f}},
        {{0.2f, 0.4f, 0.6f, 0.8f}, {0.3f, 0.6f, 0.9f, 1.2f}, {0.14f, 0.28f, 0.42f, 0.56f}},
    };
    for (const Case& c : cases) {
        auto theme = std::make_shared<UIObjectTheme>();
        theme->setColor(c.base);
        build(theme, true, true, false);
        const ColorBlock& colors = element().getComponent<Button>()->colors();
        for (int i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(colors.normalColor[i], c.base[i]);
            EXPECT_FLOAT_EQ(colors.pressedColor[i], c.lit[i]);
            EXPECT_FLOAT_EQ(colors.selectedColor[i], c.lit[i]);
            EXPECT_FLOAT_EQ(colors.highlightedColor[i], c.lit[i]);
            EXPECT_NEAR(colors.disabledColor[i], c.disabled[i], 1e-6f);
        }
        EXPECT_FLOAT_EQ(colors.colorMultiplier, 1.0f);
        EXPECT_FLOAT_EQ(colors.fadeDuration, 0.1f);
        // With a button present the base colour goes into its colour block, so the image still has
        // the colour given in build.
        EXPECT_EQ(element().getComponent<Image>()->color(), glm::vec4(0.1f, 0.2f, 0.3f, 1.0f))
            << "a button's image keeps its own colour";
    }
}

TEST_F(MenuTheme, AnElementWithoutButtonOrImageOnlyGetsItsTextStyled) {
    auto theme = std::make_shared<UIObjectTheme>();
    theme->setFontSize(56);
    theme->setFont(FontFace::Bold);
    theme->setFontColor({0.9f, 0.6f, 0.1f, 1.0f});
    // A red base colour that has nowhere to go here: if it leaked into the label, the check
    // against the font colour would fail.
    theme->setColor({1.0f, 0.0f, 0.0f, 1.0f});
    build(theme, false, false, true);
    const Text& label = *object("Canvas/Element/Label").getComponent<Text>();
    EXPECT_EQ(label.fontSize(), 56);
    EXPECT_TRUE(label.bold());
    EXPECT_EQ(label.color(), glm::vec4(0.9f, 0.6f, 0.1f, 1.0f));
    EXPECT_EQ(element().getComponent<Outline>(), nullptr);
    EXPECT_EQ(element().getComponent<Shine>(), nullptr);
    EXPECT_EQ(element().getComponent<Gradient>(), nullptr);
}

// Without a button the same base colour goes straight to the image, unscaled and with its alpha of
// 0.88.
TEST_F(MenuTheme, AnImageWithoutButtonTakesTheBaseColour) {
    auto theme = std::make_shared<UIObjectTheme>();
    theme->setColor({0.2f, 0.3f, 0.4f, 0.88f});
    build(theme, true, false, false);
    EXPECT_EQ(element().getComponent<Image>()->color(), glm::vec4(0.2f, 0.3f, 0.4f, 0.88f));
}

TEST_F(MenuTheme, AddsTheBorderShineGradientAndPulseItAsksFor) {
    auto theme = std::make_shared<UIObjectTheme>();
    theme->setIsBorder(true);
    theme->setIsGlint(true);
    theme->setGlintDuration(0.8f);
    theme->setGlintDelay(3.0f);
    theme->setIsGradient(true);
    theme->setStartGradientColor({1.0f, 0.8f, 0.2f, 1.0f});
    theme->setEndGradientColor({0.8f, 0.4f, 0.0f, 1.0f});
    theme->setGradientMode(GradientMode::Local);
    theme->setIsBob(true);
    theme->setBobSize(0.1f);
    theme->setBobCoolDown(1.0f);
    build(theme, true, true, true);
    EXPECT_NE(element().getComponent<Outline>(), nullptr);
    const Shine* shine = element().getComponent<Shine>();
    // Stops the test on null, since the next lines read through the pointer.
    ASSERT_NE(shine, nullptr);
    EXPECT_FLOAT_EQ(shine->duration, 0.8f);
    EXPECT_FLOAT_EQ(shine->delay, 3.0f);
    const Gradient* gradient = element().getComponent<Gradient>();
    ASSERT_NE(gradient, nullptr);
    EXPECT_EQ(gradient->color1, glm::vec4(1.0f, 0.8f, 0.2f, 1.0f));
    EXPECT_EQ(gradient->color2, glm::vec4(0.8f, 0.4f, 0.0f, 1.0f));
    EXPECT_EQ(gradient->mode, GradientMode::Local);

    // A bob size of 0.1 and a cool-down of 1 s mean one second up to 1 + 0.1 = 1.1 and one second
    // back to 1.0. Half a second later the scale has to be rising again, which shows that the
    // pulse repeats.
    run.advanceSeconds(1.0);
    EXPECT_NEAR(element().transform().localScale().x, 1.1f, 0.01f);
    run.advanceSeconds(1.0);
    EXPECT_NEAR(element().transform().localScale().x, 1.0f, 0.01f) << "the pulse comes back and goes on";
    run.advanceSeconds(0.5);
    EXPECT_GT(element().transform().localScale().x, 1.01f);
}

}  // namespace
}  // namespace rg
