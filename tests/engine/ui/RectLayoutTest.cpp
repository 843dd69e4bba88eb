/*
 * Checks where UI rects end up in the window for given anchors, pivots, positions and sizes, and
 * how the canvas scale that multiplies them is chosen. Positions and sizes are in canvas units
 * with y up; window rects are in pixels with y down from the top, so the expected values convert
 * from one to the other. A parameterised test lays out one panel at two window sizes. The others
 * mostly load a small scene, change the screen or the rect, and read the rect back; after a change
 * to the screen they step a frame first.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"

namespace rg {
namespace {

struct LayoutCase {
    const char* name;
    // size is added to the span between the anchors. With both anchors at one point it is the
    // panel's own size; with stretched anchors it is the difference from the span, so -40 means 40
    // units narrower.
    glm::vec2 anchorMin, anchorMax, pivot, position, size;
    UiRect at1920;  // window rect at 1920x1080
    UiRect at2400;  // at 2400x1080 (canvas scale sqrt(1.25))
};

class RectLayout : public UiSceneTest, public ::testing::WithParamInterface<LayoutCase> {};

// Allows 0.05 px, as the expected rects are written rounded to three decimals.
void expectRect(const UiRect& actual, const UiRect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.05f);
    EXPECT_NEAR(actual.y, expected.y, 0.05f);
    EXPECT_NEAR(actual.width, expected.width, 0.05f);
    EXPECT_NEAR(actual.height, expected.height, 0.05f);
}

TEST_P(RectLayout, PlacesTheRectAtBothScreenSizes) {
    const LayoutCase& c = GetParam();
    for (const bool wide : {false, true}) {
        SCOPED_TRACE(wide ? "2400x1080" : "1920x1080");
        // A new runner for each size keeps the first pass's panel out of the second, and it needs
        // its own installUi. The screen is sized before the scene loads, so the canvas starts out
        // at that size.
        HeadlessRunner local;
        Screen::setSize(wide ? 2400 : 1920, 1080);
        installUi(local.engine());
        local.registerScene("Test", 0, [&](Scene&) {
            GameObject& canvas = createCanvas("Canvas");
            addPanel(canvas, "Panel", c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
        });
        local.loadScene("Test");
        local.step();
        expectRect(rectTransformOf(*local.find("Canvas/Panel"))->windowRect(), wide ? c.at2400 : c.at1920);
    }
}

// Traced for StretchedAlongTheBottom at 1920x1080: the width is 1920 - 40 = 1880, centred by the
// pivot to start at 20, and the top is 1080 - 10 - 80 = 990. At 2400x1080 the offsets grow by
// 1.118 but the span is the window's, so the width is 2400 - 44.721 = 2355.279. The case names
// become part of the test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(Cases, RectLayout,
                         ::testing::Values(LayoutCase{"Centred",
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {0, 0},
                                                      {200, 100},
                                                      {860, 490, 200, 100},
                                                      {1088.197f, 484.098f, 223.607f, 111.803f}},
                                           LayoutCase{"TopRightCorner",
                                                      {1, 1},
                                                      {1, 1},
                                                      {1, 1},
                                                      {-20, -20},
                                                      {100, 50},
                                                      {1800, 20, 100, 50},
                                                      {2265.836f, 22.361f, 111.803f, 55.902f}},
                                           LayoutCase{"StretchedAlongTheBottom",
                                                      {0, 0},
                                                      {1, 0},
                                                      {0.5f, 0},
                                                      {0, 10},
                                                      {-40, 80},
                                                      {20, 990, 1880, 80},
                                                      {22.361f, 979.377f, 2355.279f, 89.443f}},
                                           LayoutCase{"FullScreen",
                                                      {0, 0},
                                                      {1, 1},
                                                      {0.5f, 0.5f},
                                                      {0, 0},
                                                      {0, 0},
                                                      {0, 0, 1920, 1080},
                                                      {0, 0, 2400, 1080}}),
                         [](const auto& info) { return info.param.name; });

// The fit is sqrt(width / 1920 * height / 1080). A screen turned on its side keeps its scale:
// 1080x1920 gives 0.5625 * 1.7778 = 1.
TEST_F(UiSceneTest, CanvasScaleWeighsWidthAndHeightEqually) {
    EXPECT_FLOAT_EQ(Canvas::scaleFor(1920, 1080), 1.0f);
    EXPECT_NEAR(Canvas::scaleFor(2400, 1080), std::sqrt(1.25f), 1e-5f);
    EXPECT_NEAR(Canvas::scaleFor(960, 540), 0.5f, 1e-5f);
    EXPECT_NEAR(Canvas::scaleFor(1080, 1920), 1.0f, 1e-5f);
}

// 9 mm is 170 px at 480 dpi: a 120 px target needs a scale of 1.417, which the smallest area caps.
TEST_F(UiSceneTest, CanvasScaleGrowsForTouchTargetsOnDenseScreensUpToTheSmallestArea) {
    struct Case {
        const char* name;
        int width, height;
        float dpi;
        float scale;
    };
    // The scale is the larger of the fit and the touch scale, the latter first capped by the
    // smallest area's width and height. On the dense tablet 9 mm is 177 px, and 177 / 120 = 1.476
    // beats the fit of 1.405. At 224 dpi the same sum gives 0.66, so the fit of 1.054 stays.
    const Case cases[] = {
        {"density unknown: the fit", 2400, 1080, 0.0f, std::sqrt(1.25f)},
        {"desktop monitor: the fit", 1920, 1080, 96.0f, 1.0f},
        {"tablet, targets already large: the fit", 1920, 1200, 224.0f, std::sqrt(1200.0f / 1080.0f)},
        {"dense tablet: grown to 9 mm", 2560, 1600, 500.0f, 9.0f / 25.4f * 500.0f / 120.0f},
        {"dense 16:10: capped by the smallest width", 1280, 800, 300.0f, 1280.0f / Canvas::kSmallestAreaWidth},
        {"dense phone: capped by the smallest height", 2400, 1080, 480.0f, 1080.0f / Canvas::kSmallestAreaHeight},
        {"portrait: never below the fit", 1080, 1920, 480.0f, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Canvas::scaleFor(c.width, c.height, c.dpi), c.scale, 1e-4f) << c.name;
        const float scale = Canvas::scaleFor(c.width, c.height, c.dpi);
        // Without a dpi scaleFor gives the plain fit, the floor for each case; the 1e-6 absorbs
        // rounding.
        EXPECT_GE(scale, Canvas::scaleFor(c.width, c.height) - 1e-6f) << c.name;
    }
}

// The canvas covers the safe area only: anchored pieces keep out of the insets on every side.
TEST_F(UiSceneTest, AnchoredPiecesKeepOutOfTheSafeAreaInsets) {
    load([](Scene&) {
        GameObject& canvas = createCanvas("Canvas");
        addPanel(canvas, "TopLeft", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {100, 100});
        addPanel(canvas, "BottomRight", {1, 0}, {1, 0}, {1, 0}, {0, 0}, {100, 100});
        addPanel(canvas, "Backdrop", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    });
    Screen::setSize(2400, 1080);
    // In the order left, top, right, bottom.
    Screen::setSafeInsets({90, 20, 30, 40});
    run.step();
    // The scale comes from the 2280x1020 px left inside the insets, about 1.059, not from the
    // whole window, which would give 1.118.
    const float s = Canvas::scaleFor(2400 - 120, 1080 - 60);
    EXPECT_NEAR(Canvas::screenScale(), s, 1e-5f);
    expectRect(rectTransformOf(object("Canvas/TopLeft"))->windowRect(), {90, 20, 100 * s, 100 * s});
    // The safe area ends at 2400 - 30 = 2370 and 1080 - 40 = 1040; the panel starts a scaled 100
    // units before both.
    expectRect(rectTransformOf(object("Canvas/BottomRight"))->windowRect(),
               {2370 - 100 * s, 1040 - 100 * s, 100 * s, 100 * s});
    expectRect(rectTransformOf(object("Canvas/Backdrop"))->windowRect(), {90, 20, 2280, 1020});

    // Insets that would meet leave a pixel; gone again, the canvas fills the window once more.
    Screen::setSafeInsets({3000, 0, 3000, 0});
    // The limit already holds with no frame in between: the 6000 px asked for come down to 2400 -
    // 1.
    EXPECT_EQ(Screen::safeInsets().left + Screen::safeInsets().right, 2399);
    Screen::setSafeInsets({});
    run.step();
    expectRect(rectTransformOf(object("Canvas/Backdrop"))->windowRect(), {0, 0, 2400, 1080});
}

// Back sits halfway down the 120-unit bar, (120 - 100) / 2 = 10 from the top. On resize its window
// rect grows with the scale, while its anchored position, kept in canvas units, stays (20, 0).
TEST_F(UiSceneTest, ChildrenFollowTheirParentAndKeepAnchoredPositionsOnResize) {
    load([](Scene&) {
        GameObject& canvas = createCanvas("Canvas");
        GameObject& bar = addPanel(canvas, "Bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 120});
        addPanel(bar, "Back", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {20, 0}, {100, 100});
    });
    RectTransform& back = *rectTransformOf(object("Canvas/Bar/Back"));
    expectRect(back.windowRect(), {20, 10, 100, 100});

    Screen::setSize(2400, 1080);
    run.step();
    const float s = Canvas::scaleFor(2400, 1080);
    expectRect(back.windowRect(), {20 * s, 10 * s, 100 * s, 100 * s});
    EXPECT_NEAR(back.anchoredPosition().x, 20.0f, 1e-3f);
    EXPECT_NEAR(back.anchoredPosition().y, 0.0f, 1e-3f);
}

TEST_F(UiSceneTest, ChangingAnchorsKeepsTheAnchoredPosition) {
    load([](Scene&) {
        addPanel(createCanvas("Canvas"), "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, 40},
                 {10, 10});
    });
    RectTransform& rt = *rectTransformOf(object("Canvas/Panel"));
    // The panel moves, because the same offset (30, 40) now counts from the bottom left corner
    // instead of the centre. The pivot lands at window (30, 1040), and half of the 10 px size puts
    // the rect at (25, 1035). The new rect can be read without stepping a frame.
    rt.setAnchors({0, 0}, {0, 0});
    EXPECT_NEAR(rt.anchoredPosition().x, 30.0f, 1e-3f);
    expectRect(rt.windowRect(), {25, 1080 - 45, 10, 10});
}

TEST_F(UiSceneTest, WorldPositionIsThePivotInScreenPixelsFromTheBottomLeft) {
    load([](Scene&) {
        addPanel(createCanvas("Canvas"), "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                 {100, 100});
    });
    RectTransform& rt = *rectTransformOf(object("Canvas/Panel"));
    EXPECT_NEAR(rt.position().x, 960.0f, 1e-3f);
    EXPECT_NEAR(rt.position().y, 540.0f, 1e-3f);
    // A slide animation hides a panel below the screen by moving its world position.
    rt.setPosition({960.0f, -324.0f, 0.0f});
    // A pivot at y -324 lies 324 px below the window's bottom edge, at 1404 in window pixels, and
    // the 100 px panel starts 50 above that. Counted from the anchor at 540, it is an anchored y
    // of -324 - 540 = -864.
    expectRect(rt.windowRect(), {910, 1080 + 324 - 50, 100, 100});
    EXPECT_NEAR(rt.anchoredPosition().y, -864.0f, 1e-3f);
}

TEST_F(UiSceneTest, ScaledElementsShrinkAroundTheirPivot) {
    load([](Scene&) {
        addPanel(createCanvas("Canvas"), "Pop", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
    });
    RectTransform& rt = *rectTransformOf(object("Canvas/Pop"));
    // The centre (960, 540) stays put while 200x100 becomes 20x10, so the corner moves from (860,
    // 490) to (950, 535).
    rt.setLocalScale(glm::vec3(0.1f));
    expectRect(rt.windowRect(), {950, 535, 20, 10});
}

}  // namespace
}  // namespace rg
