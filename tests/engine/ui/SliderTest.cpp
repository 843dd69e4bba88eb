/*
 * Checks how a slider stores its value, sizes its fill and reports changes. The fixture puts a
 * stretched fill inside a bar, hands it to the slider and records each announced value in a list.
 * Values arrive from code or from an injected drag or tap, and are kept within the range either
 * way.
 */
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/input/InputInjector.h"

namespace rg {
namespace {

// The train's damage bar: 0..100 over a 1000-wide bar centred on the screen.
class DamageBar : public UiSceneTest {
  protected:
    void SetUp() override {
        load([this](Scene&) {
            GameObject& canvas = createCanvas("Canvas");
            GameObject& bar =
                addPanel(canvas, "Bar", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 40});
            GameObject& fill = addPanel(bar, "Fill", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            Slider& slider = bar.addComponent<Slider>();
            slider.setRange(0, 100);
            slider.setFillRect(rectTransformOf(fill));
            // Added after the range is set, so the list starts empty and holds only what a test
            // causes.
            slider.onValueChanged().add([this](float v) { changes.push_back(v); });
        });
    }
    Slider& slider() { return get<Slider>("Canvas/Bar"); }
    UiRect fill() { return rectTransformOf(object("Canvas/Bar/Fill"))->windowRect(); }
    std::vector<float> changes;
};

TEST_F(DamageBar, TheValueIsClampedAndTheFillFollowsIt) {
    struct Case {
        float set, stored, fillWidth;
    };
    // The width is the value's share of the 1000-wide bar: 37 of 100 gives 370. Values of -5 and
    // 250 are held at the ends. The left edge stays at (1920 - 1000) / 2 = 460, so the fill grows
    // to the right.
    for (const Case c : {Case{100, 100, 1000}, Case{37, 37, 370}, Case{-5, 0, 0}, Case{250, 100, 1000}}) {
        slider().setValue(c.set);
        EXPECT_FLOAT_EQ(slider().value(), c.stored) << c.set;
        EXPECT_NEAR(fill().width, c.fillWidth, 0.01f) << c.set;
        EXPECT_FLOAT_EQ(fill().x, 460.0f);
    }
}

TEST_F(DamageBar, ChangesAreAnnouncedOnlyWhenTheValueMoves) {
    slider().setValue(50);
    slider().setValue(50);
    // Moves the value silently, so the next call is a real change. 500 is clamped first and
    // announced as 100; setting 100 after that changes nothing and stays quiet.
    slider().setValueWithoutNotify(20);
    slider().setValue(500);
    slider().setValue(100);
    EXPECT_EQ(changes, (std::vector<float>{50, 100}));
}

TEST_F(DamageBar, NarrowingTheRangeClampsTheValue) {
    slider().setValue(80);
    // The bounds are put in order, and the stored 80 is pulled down to the new top of 60, the full
    // end of the range.
    slider().setRange(60, 0);  // given the wrong way round
    EXPECT_FLOAT_EQ(slider().minValue(), 0.0f);
    EXPECT_FLOAT_EQ(slider().maxValue(), 60.0f);
    EXPECT_FLOAT_EQ(slider().value(), 60.0f);
    EXPECT_FLOAT_EQ(slider().normalizedValue(), 1.0f);
}

TEST_F(DamageBar, DraggingAnInteractableSliderSetsTheValueAndAFixedOneIgnoresIt) {
    // The drag ends at x = 1210, which is 750 along the bar, so the value is 75.
    InputInjector::drag({960, 540}, {1210, 540}, 0.1f);
    run.step(12);
    EXPECT_NEAR(slider().value(), 75.0f, 0.01f);
    slider().setInteractable(false);
    // On an interactable slider this tap, 100 along the bar, would set 10.
    InputInjector::tap({560, 540});
    run.step(3);
    EXPECT_NEAR(slider().value(), 75.0f, 0.01f);
}

}  // namespace
}  // namespace rg
