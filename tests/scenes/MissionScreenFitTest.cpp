// The mission's HUD and its menus on a 16:9 screen and on a wide 20:9 phone (a shorter canvas):
// every text on screen and inside its panel, every control big enough for a thumb, and the HUD's
// pieces clear of each other and of the touch controls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "tests/scenes/MissionSceneFixture.h"
#include "tests/scenes/ScreenCases.h"

namespace rg {
namespace {

using testing::kScreens;
using testing::ScreenCase;

// Two rectangles overlap when they do so along both axes. The comparisons are strict, so pieces
// that just touch are clear of each other: one from 0 to 100 and one from 100 to 200 do not
// overlap.
bool overlap(const UiRect& a, const UiRect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

class MissionScreenFit : public MissionSceneFixture {
  protected:
    // The screen's size outlives a test, so it is put back even when a test stops halfway through
    // a wide screen.
    void TearDown() override { testing::showTheDefaultScreen(); }

    // In window pixels, and only up to date once a frame has run after a change of screen.
    UiRect rectOf(const std::string& path) { return rectTransformOf(object(path))->windowRect(); }

    void expectInside(const UiRect& inner, const UiRect& outer, const std::string& what) {
        // Half a pixel of slack on each side absorbs rounding in the layout: against a right edge
        // of 1000, 1000.4 passes and 1000.6 fails.
        EXPECT_TRUE(inner.x >= outer.x - 0.5f && inner.right() <= outer.right() + 0.5f &&
                    inner.y >= outer.y - 0.5f && inner.bottom() <= outer.bottom() + 0.5f)
            << what;
    }

    // Every shown text below `root` inside the screen and inside `panel` (when given); every
    // button thumb-sized.
    void expectFits(const std::string& root, const std::string& panel, const ScreenCase& screen) {
        const UiRect whole = testing::safeArea(screen);
        // With no panel named, as for the HUD, the screen's safe area is the frame. Otherwise the
        // panel is checked against that area first, so text inside the panel is on screen too.
        const UiRect frame = panel.empty() ? whole : rectOf(panel);
        expectInside(frame, whole, panel + " on screen");
        const float scale = Canvas::screenScale();
        for (Text* text : object(root).getComponentsInChildren<Text>()) {
            // An empty text draws nothing, so where its rectangle lies does not matter.
            if (text->plainText().empty()) continue;
            expectInside(rectTransformOf(text->gameObject())->windowRect(), frame, text->gameObject().path());
        }
        for (Button* button : object(root).getComponentsInChildren<Button>()) {
            const UiRect b = rectTransformOf(button->gameObject())->windowRect();
            // The least size is 120 canvas units, turned into pixels by the scale: at 0.5 a button
            // needs 60 pixels, less the half pixel of slack.
            EXPECT_GE(b.width, 120.0f * scale - 0.5f) << button->gameObject().path();
            EXPECT_GE(b.height, 120.0f * scale - 0.5f) << button->gameObject().path();
        }
    }
};

TEST_F(MissionScreenFit, TheHudKeepsToTheEdgesClearOfTheControlsOnEveryScreen) {
    playMission();
    readTheBriefing();
    const std::string hud = "DinoIsland/Canvas/HUD/";
    const std::string controls = "DinoIsland/Canvas/Controls/";
    const std::vector<std::string> pieces = {hud + "Train",
                                             hud + "Wave",
                                             hud + "Score",
                                             hud + "Pause",
                                             hud + "Ammo",
                                             controls + "Stick/Base",
                                             controls + "ButtonZoom",
                                             controls + "ButtonShoot"};
    for (const ScreenCase& screen : kScreens) {
        SCOPED_TRACE(screen.name);
        testing::show(screen);
        // The layout follows the new size when a frame runs. Without this step the rectangles
        // would still be those of the screen before.
        run().step();
        expectFits("DinoIsland/Canvas/HUD", "", screen);
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            // Starts after i, so a pair is compared once and a piece never with itself: 8 pieces
            // make 28 pairs.
            for (std::size_t j = i + 1; j < pieces.size(); ++j)
                EXPECT_FALSE(overlap(rectOf(pieces[i]), rectOf(pieces[j])))
                    << pieces[i] << " and " << pieces[j];
        }
        // The middle of the screen is the player's view.
        const UiRect middle{screen.width * 0.3f, screen.height * 0.3f, screen.width * 0.4f,
                            screen.height * 0.35f};
        for (const std::string& piece : pieces)
            EXPECT_FALSE(overlap(rectOf(piece), middle)) << piece << " covers the view";
    }
}

TEST_F(MissionScreenFit, TheMessageThePauseMenuTheEndMenusAndTheRateRequestFitEveryScreen) {
    playMission();
    readTheBriefing();
    const std::string canvas = "DinoIsland/Canvas/";
    for (const char* menu : {"Message", "Pause Menu", "Success Menu", "Fail Menu", "Rate Us"}) {
        SCOPED_TRACE(menu);
        GameObject& root = object(canvas + menu);
        // Menus are opened directly, since winning or losing a mission to reach the end menus
        // would add nothing to a check of their layout.
        root.setActive(true);
        if (std::string(menu) == "Message") {
            // Replaces the first mission's own briefing, so that the box is measured with as much
            // text as it has to hold.
            object(canvas + "Message/Panel/Content")
                .getComponent<Text>()
                ->setText(
                    "The longest briefing of the game runs to three lines like this one here, which is what "
                    "the box "
                    "is made for: tell the player what to shoot and why it matters.");
        }
        for (const ScreenCase& screen : kScreens) {
            SCOPED_TRACE(screen.name);
            testing::show(screen);
            run().step();
            expectFits(canvas + menu, canvas + menu + "/Panel", screen);
        }
        // Back to the default screen and hidden again, so the next menu starts from the same state
        // and is not laid over this one.
        testing::showTheDefaultScreen();
        root.setActive(false);
    }
}

}  // namespace
}  // namespace rg
