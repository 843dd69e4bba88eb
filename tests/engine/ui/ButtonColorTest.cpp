/*
 * Checks how a button's state picks a tint and how the shown colour fades towards it. SetUp builds
 * a scene with an event system and one button; the tests inject touches or change the button, step
 * frames and read the image's displayed colour, which is its own colour multiplied by the tint.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/input/InputInjector.h"

namespace rg {
namespace {

const glm::vec4 kNormal{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kPressed{0.5f, 0.5f, 0.5f, 1.0f};
const glm::vec4 kSelected{0.8f, 0.8f, 0.8f, 1.0f};
const glm::vec4 kDisabled{0.2f, 0.2f, 0.2f, 0.5f};

class ButtonColors : public UiSceneTest {
  protected:
    void SetUp() override {
        load([this](Scene&) {
            createGameObject("EventSystem").addComponent<EventSystem>();
            GameObject& canvas = createCanvas("Canvas");
            GameObject& o = addButton(canvas, "Button", {0, 0}, {300, 300}, clicks);
            // White leaves the tint unchanged in the product, so the displayed colour can be
            // compared directly with the block's colours.
            o.getComponent<Image>()->setColor(glm::vec4(1.0f));
            ColorBlock block;
            block.normalColor = kNormal;
            block.pressedColor = kPressed;
            block.selectedColor = kSelected;
            block.disabledColor = kDisabled;
            block.fadeDuration = 0.1f;
            o.getComponent<Button>()->setColors(block);
        });
    }
    glm::vec4 shown() { return get<Image>("Canvas/Button").displayedColor(); }
    static void expectColor(glm::vec4 a, glm::vec4 b) {
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(a[i], b[i], 1e-4f) << "channel " << i;
    }
    int clicks = 0;
};

TEST_F(ButtonColors, PressingFadesToThePressedColourOverTheDuration) {
    expectColor(shown(), kNormal);
    InputInjector::hold({{960, 540}}, 1.0f);
    run.step();  // the finger goes down; the fade starts this frame
    const float first = shown().r;
    EXPECT_LT(first, 1.0f);
    EXPECT_GT(first, 0.5f);
    run.step(2);
    EXPECT_LT(shown().r, first);
    EXPECT_GT(shown().r, 0.5f);
    // The press has now been followed through 1 + 2 + 4 = 7 frames, one more than the fade needs.
    run.step(4);  // 0.1 s = 6 frames after the press
    expectColor(shown(), kPressed);
}

TEST_F(ButtonColors, ReleasingSettlesOnTheSelectedColour) {
    InputInjector::tap({960, 540});
    run.step(12);
    expectColor(shown(), kSelected);
    // A tap leaves the button selected after the finger lifts; clearing the selection is what lets
    // it return to normal. Twelve frames are twice the fade.
    get<EventSystem>("EventSystem").setSelectedGameObject(nullptr);
    run.step(12);
    expectColor(shown(), kNormal);
}

TEST_F(ButtonColors, ANonInteractableButtonShowsTheDisabledColour) {
    get<Button>("Canvas/Button").setInteractable(false);
    run.step(12);
    expectColor(shown(), kDisabled);
    EXPECT_EQ(get<Button>("Canvas/Button").state(), SelectionState::Disabled);
}

TEST_F(ButtonColors, AZeroFadeSwitchesAtOnceAndProductsAboveOneAreClampedWhenShown) {
    Button& button = get<Button>("Canvas/Button");
    get<Image>("Canvas/Button").setColor({0.5f, 0.5f, 0.5f, 1.0f});
    ColorBlock block = button.colors();
    // Gives 0.75 per colour channel and an alpha of 1.5. Multiplied by the image's 0.5 and 1 that
    // is 0.375 and 1.5, and the alpha is shown clamped to 1.
    block.disabledColor = glm::vec4(0.5f, 0.5f, 0.5f, 1.0f) * 1.5f;
    block.fadeDuration = 0.0f;
    button.setColors(block);
    button.setInteractable(false);
    run.step();
    expectColor(shown(), {0.375f, 0.375f, 0.375f, 1.0f});
}

TEST_F(ButtonColors, TheFadeRunsInRealTimeWhileTheGameIsAlmostStopped) {
    Time::setTimeScale(0.001f);
    InputInjector::hold({{960, 540}}, 1.0f);
    // Eight frames are 0.133 s of real time but only about 0.00013 s of game time, so a fade on
    // the game clock would hardly have begun.
    run.step(8);
    expectColor(shown(), kPressed);
    Time::setTimeScale(1.0f);
}

}  // namespace
}  // namespace rg
