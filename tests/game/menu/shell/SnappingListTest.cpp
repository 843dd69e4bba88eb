// The snapping list and the selected-button keeper on a bare UI scene.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "game/menu/shell/ScrollRectSnap_CS.h"
#include "game/menu/shell/SelectedButtonManager.h"
#include "tests/engine/ui/UiTestScene.h"

namespace rg {
namespace {

// Runs the snapping list and the selection keeper frame by frame on small scenes built in SetUp.
// The list tests place, drag or glide the panel, let frames pass, then read back its x,
// minButtonNum and the click counters. Button i sits at 300 * i inside the panel, so the panel's x
// decides which button is nearest: at -600 it is button 2. The keeper tests set the event system's
// selection first, because that is what the keeper records and later restores.
constexpr float kSpacing = 300.0f;

// Four buttons 300 px apart in a list whose centre marker sits where the panel's x is 0, so the
// panel at -300 * i centres button i.
class SnappingList : public UiSceneTest {
  protected:
    void SetUp() override {
        load([this](Scene&) {
            createGameObject("EventSystem").addComponent<EventSystem>();
            GameObject& canvas = createCanvas("Canvas");
            GameObject& view = rg::addPanel(canvas, "View", glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f),
                                            glm::vec2(0.0f), glm::vec2(1000.0f, 300.0f));
            GameObject& content = createUiObject("Content", view);
            GameObject& centre = createUiObject("Centre", view);
            ScrollRectSnap_CS& snap = view.addComponent<ScrollRectSnap_CS>();
            // The panel is what moves; the marker stays put and is the point the distances are
            // measured from.
            snap.panel = rectTransformOf(content);
            snap.center = rectTransformOf(centre);
            for (int i = 0; i < 4; ++i) {
                GameObject& b = addButton(content, "Button " + std::to_string(i),
                                          glm::vec2(kSpacing * static_cast<float>(i), 0.0f),
                                          glm::vec2(200.0f), clicks[i]);
                // glideTo matches this text, not the object's name, so the two differ in case on
                // purpose: "button 3" against "Button 3".
                createUiObject("Text", b).addComponent<Text>("button " + std::to_string(i));
                // The order of pushing gives the index that minButtonNum reports, the same index
                // that clicks uses.
                snap.bttn.push_back(b.getComponent<Button>());
            }
        });
    }
    ScrollRectSnap_CS& snap() { return get<ScrollRectSnap_CS>("Canvas/View"); }
    RectTransform& panel() { return *rectTransformOf(object("Canvas/View/Content")); }
    float panelX() { return panel().anchoredPosition().x; }
    void putPanelAt(float x) { panel().setAnchoredPosition({x, 0.0f}); }
    bool glideTo(const std::string& label) { return snap().glideTo(label); }

