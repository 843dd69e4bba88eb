// The player's fingers tap only what a person could: a control that is there, active, enabled,
// on top where the finger lands and no longer moving; one tap at a time, with a pause between.
#include "game/autoplay/AutoplayHands.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"

namespace rg {
namespace {

// A real button on a headless canvas is tapped through the hands once per frame, and the answer is
// checked against what the button felt. The constructor builds the canvas and a button whose
// clicks are counted, then runs one frame so the button has been through an update before the
// first ask. Tests then go through tapWithin, which repeats the request and lets the touch finish,
// so the click count can be read straight after it. The refusal cases reuse the same stage,
// changing one thing before asking.
class AutoplayHandsTest : public ::testing::Test {
  protected:
    AutoplayHandsTest() {
        Screen::setSize(1280, 720);
        installUi(run.engine());
        canvas = &createCanvas("Canvas");
        button = &createUiObject("Go", *canvas);
        rectTransformOf(*button)->place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200.0f, -100.0f}, {240, 120});
        button->addComponent<Image>(glm::vec4(1.0f));
        button->addComponent<Button>().onClick().add([this] { ++clicks; });
        run.step();
    }
    // The screen size is static state that outlives the fixture, so it is put back for whatever
    // test runs next in the same process.
    ~AutoplayHandsTest() override { Screen::setSize(1920, 1080); }

    // Asks for a tap every frame until it is given (or `frames` pass); returns the last answer.
    TapResult tapWithin(int frames, GameObject* target = nullptr) {
        TapResult result = TapResult::Waiting;
        for (int i = 0; i < frames; ++i) {
            result = hands.tap(target ? target : button, run.realTime());
            // Leaving before the step keeps the tap from being asked for again. A refusal doesn't
            // end the loop, so the answer returned is the one from the last frame, after any
            // settling is over.
            if (result == TapResult::Tapped) break;
            run.step();
        }
        run.step(2);  // the touch goes down and comes up
        return result;
    }

    // Declared before the hands, so it is built first and destroyed after them.
    HeadlessRunner run;
    GameObject* canvas = nullptr;
    GameObject* button = nullptr;
    AutoplayHands hands;
    int clicks = 0;
};

TEST_F(AutoplayHandsTest, ASteadyButtonIsTappedOnceThenThePlayerPausesBeforeTheNext) {
    EXPECT_EQ(tapWithin(60), TapResult::Tapped);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(hands.taps(), 1);
    EXPECT_EQ(hands.lastTapped(), "Canvas/Go");

    // Only the two frames at the end of tapWithin have passed since the first tap.
    EXPECT_EQ(hands.tap(button, run.realTime()), TapResult::Waiting) << "too soon after the last tap";
    run.advanceSeconds(AutoplayHands::kTapPause, TimeBase::Real);
    // One ask is allowed, so the pause must be fully over by now; a longer wait inside the hands
    // would fail here.
    EXPECT_EQ(tapWithin(1), TapResult::Tapped);
    EXPECT_EQ(clicks, 2);
}

struct Refusal {
    const char* name;
    std::function<void(GameObject& button, GameObject& canvas)> arrange;
    // The answer expected on the last of the 60 asks, not necessarily on the first.
    TapResult answer;
};

class AutoplayHandsRefusal : public AutoplayHandsTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(AutoplayHandsRefusal, WhatThePlayerCannotTapIsLeftAlone) {
    GetParam().arrange(*button, *canvas);
    run.step();
    EXPECT_EQ(tapWithin(60), GetParam().answer) << GetParam().name;
    // The answer alone isn't enough: neither the button nor the hands' own count may have
    // registered a tap.
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(hands.taps(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, AutoplayHandsRefusal,
    ::testing::Values(
        Refusal{"inactive", [](GameObject& b, GameObject&) { b.setActive(false); }, TapResult::Missing},
        Refusal{"not interactable",
                [](GameObject& b, GameObject&) { b.getComponent<Button>()->setInteractable(false); },
                TapResult::Disabled},
        Refusal{"under a panel",
                [](GameObject&, GameObject& canvas) {
                    // Created after the button under the same canvas, so it lies on top of it.
                    GameObject& cover = createUiObject("Cover", canvas);
                    // Anchors from corner to corner with no extra size stretch it over the whole
                    // canvas, button included.
                    rectTransformOf(cover)->place({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
                    cover.addComponent<Image>(glm::vec4(0.0f, 0.0f, 0.0f, 0.5f));
                },
                TapResult::Covered},
        Refusal{"sliding in",
                [](GameObject& b, GameObject&) {
                    // A window sliding in for ever: it never keeps still long enough.
                    struct Slide : Component {
                        // One unit a frame, so the position differs at each of the 60 asks and the
                        // answer stays Waiting to the end.
                        void update() override {
                            auto* rect = rectTransformOf(gameObject());
                            rect->setAnchoredPosition(rect->anchoredPosition() + glm::vec2(1.0f, 0.0f));
                        }
                    };
                    b.addComponent<Slide>();
                },
                TapResult::Waiting}),
    [](const ::testing::TestParamInfo<Refusal>& info) {
        // Test names may hold only letters, digits and underscores. Just spaces are replaced here,
        // so "under a panel" becomes "under_a_panel", but a comma or hyphen in a new case would be
        // rejected.
        std::string name = info.param.name;
        for (char& c : name) {
            if (c == ' ') c = '_';
        }
        return name;
    });

TEST_F(AutoplayHandsTest, FindsAControlByNameOnlyAmongActiveObjects) {
    GameObject& panel = createUiObject("Panel", *canvas);
    GameObject& ok = createUiObject("OK", panel);
    EXPECT_EQ(AutoplayHands::findActive(canvas, "OK"), &ok);
    // Only the parent is switched off; OK itself isn't touched, so the search has to respect
    // inactive ancestors.
    panel.setActive(false);
    EXPECT_EQ(AutoplayHands::findActive(canvas, "OK"), nullptr);
    EXPECT_EQ(hands.tapChild(canvas, "OK", run.realTime()), TapResult::Missing);
}

}  // namespace
}  // namespace rg
