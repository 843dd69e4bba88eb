/*
 * Sends taps and drags at window positions into a headless UI scene and checks which button, if
 * any, gets the click. The fixtures build their scene in SetUp and tie each button to a counter; a
 * test then injects input, steps enough frames for press and release to pass, and reads the
 * counters. One group covers overlapping, disabled, hidden and labelled buttons, selection and a
 * handler that throws. The other puts a button in a scroll view, where the length of a drag
 * decides between click and scroll.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/core/LogCapture.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TapObject.h"

namespace rg {
namespace {

// Anchored position (centred anchors) to window pixels at 1920x1080.
glm::vec2 at(float x, float y) {
    // Layout y runs up and window y runs down, hence the minus: at(0, 400) is window pixel (960,
    // 140).
    return {960.0f + x, 540.0f - y};
}

// Two overlapping buttons, a disabled button over a third one, a labelled button, a hidden one
// and a later canvas with a lower sort order (so drawn first, beneath).
class PointerRouting : public UiSceneTest {
  protected:
    // Back spans x from -150 to 150 and Front from -50 to 250, so a tap at 50 is over both, -120
    // over Back alone and 200 over Front alone. The tests' positions rest on these spans, so
    // change them together.
    void SetUp() override {
        load([this](Scene&) {
            createGameObject("EventSystem").addComponent<EventSystem>();
            GameObject& below = createCanvas("Below", -1);
            addButton(below, "Under", {600, 0}, {200, 200}, underClicks);

            GameObject& canvas = createCanvas("Canvas");
            addButton(canvas, "Back", {0, 0}, {300, 300}, backClicks);
            addButton(canvas, "Front", {100, 0}, {300, 300}, frontClicks);
            addButton(canvas, "Base", {-500, 0}, {200, 200}, baseClicks);
            addButton(canvas, "Off", {-500, 0}, {200, 200}, offClicks)
                .getComponent<Button>()
                ->setInteractable(false);
            GameObject& labelled = addButton(canvas, "Labelled", {0, 400}, {300, 100}, labelClicks);
            // The label is as large as its button, so a tap there meets the Text first.
            GameObject& label = createUiObject("Text", labelled);
            rectTransformOf(label)->setSizeDelta({300, 100});
            label.addComponent<Text>("Play");
            addButton(canvas, "Hidden", {600, 0}, {200, 200}, hiddenClicks).setActive(false);
        });
    }

    void tap(glm::vec2 p) {
        InputInjector::tap(p);
        run.step(3);
    }

    int underClicks = 0, backClicks = 0, frontClicks = 0, baseClicks = 0, offClicks = 0, labelClicks = 0,
        hiddenClicks = 0;
};

TEST_F(PointerRouting, TheTopMostTargetGetsTheClick) {
    tap(at(50, 0));  // where Back and Front overlap: Front is the later sibling
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 0);
    tap(at(-120, 0));  // Back alone
    EXPECT_EQ(backClicks, 1);
}

// The tap goes to a point, not to the named object: Back's centre, x 0, is inside Front's span, so
// Front gets the click.
TEST_F(PointerRouting, TappingAnObjectByPathTapsWhatLiesOnTopAtItsCentre) {
    EXPECT_EQ(tapObject("Test/Canvas/Front"), "");
    run.step(3);
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(tapObject("Canvas/Back"), "");  // its centre lies under Front
    run.step(3);
    EXPECT_EQ(frontClicks, 2);
    EXPECT_EQ(backClicks, 0);
}

// Off was added after Base at the same spot, so it lies on top and keeps the tap from Base even
// while disabled.
TEST_F(PointerRouting, ANonInteractableButtonSwallowsTheTapWithoutClicking) {
    tap(at(-500, 0));
    EXPECT_EQ(offClicks, 0);
    EXPECT_EQ(baseClicks, 0);
}

TEST_F(PointerRouting, ATapOnALabelClicksTheButtonAroundIt) {
    tap(at(0, 400));
    EXPECT_EQ(labelClicks, 1);
}

TEST_F(PointerRouting, InactiveObjectsAreTransparentToTouches) {
    tap(at(600, 0));  // Hidden lies over Under, on a canvas drawn beneath
    EXPECT_EQ(hiddenClicks, 0);
    EXPECT_EQ(underClicks, 1);
}

// Front and its button stay active; not drawing the image is enough to let the tap through to
// Back.
TEST_F(PointerRouting, AHiddenImageNoLongerCatchesTouches) {
    get<Image>("Canvas/Front").setDrawn(false);
    tap(at(50, 0));
    EXPECT_EQ(frontClicks, 0);
    EXPECT_EQ(backClicks, 1);
}

TEST_F(PointerRouting, ReleasingOutsideTheButtonDoesNotClick) {
    // The press lands on Back and the release on no button. The drag takes 0.1 s, or 6 frames, so
    // 12 see it through.
    InputInjector::drag(at(-120, 0), at(-700, 300), 0.1f);
    run.step(12);
    EXPECT_EQ(backClicks, 0);
}

TEST_F(PointerRouting, APressSelectsTheButtonAndATapOnEmptySpaceClearsIt) {
    EventSystem& events = get<EventSystem>("EventSystem");
    tap(at(-120, 0));
    EXPECT_EQ(events.currentSelectedGameObject(), &object("Canvas/Back"));
    // The window's top left corner, clear of all the buttons. Clearing the selection here lets the
    // last check show that the disabled button doesn't take it.
    tap({5, 5});
    EXPECT_EQ(events.currentSelectedGameObject(), nullptr);
    tap(at(-500, 0));  // the disabled button is not selected either
    EXPECT_EQ(events.currentSelectedGameObject(), nullptr);
}

// The raycast returns the object that was hit, here the Text and not the button around it.
TEST_F(PointerRouting, RaycastFindsTheTopMostObjectOrNothing) {
    EXPECT_EQ(PointerRouter::raycast(run.engine(), at(50, 0)), &object("Canvas/Front"));
    EXPECT_EQ(PointerRouter::raycast(run.engine(), at(0, 400)), &object("Canvas/Labelled/Text"));
    EXPECT_EQ(PointerRouter::raycast(run.engine(), {5, 5}), nullptr);
}

TEST_F(PointerRouting, AThrowingClickHandlerIsLoggedAndRoutingGoesOn) {
    log::LogCapture logged;
    // Added after the counting handler, which has therefore run by the time this one throws.
    get<Button>("Canvas/Back").onClick().add([] { throw std::runtime_error("boom"); });
    tap(at(-120, 0));
    tap(at(200, 0));
    EXPECT_EQ(backClicks, 1);
    EXPECT_EQ(frontClicks, 1);
    EXPECT_TRUE(logged.contains("click on Canvas/Back failed: boom"));
}

// press() needs no pointer and no frame: the count is read straight after the call.
TEST_F(PointerRouting, PressInvokesTheClickOnlyWhenInteractable) {
    Button& off = get<Button>("Canvas/Off");
    off.press();
    EXPECT_EQ(offClicks, 0);
    off.setInteractable(true);
    off.press();
    EXPECT_EQ(offClicks, 1);
}

// A list of buttons in a horizontal scroll view.
class ScrollRouting : public UiSceneTest {
  protected:
    void SetUp() override {
        load([this](Scene&) {
            ScrollRect& scroll = addScrollView(createCanvas("Canvas"));
            GameObject& content = *scroll.gameObject().find("Content");
            scroll.onBeginDrag().add([this] { ++begins; });
            scroll.onEndDrag().add([this] { ++ends; });
            addButton(content, "Item", {0, 0}, {200, 200}, itemClicks);
            // Anchored to Content's left edge, 300 px in, so the item travels with Content as it
            // scrolls.
            rectTransformOf(*content.find("Item"))->setAnchors({0, 0.5f}, {0, 0.5f});
            rectTransformOf(*content.find("Item"))->setAnchoredPosition({300, 0});
        });
    }
    glm::vec2 item() { return rectTransformOf(object("Canvas/View/Content/Item"))->windowCenter(); }
    int itemClicks = 0, begins = 0, ends = 0;
};

TEST_F(ScrollRouting, ADragStartingOnAButtonScrollsAndDoesNotClick) {
    // Read before the drag, because item() follows the scrolled content. The 0.2 s drag takes 12
    // of the 20 frames.
    const glm::vec2 start = item();
    InputInjector::drag(start, start - glm::vec2(200, 0), 0.2f);
    run.step(20);
    EXPECT_EQ(itemClicks, 0);
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_LT(item().x, start.x - 150.0f);
}

TEST_F(ScrollRouting, AWobbleBelowTheThresholdStillClicks) {
    const glm::vec2 start = item();
    // At 6 px the drag never begins for the scroll view, so the button keeps its click.
    InputInjector::drag(start, start + glm::vec2(6, 0), 0.05f);
    run.step(8);
    EXPECT_EQ(itemClicks, 1);
    EXPECT_EQ(begins, 0);
}

TEST_F(ScrollRouting, ContentOutsideTheViewportCannotBeTapped) {
    // Scroll the item out past the viewport's left edge, then tap where it now lies.
    rectTransformOf(object("Canvas/View/Content"))->setAnchoredPosition({-900, 0});
    run.step();
    const glm::vec2 p = item();
    // The tap proves something only when it falls left of the viewport, so the test stops here
    // otherwise.
    ASSERT_LT(p.x, 460.0f);
    InputInjector::tap(p);
    run.step(3);
    EXPECT_EQ(itemClicks, 0);
}

}  // namespace
}  // namespace rg