    // Clicks per button. The buttons count into these elements directly, so snapping clicks and
    // presses add up in the same place.
    std::array<int, 4> clicks{};
};

TEST_F(SnappingList, SettlesOnTheNearestButtonAndClicksItOnce) {
    // Button 1 is then 20 px right of the centre and button 0 is 280 px left of it, so the list
    // has 20 px left to pull.
    putPanelAt(-280.0f);
    run.advanceSeconds(2.0);
    EXPECT_EQ(snap().minButtonNum, 1);
    EXPECT_NEAR(panelX(), -300.0f, 0.5f);
    // Two seconds of frames with button 1 nearest still give one click: it comes when the nearest
    // button changes, not on each frame.
    EXPECT_EQ(clicks, (std::array<int, 4>{0, 1, 0, 0}));
    EXPECT_EQ(object("EventSystem").getComponent<EventSystem>()->currentSelectedGameObject(),
              &object("Canvas/View/Content/Button 1"));
}

TEST_F(SnappingList, TwoButtonsEquallyNearClickOnlyTheLaterOne) {
    // Starting on button 3 means neither side of the coming tie is the current button, so the tie
    // has to produce a click.
    putPanelAt(-900.0f);
    run.step();
    ASSERT_EQ(clicks, (std::array<int, 4>{0, 0, 0, 1}));
    putPanelAt(-150.0f);  // the centre lies exactly between buttons 0 and 1
    run.step();
    // Button 0 is at -150 and button 1 at +150. Equal distances go to the higher index, and button
    // 0 gets no click on the way.
    EXPECT_EQ(clicks, (std::array<int, 4>{0, 1, 0, 1}));
    EXPECT_EQ(snap().minButtonNum, 1);
    // Settling from the tie covers 150 px towards button 1. The count must not rise again while
    // the list moves there.
    run.advanceSeconds(2.0);
    EXPECT_EQ(clicks, (std::array<int, 4>{0, 1, 0, 1}));
}

TEST_F(SnappingList, WhileDraggedItNeitherClicksNorPullsAndSettlesOnRelease) {
    // The drag has to begin before the panel is moved, or the first frame would already click and
    // pull.
    snap().StartDrag();
    // The nearest button changes along the way: button 1 at -200, a tie of 1 and 2 at -450, button
    // 2 at -610. None of it may click.
    for (float x : {-200.0f, -450.0f, -610.0f}) {
        putPanelAt(x);
        run.step(10);
        EXPECT_FLOAT_EQ(panelX(), x) << "the finger holds the list";
    }
    EXPECT_EQ(clicks, (std::array<int, 4>{0, 0, 0, 0}));
    snap().EndDrag();
    run.advanceSeconds(2.0);
    // Button 2 was nearest on release, 10 px from the centre, so it alone is clicked. Button 1,
    // passed during the drag, is not made up for.
    EXPECT_EQ(clicks, (std::array<int, 4>{0, 0, 1, 0}));
    EXPECT_NEAR(panelX(), -600.0f, 0.5f);
}

TEST_F(SnappingList, GlidesToATappedLabelWhateverItsCase) {
    glideTo("BUTTON 3");
    // The glide is still under way at 0.2 s and over by 0.5 s. The two seconds after that give the
    // snapping time to settle.
    run.advanceSeconds(0.2);
    EXPECT_TRUE(snap().clickedToMove);
    run.advanceSeconds(0.3);
    EXPECT_FALSE(snap().clickedToMove);
    run.advanceSeconds(2.0);
    EXPECT_NEAR(panelX(), -900.0f, 0.5f);
    EXPECT_EQ(snap().minButtonNum, 3);
    // Only the target's count is checked, since buttons carried across the centre on the way can
    // be clicked as well.
    EXPECT_EQ(clicks[3], 1);
}

// As the menus bind them: a click on a button glides the list to that button.
class SnappingListOfTappedButtons : public SnappingList {
  protected:
    void SetUp() override {
        // The buttons have to exist before the listeners can be added to them.
        SnappingList::SetUp();
        for (int i = 0; i < 4; ++i) {
            Button& button = get<Button>("Canvas/View/Content/Button " + std::to_string(i));
            // The list's own snapping clicks run this listener too, so a button passed during a
            // glide asks for a glide to itself. The tests below show that such a request does not
            // divert the glide in progress.
            button.onClick().add([this, i] { glideTo("button " + std::to_string(i)); }, &button.gameObject());
        }
    }
};

TEST_F(SnappingListOfTappedButtons, AGlideEndsOnTheTappedButtonNotOnOneItCarriedAcrossTheCentre) {
    get<Button>("Canvas/View/Content/Button 3").press();
    run.advanceSeconds(2.0);
    EXPECT_EQ(snap().minButtonNum, 3);
    EXPECT_NEAR(panelX(), -900.0f, 0.5f);
    // Button 3 counts twice, once for the press and once when it becomes the nearest. Button 0,
    // where the list begins, gets none.
    EXPECT_EQ(clicks, (std::array<int, 4>{0, 1, 1, 2})) << "each button passed is still clicked, once";
}

TEST_F(SnappingListOfTappedButtons, ATapDuringAGlideTurnsItToTheNewButton) {
    get<Button>("Canvas/View/Content/Button 3").press();
    // At 0.15 s the first glide is still running, so the second press has to replace its target
    // rather than start from rest.
    run.advanceSeconds(0.15);
    get<Button>("Canvas/View/Content/Button 0").press();
    run.advanceSeconds(2.0);
    EXPECT_EQ(snap().minButtonNum, 0);
    EXPECT_NEAR(panelX(), 0.0f, 0.5f);
}

TEST_F(SnappingList, ALabelOfNoButtonGlidesTowardsTheStart) {
    putPanelAt(-600.0f);
    // Lets the list settle on button 2, so that the glide has 600 px to cover.
    run.advanceSeconds(1.0);
    glideTo("no such rifle");
    run.advanceSeconds(0.45);
    EXPECT_FALSE(snap().clickedToMove);
    // An unmatched label is not ignored: it moves the list towards x = 0, the place of button 0.
    // Anything above -150 already makes button 0 the nearest.
    EXPECT_GT(panelX(), -60.0f);
    EXPECT_EQ(snap().minButtonNum, 0);
}

TEST_F(SnappingList, NoGlideStartsWhileThePlayerDrags) {
    putPanelAt(-300.0f);
    run.advanceSeconds(1.0);
    snap().StartDrag();
    glideTo("button 3");
    // The request is dropped, not kept for later: the flag stays down at once and the panel has
    // not moved half a second on.
    EXPECT_FALSE(snap().clickedToMove);
    run.advanceSeconds(0.5);
    EXPECT_FLOAT_EQ(panelX(), -300.0f);
}

class SelectionKeeper : public UiSceneTest {
  protected:
    void SetUp() override {
        load([this](Scene&) {
            createGameObject("EventSystem").addComponent<EventSystem>();
            createGameObject("Keeper").addComponent<SelectedButtonManager>();
            GameObject& canvas = createCanvas("Canvas");
            addButton(canvas, "A", glm::vec2(-300.0f, 0.0f), glm::vec2(200.0f), clicksA);
            addButton(canvas, "B", glm::vec2(300.0f, 0.0f), glm::vec2(200.0f), clicksB);
        });
    }
    EventSystem& events() { return get<EventSystem>("EventSystem"); }
    SelectedButtonManager& keeper() { return *SelectedButtonManager::Instance(); }

