/*
 * Checks the tweens that drive an image's fill and colour and a graphic's alpha. Each test adds a
 * component to the fixture's object, starts a tween on it and reads the component back after some
 * frames.
 */
#include "engine/tween/UiTweens.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/tween/TweenFixture.h"

namespace rg {
namespace {

using UiTweens = testing::TweenFixture;

TEST_F(UiTweens, ImageColourAlphaAndFillReachTheirValues) {
    Image& image = object.addComponent<Image>();
    image.setColor({1.f, 1.f, 1.f, 1.f});
    image.setFillAmount(0.f);
    tween::fillAmount(image, 1.f, 0.5f);
    tween::color(image, {0.2f, 0.4f, 0.6f, 1.f}, 0.5f);
    runFor(0.25f);
    // The default ease is three quarters of the way at half time, so the fill is near 0.75.
    EXPECT_GT(image.fillAmount(), 0.5f);
    EXPECT_LT(image.fillAmount(), 1.f);
    runFor(0.3f);
    EXPECT_EQ(image.fillAmount(), 1.f);
    EXPECT_EQ(image.color(), glm::vec4(0.2f, 0.4f, 0.6f, 1.f));

    // Fading touches the alpha alone; a zero duration is at once.
    tween::fade(image, 0.f, 0.f);
    run.step();
    EXPECT_EQ(image.color(), glm::vec4(0.2f, 0.4f, 0.6f, 0.f));
}

TEST_F(UiTweens, TextsFadeToo) {
    Text& text = object.addComponent<Text>();
    text.setColor({0.f, 0.f, 0.f, 0.f});
    tween::fade(text, 1.f, 0.5f).setEase(Ease::Linear);
    runFor(0.25f);
    EXPECT_NEAR(text.alpha(), 0.5f, 1e-3f);
}

TEST_F(UiTweens, TweensAreTiedToTheGraphicNotJustItsObject) {
    Image& image = object.addComponent<Image>();
    image.setFillAmount(0.f);
    int completions = 0;
    Tween fill = tween::fillAmount(image, 1.f, 1.f).onComplete([&] { ++completions; });
    // The tween is registered under the Image, so a kill by the object's transform matches nothing
    // and returns 0. Destroying the component alone then ends it, while the object lives on.
    EXPECT_EQ(tween::killTweensOf(object.transform()), 0);
    destroy(image);
    runFor(2.f);
    EXPECT_FALSE(fill.isActive());
    EXPECT_EQ(completions, 0);
}

}  // namespace
}  // namespace rg
