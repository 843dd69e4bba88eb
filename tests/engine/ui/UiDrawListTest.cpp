/*
 * Checks the flat list of shape and text commands that buildUiDrawList makes from an engine's
 * canvases. A fixture loads one scene with two canvases, a label, a radially filled bar, a scroll
 * view and two panels that must stay out of the list. The tests then change the screen, the
 * components or the clock, build the list again and read commands by index, so the order in which
 * the fixture creates its objects is part of what they expect. The last test reads the runner's
 * text dump of the same scene instead.
 */
#include "engine/ui/UiDrawList.h"

#include <gtest/gtest.h>

#include <sstream>

#include "UiTestScene.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Outline.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shine.h"

namespace rg {
namespace {

class DrawList : public UiSceneTest {
  protected:
    // With the scene untouched the slots are 0 Panel, 1 Label, 2 Bar, 3 View, 4 Item and 5 Popup.
    // Another drawn element placed ahead of one of these moves the indices the tests use.
    void SetUp() override {
        load([](Scene&) {
            createGameObject("EventSystem").addComponent<EventSystem>();
            // Top is created first but sorts at 5, so finding its popup last in the list shows
            // that sort order decides, not creation order.
            GameObject& top = createCanvas("Top", 5);
            addPanel(top, "Popup", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 300});

            GameObject& canvas = createCanvas("Canvas");
            GameObject& panel = addPanel(canvas, "Panel", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            panel.getComponent<Image>()->setShape(ImageShape::RoundedRectangle);
            panel.getComponent<Image>()->setCornerRadius(16);
            panel.addComponent<Outline>(glm::vec4(0, 0, 0, 1), 3.0f);
            panel.addComponent<Gradient>(glm::vec4(1.0f), glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
            GameObject& label = createUiObject("Label", panel);
            label.addComponent<Text>("Gold <color=#FFD23F>120</color>", 40);
            GameObject& bar =
                addPanel(panel, "Bar", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -200}, {100, 100});
            bar.getComponent<Image>()->setFillMethod(FillMethod::Radial);
            bar.getComponent<Image>()->setFillOrigin(FillOrigin::Top);
            bar.getComponent<Image>()->setFillAmount(0.25f);
            // There are two ways to be left out: an inactive object, and an active one whose image
            // is set not to draw. Neither takes a slot, so the list has six commands and not
            // eight.
            addPanel(panel, "Hidden", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {10, 10}).setActive(false);
            addPanel(panel, "Undrawn", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {10, 10})
                .getComponent<Image>()
                ->setDrawn(false);

            GameObject& view =
                addPanel(panel, "View", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 300}, {600, 100});
            GameObject& content = createUiObject("Content", view);
            // The scroll rect sits on View, so View's own image is drawn unclipped while Item,
            // inside the content, is cut to View's rectangle.
            view.addComponent<ScrollRect>().setContent(rectTransformOf(content));
            addPanel(content, "Item", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 50});
        });
    }
    // Both steps throw on a mistake: at() for an index past the end, std::get for a slot that
    // holds a text command.
    static const UiShapeCommand& shape(const UiDrawList& list, std::size_t i) {
        return std::get<UiShapeCommand>(list.commands.at(i));
    }
};

