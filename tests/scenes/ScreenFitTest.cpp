// Every text of the start-up screen and the main menu is on screen and clear of the top bar, on a
// 16:9 screen as on a wide 20:9 phone, where the canvas is shorter; so is every window and pop-up of
// the menu, with its texts inside it and its controls big enough for a thumb.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/menu/shell/MainMenuUINavigator.h"
#include "tests/scenes/BootFixture.h"
#include "tests/scenes/ScreenCases.h"

namespace rg {
namespace {

using testing::kScreens;
using testing::ScreenCase;

// The part of the text the player can see: inside a scrolling list that clips, only what lies in
// its view (the garage's vehicles further along the list are cut off at its edge); empty when none.
std::optional<UiRect> visiblePart(const Text& text) {
    UiRect t = rectTransformOf(text.gameObject())->windowRect();
    const ScrollRect* list = text.getComponentInParent<ScrollRect>();
    if (!list || !list->clipsContent || !list->viewport()) return t;
    const UiRect view = list->viewport()->windowRect();
    const float left = std::max(t.x, view.x), top = std::max(t.y, view.y);
    const float right = std::min(t.right(), view.right()), bottom = std::min(t.bottom(), view.bottom());
    if (right <= left || bottom <= top) return std::nullopt;
    t.x = left;
    t.y = top;
    t.width = right - left;
    t.height = bottom - top;
    return t;
}

class ScreenFit : public BootFixture {
  protected:
    void TearDown() override { Screen::setSize(1920, 1080); }

    // Lays the canvas out for each screen and checks every shown text of `canvasPath`; texts below
    // `topBarPath` (when given) must start under the bar unless they belong to it.
    void expectTextsFit(const std::string& canvasPath, const std::string& topBarPath = "") {
        for (const ScreenCase& screen : kScreens) {
            SCOPED_TRACE(screen.name);
            Screen::setSize(screen.width, screen.height);
            run().step();
            float barBottom = 0.0f;
            std::string barObjectPath;
            if (!topBarPath.empty()) {
                barBottom = rectTransformOf(object(topBarPath))->windowRect().bottom();
                barObjectPath = object(topBarPath).path() + "/";
            }
            for (Text* text : object(canvasPath).getComponentsInChildren<Text>()) {
                if (text->plainText().empty()) continue;
                const std::string path = text->gameObject().path();
                const UiRect r = rectTransformOf(text->gameObject())->windowRect();
                SCOPED_TRACE(path);
                EXPECT_GE(r.x, 0.0f);
                EXPECT_GE(r.y, 0.0f);
                EXPECT_LE(r.right(), float(screen.width));
                EXPECT_LE(r.bottom(), float(screen.height));
                if (!barObjectPath.empty() && !path.starts_with(barObjectPath)) {
                    EXPECT_GE(r.y, barBottom) << "under the top bar";
                }
            }
        }
    }
};

TEST_F(ScreenFit, TheStartUpScreenWithItsLoadErrorFitsEveryScreen) {
    useBrokenStaticData();  // the longest status the screen shows: file, record and key
    startGame();
    advance(1.0);
    expectTextsFit("IntroScene/Canvas");
}

TEST_F(ScreenFit, TheMainMenuFitsEveryScreenBelowItsTopBar) {
    reachTheMainMenu();
    expectTextsFit("MainMenu/Canvas", "MainMenu/Canvas/Top Bar");
    for (const ScreenCase& screen : kScreens) {
        SCOPED_TRACE(screen.name);
        Screen::setSize(screen.width, screen.height);
        run().step();
        const UiRect bar = rectTransformOf(object("MainMenu/Canvas/Top Bar"))->windowRect();
        const UiRect window = rectTransformOf(object("MainMenu/Canvas/Main Menu"))->windowRect();
        EXPECT_GE(window.y, bar.bottom()) << "the window slides under the top bar";
        EXPECT_LE(window.bottom(), float(screen.height));
    }
}

TEST_F(ScreenFit, EveryWindowAndPopUpStandsBelowTheTopBarWithItsTextsAndTargetsInside) {
    reachTheMainMenu();
    MainMenuUINavigator& nav = *MainMenuUINavigator::Instance();
    const std::string canvas = "MainMenu/Canvas/";
    const char* const popups[] = {"Options Pop-up",      "Rewards Pop-up", "Level Up Pop-up",
                                  "Requirements Pop-up", "Energy Pop-up",  "Confirm Pop-up",
                                  "Info Pop-up"};
    std::vector<std::string> panels;
    for (std::string_view window : MainMenuUINavigator::kWindowNames)
        panels.push_back(canvas + std::string(window));
    for (const char* popup : popups) panels.push_back(canvas + popup + "/Panel");

    for (const std::string& panel : panels) {
        SCOPED_TRACE(panel);
        GameObject& shown = object(panel);
        GameObject* root = shown.name() == "Panel" ? shown.parent() : &shown;
        nav.updateWindows(root->name().ends_with("Pop-up") ? nav.mainMenu.get() : root);
        root->setActive(true);
        advance(1.0);  // slid or popped into place
        for (const ScreenCase& screen : kScreens) {
            SCOPED_TRACE(screen.name);
            Screen::setSize(screen.width, screen.height);
            run().step();
            const float barBottom = rectTransformOf(object(canvas + "Top Bar"))->windowRect().bottom();
            const UiRect r = rectTransformOf(shown)->windowRect();
            EXPECT_GE(r.y, barBottom) << "under the top bar";
            EXPECT_GE(r.x, 0.0f);
            EXPECT_LE(r.right(), float(screen.width));
            EXPECT_LE(r.bottom(), float(screen.height));
            const float scale = Canvas::scaleFor(screen.width, screen.height);
            for (Text* text : shown.getComponentsInChildren<Text>()) {
                const std::optional<UiRect> seen = visiblePart(*text);
                if (!seen) continue;
                const UiRect& t = *seen;
                EXPECT_TRUE(t.x >= r.x - 0.5f && t.right() <= r.right() + 0.5f && t.y >= r.y - 0.5f &&
                            t.bottom() <= r.bottom() + 0.5f)
                    << text->gameObject().path() << " outside its panel";
            }
            for (Button* button : shown.getComponentsInChildren<Button>()) {
                const UiRect b = rectTransformOf(button->gameObject())->windowRect();
                EXPECT_GE(b.width, 120.0f * scale - 0.5f) << button->gameObject().path();
                EXPECT_GE(b.height, 120.0f * scale - 0.5f) << button->gameObject().path();
            }
        }
        Screen::setSize(1920, 1080);
        root->setActive(false);
    }
}

}  // namespace
}  // namespace rg