    int clicksA = 0, clicksB = 0;
};

TEST_F(SelectionKeeper, WithoutACurrentButtonNothingIsSelectedOrClicked) {
    // Selecting B does not make it the current button, so the two calls below have nothing to
    // select or click and must leave B selected.
    events().setSelectedGameObject(&object("Canvas/B"));
    keeper().ManualUpdate();
    keeper().CallCurrentButton();
    EXPECT_EQ(events().currentSelectedGameObject(), &object("Canvas/B"));
    EXPECT_EQ(clicksB, 0);
}

TEST_F(SelectionKeeper, RecordsTheSelectedButtonAndSelectsItAgainWhenTheSelectionClears) {
    events().setSelectedGameObject(&object("Canvas/A"));
    // Reads the event system's selection at the moment of the call, hence the selection just
    // before it.
    keeper().OnClickedButton();
    EXPECT_EQ(keeper().theCurrentButton.get(), object("Canvas/A").getComponent<Button>());
    events().setSelectedGameObject(nullptr);
    // The keeper's own update in this frame puts the selection back.
    run.step();
    EXPECT_EQ(events().currentSelectedGameObject(), &object("Canvas/A"));
    keeper().CallCurrentButton();
    EXPECT_EQ(clicksA, 1);

    events().setSelectedGameObject(nullptr);
    keeper().OnClickedButton();  // nothing selected: the current button stays and is selected again
    EXPECT_EQ(events().currentSelectedGameObject(), &object("Canvas/A"));
}

}  // namespace
}  // namespace rg