TEST_F(DrawList, ListsDrawnElementsInOrderWithTheirLook) {
    const UiDrawList& list = buildUiDrawList(run.engine());
    // Canvas: Panel, Label, Bar, View, Item; then the higher-sorted Top canvas's Popup.
    ASSERT_EQ(list.commands.size(), 6u);
    EXPECT_EQ(list.screenWidth, 1920);

    const UiShapeCommand& panel = shape(list, 0);
    EXPECT_EQ(panel.rect, (UiRect{0, 0, 1920, 1080}));
    EXPECT_EQ(panel.shape, ImageShape::RoundedRectangle);
    EXPECT_FLOAT_EQ(panel.cornerRadius, 16.0f);
    EXPECT_FLOAT_EQ(panel.effects.outlineWidth, 3.0f);
    EXPECT_EQ(panel.effects.gradient, GradientDirection::Vertical);
    EXPECT_FLOAT_EQ(panel.effects.color2.r, 0.1f);  // image 0.2 x gradient 0.5
    EXPECT_FALSE(panel.clipped);

    const auto& label = std::get<UiTextCommand>(list.commands.at(1));
    // The colour tag splits the label into a run before it and a run inside it; the tag itself is
    // in neither text.
    ASSERT_EQ(label.runs.size(), 2u);
    EXPECT_EQ(label.runs[0].text, "Gold ");
    EXPECT_EQ(label.runs[1].text, "120");
    EXPECT_FLOAT_EQ(label.fontSize, 40.0f);

    const UiShapeCommand& bar = shape(list, 2);
    EXPECT_EQ(bar.fillMethod, FillMethod::Radial);
    EXPECT_EQ(bar.fillOrigin, FillOrigin::Top);
    EXPECT_FLOAT_EQ(bar.fillAmount, 0.25f);
    // Anchored positions count upwards from the parent's middle, window rectangles downwards from
    // the top. So -200 puts the centre at 540 + 200 = 740, and taking off half the height gives
    // 690.
    EXPECT_EQ(bar.rect, (UiRect{910, 690, 100, 100}));

    const UiShapeCommand& item = shape(list, 4);
    ASSERT_TRUE(item.clipped);
    // The clip is View's rectangle: its centre is at 540 - 300 = 240, so the top is 240 - 50 = 190
    // and the left edge 960 - 300 = 660.
    EXPECT_EQ(item.clip, (UiRect{660, 190, 600, 100}));
    EXPECT_EQ(shape(list, 5).rect, (UiRect{760, 390, 400, 300}));
}

TEST_F(DrawList, ARebuiltListShowsWhatChangedWhenElementsComeAndGo) {
    // The list reuses last frame's commands in place: with the label gone every later element
    // moves up a slot, into a text's slot or into one whose shape had other looks, and none of
    // the old looks may stay.
    buildUiDrawList(run.engine());
    Text& label = get<Text>("Canvas/Panel/Label");
    label.setEnabled(false);
    {
        const UiDrawList& list = buildUiDrawList(run.engine());
        ASSERT_EQ(list.commands.size(), 5u);
        EXPECT_EQ(shape(list, 1).fillMethod, FillMethod::Radial) << "the bar, where the label was";
        EXPECT_EQ(shape(list, 2).fillMethod, FillMethod::None) << "the view, where the bar was";
        // A full amount, not the 0.25 the bar left in this slot.
        EXPECT_FLOAT_EQ(shape(list, 2).fillAmount, 1.0f);
        EXPECT_FALSE(shape(list, 2).clipped);
        EXPECT_TRUE(shape(list, 3).clipped);
    }
    // Now slot 1 turns from a shape back into a text, and with the tag gone it must hold one run,
    // not the two of the first build.
    label.setEnabled(true);
    label.setText("Gold");
    const UiDrawList& list = buildUiDrawList(run.engine());
    ASSERT_EQ(list.commands.size(), 6u);
    const auto& text = std::get<UiTextCommand>(list.commands.at(1));
    ASSERT_EQ(text.runs.size(), 1u);
    EXPECT_EQ(text.runs[0].text, "Gold");
    EXPECT_EQ(text.owner, &label);
    EXPECT_EQ(shape(list, 2).fillMethod, FillMethod::Radial);
}

TEST_F(DrawList, ScalesSizesWithTheCanvas) {
    // Half of 1920 x 1080, so the radius of 16 becomes 8 and the font size of 40 becomes 20. No
    // frame is stepped, so the build itself must pick up the new size.
    Screen::setSize(960, 540);
    const UiDrawList& list = buildUiDrawList(run.engine());
    EXPECT_EQ(shape(list, 0).rect, (UiRect{0, 0, 960, 540}));
    EXPECT_FLOAT_EQ(shape(list, 0).cornerRadius, 8.0f);
    EXPECT_FLOAT_EQ(std::get<UiTextCommand>(list.commands.at(1)).fontSize, 20.0f);
}

