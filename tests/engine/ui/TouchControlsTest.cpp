// The touch controls of a mission: the virtual stick under the left thumb, the drag pad under the
// right one, driven by injected fingers as a player's thumbs would.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "UiTestScene.h"
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/DragPad.h"
#include "engine/ui/VirtualStick.h"

namespace rg {
namespace {

// A stick area on the lower left (600 square, its base resting at the area's centre) and a pad
// over the right half of the screen.
class TouchControls : public UiSceneTest {
  protected:
    void SetUp() override {
        load([this](Scene&) {
            GameObject& canvas = createCanvas("Canvas");
            // Anchors, pivot and position are all zero, so the area spans (0,0) to (600,600) from
            // the bottom-left corner and its centre, where the base rests, is (300,300).
            GameObject& area = addPanel(canvas, "Stick", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {600, 600});
            GameObject& base =
                addPanel(area, "Base", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
            GameObject& knob =
                addPanel(base, "Knob", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {80, 80});
            stick = &area.addComponent<VirtualStick>();
            stick->setBase(rectTransformOf(base));
            stick->setKnob(rectTransformOf(knob));
            // The anchors run from x 0.5 to 1 and y 0 to 1 with zero size, so the pad stretches
            // over x 960 to 1920 and never overlaps the stick.
            GameObject& padObject = addPanel(canvas, "Pad", {0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            pad = &padObject.addComponent<DragPad>();
        });
    }
    // Window pixels of a point given from the bottom-left corner in reference pixels.
    static glm::vec2 at(float x, float y) { return {x, 1080.0f - y}; }
    // The offset is from the element's own anchor, here its parent's centre, so (0,0) means at
    // rest for both the base and the knob.
    glm::vec2 anchored(const char* path) { return rectTransformOf(object(path))->anchoredPosition(); }

    VirtualStick* stick = nullptr;
    DragPad* pad = nullptr;
};

TEST_F(TouchControls, TheStickReadsThePushFromWhereTheThumbLanded) {
    // The thumb lands 100 left of and 50 below the resting base at (300,300), which gives the base
    // offset of (-100,-50) checked below.
    const int thumb = InputInjector::pressFinger(at(200, 250));
    run.step(2);
    EXPECT_TRUE(stick->held());
    EXPECT_EQ(stick->value(), glm::vec2(0.0f));
    EXPECT_EQ(anchored("Canvas/Stick/Base"), glm::vec2(-100, -50)) << "the base comes to the thumb";

    struct Push {
        glm::vec2 to;
        glm::vec2 value;
    };
    // Offsets count from the landing point (200,250), not from the area's centre: 55 right reads
    // 0.5, 110 down reads a full -1, (300,400) is 500 long and is cut to its direction (0.6,0.8),
    // and (5,2) is too small to count.
    for (const Push& p : {Push{{255, 250}, {0.5f, 0}}, Push{{200, 140}, {0, -1}},
                          Push{{500, 650}, {0.6f, 0.8f}}, Push{{205, 252}, {0, 0}}}) {
        InputInjector::moveFinger(thumb, at(p.to.x, p.to.y), 0.0f);
        run.step(2);
        EXPECT_NEAR(stick->value().x, p.value.x, 1e-3f) << p.to.x << "," << p.to.y;
        EXPECT_NEAR(stick->value().y, p.value.y, 1e-3f) << p.to.x << "," << p.to.y;
        EXPECT_LE(glm::length(anchored("Canvas/Stick/Base/Knob")), stick->radius + 1e-3f);
    }

    InputInjector::releaseFinger(thumb);
    run.step(2);
    EXPECT_FALSE(stick->held());
    EXPECT_EQ(stick->value(), glm::vec2(0.0f));
    EXPECT_EQ(anchored("Canvas/Stick/Base"), glm::vec2(0.0f)) << "back home";
    EXPECT_EQ(anchored("Canvas/Stick/Base/Knob"), glm::vec2(0.0f));
}

TEST_F(TouchControls, ASecondThumbOnTheStickIsIgnoredAndHidingItLetsGo) {
    const int first = InputInjector::pressFinger(at(300, 300));
    run.step(2);
    InputInjector::moveFinger(first, at(355, 300), 0.0f);
    // This finger also lands inside the stick's area and then moves 300 up; had it taken over, y
    // would no longer read 0. The first finger's 55 to the right must stand.
    const int second = InputInjector::pressFinger(at(100, 100));
    run.step(2);
    InputInjector::moveFinger(second, at(100, 400), 0.0f);
    run.step(2);
    EXPECT_NEAR(stick->value().x, 0.5f, 1e-3f);
    EXPECT_NEAR(stick->value().y, 0.0f, 1e-3f);
    // The first finger is still down and no frame runs before the checks, so hiding the area has
    // to reset the stick at once.
    object("Canvas/Stick").setActive(false);
    EXPECT_EQ(stick->value(), glm::vec2(0.0f));
    EXPECT_FALSE(stick->held());
}

TEST_F(TouchControls, ThePadGivesTheDragInReferencePixelsWhateverTheScreen) {
    // At scale 2 the window is 3840 by 2160 and the finger travels (240,-160) window pixels, yet
    // the pad must still report (120,80).
    for (int scale : {1, 2}) {
        Screen::setSize(1920 * scale, 1080 * scale);
        run.step();
        const glm::vec2 from = glm::vec2(1500, 500) * static_cast<float>(scale);
        InputInjector::drag(from, from + glm::vec2(120, -80) * static_cast<float>(scale), 0.1f);
        glm::vec2 total(0.0f);
        // The twelve frames outlast the 0.1 s drag, with frame 3 falling inside it. Each
        // takeDelta() hands over what has gathered and empties it, so the sum is the whole drag
        // and one more call gives zero.
        for (int frame = 0; frame < 12; ++frame) {
            run.step();
            if (frame == 3) {
                EXPECT_TRUE(pad->dragging());
            }
            total += pad->takeDelta();
        }
        EXPECT_FALSE(pad->dragging());
        EXPECT_NEAR(total.x, 120.0f, 1e-3f) << "scale " << scale;
        EXPECT_NEAR(total.y, 80.0f, 1e-3f) << "up the screen is up";
        EXPECT_EQ(pad->takeDelta(), glm::vec2(0.0f));
    }
}

}  // namespace
}  // namespace rg