// Behind a cut-out the backdrop is drawn out to the window's edges; what sits inside it is not, and
// touches keep to the safe area.
TEST_F(DrawList, ABackdropBleedsUnderTheInsetsAndNothingElseDoes) {
    Screen::setSize(2400, 1080);
    Screen::setSafeInsets({90, 20, 0, 0});
    run.step();
    const UiDrawList& list = buildUiDrawList(run.engine());
    EXPECT_EQ(shape(list, 0).rect, (UiRect{0, 0, 2400, 1080})) << "the full panel";
    // The transform still keeps to the safe area: 2400 - 90 = 2310 wide and 1080 - 20 = 1060 high.
    // Only the drawn rectangle reaches the window's edges.
    EXPECT_EQ(rectTransformOf(object("Canvas/Panel"))->windowRect(), (UiRect{90, 20, 2310, 1060}));
    EXPECT_EQ(shape(list, 2).rect, rectTransformOf(object("Canvas/Panel/Bar"))->windowRect());
    Screen::setSafeInsets({});
    run.step();
    EXPECT_EQ(buildUiDrawList(run.engine()).commands.size(), list.commands.size());
    EXPECT_EQ(shape(buildUiDrawList(run.engine()), 0).rect, (UiRect{0, 0, 2400, 1080}));
}

TEST_F(DrawList, ATurnedImageKeepsItsOwnRectAndSaysHowFarItIsTurned) {
    GameObject& bar = *GameObject::findByName("Canvas")->find("Panel/Bar");
    RectTransform& rect = *rectTransformOf(bar);
    rect.setSizeDelta({200, 100});
    struct Case {
        float degrees;
        float turn;  // as the list reports it, -180 .. 180
    };
    // The last case wraps round: 225 - 360 = -135.
    for (const Case& c : {Case{0, 0}, Case{90, 90}, Case{-45, -45}, Case{225, -135}}) {
        SCOPED_TRACE(c.degrees);
        bar.transform().setLocalEulerAngles({0, 0, c.degrees});
        const UiShapeCommand& turned = shape(buildUiDrawList(run.engine()), 2);
        EXPECT_NEAR(turned.turnDegrees, c.turn, 0.01f);
        // Its own 200 x 100, centred where it was, not the bounds of its turned corners.
        EXPECT_NEAR(turned.rect.width, 200.0f, 0.01f);
        EXPECT_NEAR(turned.rect.height, 100.0f, 0.01f);
        EXPECT_NEAR(turned.rect.center().x, 960.0f, 0.01f);
        EXPECT_NEAR(turned.rect.center().y, 740.0f, 0.01f);
    }
}

TEST_F(DrawList, AShineReportsItsBandOnlyWhileItCrosses) {
    Shine& shine = object("Canvas/Panel").addComponent<Shine>(1.0f, 0.5f);
    run.step();
    EXPECT_FALSE(shape(buildUiDrawList(run.engine()), 0).effects.shine);  // still in its delay
    // Halfway comes about a second after the start: 0.5 s of delay, then half of the 1.0 s
    // crossing. The frame already stepped counts too, and the tolerance below absorbs it.
    run.advanceSeconds(0.95, TimeBase::Real);                 // halfway across
    const UiEffects& effects = shape(buildUiDrawList(run.engine()), 0).effects;
    ASSERT_TRUE(effects.shine);
    EXPECT_NEAR(effects.shinePosition, 0.5f, 0.05f);
    // Stopping needs no frame to take effect: the very next build has no band.
    shine.stop();
    EXPECT_FALSE(shape(buildUiDrawList(run.engine()), 0).effects.shine);
}

TEST_F(DrawList, TheSceneDumpShowsTextFillColourDrawnInteractableAndSelection) {
    int clicks = 0;
    GameObject& button = addButton(object("Canvas"), "Play", {0, 0}, {10, 10}, clicks);
    get<EventSystem>("EventSystem").setSelectedGameObject(&button);
    std::ostringstream out;
    run.dump(out);
    const std::string dump = out.str();
    // The dump gives the label's text with its markup, unlike the list, which splits it into runs.
    EXPECT_NE(dump.find("text=\"Gold <color=#FFD23F>120</color>\""), std::string::npos) << dump;
    EXPECT_NE(dump.find("fill=0.25 color=(0.2,0.2,0.2,1) drawn=true"), std::string::npos) << dump;
    EXPECT_NE(dump.find("drawn=false"), std::string::npos);
    EXPECT_NE(dump.find("interactable=true"), std::string::npos);
    EXPECT_NE(dump.find("selected=\"Canvas/Play\""), std::string::npos);
}

}  // namespace
}  // namespace rg
