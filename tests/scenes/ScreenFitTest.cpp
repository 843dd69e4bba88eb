// Every text of the start-up screen and the main menu is on screen, clear of the top bar and whole
// in its own box, on a 16:9 screen as on a wide 20:9 phone (a shorter canvas) and a 4:3 tablet (a
// narrower one), clear of a display cut-out, and on a dense small phone whose canvas grows for
// its touch targets; so is every window and pop-up of the menu, with its texts inside it, its
// longest messages included, and its controls big enough for a thumb. The top bar's pieces and
// the start-up screen's train stand clear of each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/control/GlobalGameController.h"
#include "game/menu/arsenal/Purchase.h"
#include "game/menu/shell/MainMenuUINavigator.h"
#include "tests/scenes/BootFixture.h"
#include "tests/scenes/ScreenCases.h"

namespace rg {
namespace {

using testing::kScreens;
using testing::safeArea;
using testing::ScreenCase;
using testing::show;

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

// Why `text`, laid out as the renderer lays it out at canvas scale `scale`, does not fit its box:
// a wrapped text with more lines than its height holds (the renderer drops the lines below, though
// never the first), a word wider than the box (broken between letters), a truncated one wider or
// taller than the box (cut at its edges), or a text that overflows wider than the box; empty
// when it fits.
std::string whyItDoesNotFit(const Text& text, float scale, FontLibrary& fonts, TextShaper& shaper) {
    const Font* font = fonts.font(text.bold(), static_cast<int>(std::lround(float(text.fontSize()) * scale)));
    if (!font) return {};
    const UiRect box = rectTransformOf(text.gameObject())->windowRect();
    constexpr float kSlack = 1.0f;  // a pixel of rounding
    TextShape shape;
    const glm::vec2 tall{box.width, 1.0e6f};
    if (text.overflow() == TextOverflow::Wrap) {
        shaper.shape(*font, text.runs(), tall, text.alignment(), TextOverflow::Wrap, shape);
        if (shape.lineCount() > 1 && shape.height > box.height + kSlack)
            return fmt::format("{} lines, {:.0f} px tall in a box {:.0f} px tall", shape.lineCount(),
                               shape.height, box.height);
        // A word wider than the box would be broken between its letters.
        const std::string plain = text.plainText();
        std::size_t from = 0;
        while (from < plain.size()) {
            std::size_t to = plain.find_first_of(" \n", from);
            if (to == std::string::npos) to = plain.size();
            if (to > from) {
                const std::vector<UiTextRun> word = {{plain.substr(from, to - from), glm::vec4(1.0f)}};
                shaper.shape(*font, word, tall, text.alignment(), TextOverflow::Overflow, shape);
                if (shape.width > box.width + kSlack)
                    return fmt::format("\"{}\" is {:.0f} px wide in a box {:.0f} px wide", word[0].text,
                                       shape.width, box.width);
            }
            from = to + 1;
        }
        return {};
    }
    shaper.shape(*font, text.runs(), tall, text.alignment(), TextOverflow::Overflow, shape);
    const bool tooTall = text.overflow() == TextOverflow::Truncate && shape.height > box.height + kSlack;
    if (shape.width > box.width + kSlack || tooTall)
        return fmt::format("{:.0f} x {:.0f} px in a box {:.0f} x {:.0f} px", shape.width, shape.height,
                           box.width, box.height);
    return {};
}

bool overlap(const UiRect& a, const UiRect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

// The rect round everything drawn below `o`: its images and texts.
UiRect drawnExtent(GameObject& o) {
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    for (Graphic* g : o.getComponentsInChildren<Graphic>()) {
        if (!g->gameObject().activeInHierarchy()) continue;
        const UiRect r = rectTransformOf(g->gameObject())->windowRect();
        left = std::min(left, r.x);
        top = std::min(top, r.y);
        right = std::max(right, r.right());
        bottom = std::max(bottom, r.bottom());
    }
    return {left, top, right - left, bottom - top};
}

class ScreenFit : public BootFixture {
  protected:
    void TearDown() override { testing::showTheDefaultScreen(); }
    MainMenuUINavigator& nav() { return *MainMenuUINavigator::Instance(); }

    // Every shown text below `root` fits its own box at the current screen.
    void expectLabelsFitTheirBoxes(GameObject& root) {
        const float scale = Canvas::screenScale();
        for (Text* text : root.getComponentsInChildren<Text>()) {
            if (text->plainText().empty() || !text->gameObject().activeInHierarchy()) continue;
            const std::string why = whyItDoesNotFit(*text, scale, fonts_, shaper_);
            EXPECT_TRUE(why.empty()) << text->gameObject().path() << " \"" << text->plainText()
                                     << "\": " << why;
        }
    }

    FontLibrary fonts_;
    TextShaper shaper_;

    // Lays the canvas out for each screen and checks every shown text of `canvasPath`; texts below
    // `topBarPath` (when given) must start under the bar unless they belong to it.
    void expectTextsFit(const std::string& canvasPath, const std::string& topBarPath = "") {
        for (const ScreenCase& screen : kScreens) {
            SCOPED_TRACE(screen.name);
            show(screen);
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
                const UiRect safe = safeArea(screen);
                EXPECT_GE(r.x, safe.x);
                EXPECT_GE(r.y, safe.y);
                EXPECT_LE(r.right(), safe.right());
                EXPECT_LE(r.bottom(), safe.bottom());
                if (!barObjectPath.empty() && !path.starts_with(barObjectPath)) {
                    EXPECT_GE(r.y, barBottom) << "under the top bar";
                }
            }
            expectLabelsFitTheirBoxes(object(canvasPath));
        }
    }
};

TEST_F(ScreenFit, TheStartUpScreenWithItsLoadErrorFitsEveryScreen) {
    useBrokenStaticData();  // the longest status the screen shows: file, record and key
    startGame();
    advance(1.0);
    expectTextsFit("IntroScene/Canvas");
}

// The whole train stands on the screen, and the loading bar and its status lie clear of it.
TEST_F(ScreenFit, TheStartUpScreensTrainIsWholeAndClearOfTheLoadingBar) {
    startGame();
    advance(1.0);
    for (const ScreenCase& screen : kScreens) {
        SCOPED_TRACE(screen.name);
        show(screen);
        run().step();
        const UiRect bar = rectTransformOf(object("IntroScene/Canvas/Loading Bar"))->windowRect();
        const UiRect status = rectTransformOf(object("IntroScene/Canvas/Status"))->windowRect();
        for (Graphic* part : object("IntroScene/Canvas/Valley/Train").getComponentsInChildren<Graphic>()) {
            const UiRect r = rectTransformOf(part->gameObject())->windowRect();
            SCOPED_TRACE(part->gameObject().path());
            EXPECT_GE(r.x, safeArea(screen).x);
            EXPECT_LE(r.right(), safeArea(screen).right());
            EXPECT_FALSE(overlap(r, bar)) << "the loading bar crosses the train";
            EXPECT_FALSE(overlap(r, status)) << "the status crosses the train";
        }
    }
}

TEST_F(ScreenFit, TheMainMenuFitsEveryScreenBelowItsTopBar) {
    reachTheMainMenu();
    // The longest readings the bar is made for, and the back control it shows in every other window.
    GlobalGameController& game = GlobalGameController::Instance();
    game.setGold(99'999 - game.getGold());
    game.setMoney(9'999'999 - game.getMoney());
    game.currentLevel = 99;
    nav().topbarGC->setActive(true);
    advance(1.0);
    expectTextsFit("MainMenu/Canvas", "MainMenu/Canvas/Top Bar");
    for (const ScreenCase& screen : kScreens) {
        SCOPED_TRACE(screen.name);
        show(screen);
        run().step();
        const UiRect bar = rectTransformOf(object("MainMenu/Canvas/Top Bar"))->windowRect();
        const UiRect window = rectTransformOf(object("MainMenu/Canvas/Main Menu"))->windowRect();
        EXPECT_GE(window.y, bar.bottom()) << "the window slides under the top bar";
        EXPECT_LE(window.bottom(), safeArea(screen).bottom());
        EXPECT_GE(window.x, safeArea(screen).x);
        // The bar's pieces stand apart: no icon over a number, no progress bar under a caption.
        const char* const cells[] = {"Back", "Energy", "Level", "Gold", "Money", "Add Money"};
        for (std::size_t i = 0; i < std::size(cells); ++i) {
            const UiRect a = drawnExtent(object(std::string("MainMenu/Canvas/Top Bar/") + cells[i]));
            EXPECT_GE(a.x, safeArea(screen).x) << cells[i];
            EXPECT_LE(a.right(), safeArea(screen).right()) << cells[i];
            for (std::size_t j = i + 1; j < std::size(cells); ++j) {
                const UiRect b = drawnExtent(object(std::string("MainMenu/Canvas/Top Bar/") + cells[j]));
                EXPECT_FALSE(overlap(a, b)) << cells[i] << " and " << cells[j];
            }
        }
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
        // The longest question and message the shops ask and say: the longest rifle name, type
        // and price, with nothing to pay with.
        constexpr const char* kLongestItem = "SV-98 Tactical's muzzle level 10";
        if (root->name() == "Confirm Pop-up") confirmPurchase(kLongestItem, Currency::Money, 99'999, [] {});
        if (root->name() == "Info Pop-up") {
            GlobalGameController& game = GlobalGameController::Instance();
            game.setMoney(-game.getMoney());
            sayNotEnough(Currency::Money, 99'999, kLongestItem);
        }
        advance(1.0);  // slid or popped into place
        for (const ScreenCase& screen : kScreens) {
            SCOPED_TRACE(screen.name);
            show(screen);
            run().step();
            const float barBottom = rectTransformOf(object(canvas + "Top Bar"))->windowRect().bottom();
            const UiRect r = rectTransformOf(shown)->windowRect();
            EXPECT_GE(r.y, barBottom) << "under the top bar";
            const UiRect safe = safeArea(screen);
            EXPECT_GE(r.x, safe.x);
            EXPECT_LE(r.right(), safe.right());
            EXPECT_LE(r.bottom(), safe.bottom());
            const float scale = Canvas::screenScale();
            for (Text* text : shown.getComponentsInChildren<Text>()) {
                const std::optional<UiRect> seen = visiblePart(*text);
                if (!seen) continue;
                const UiRect& t = *seen;
                EXPECT_TRUE(t.x >= r.x - 0.5f && t.right() <= r.right() + 0.5f && t.y >= r.y - 0.5f &&
                            t.bottom() <= r.bottom() + 0.5f)
                    << text->gameObject().path() << " outside its panel";
            }
            expectLabelsFitTheirBoxes(shown);
            for (Button* button : shown.getComponentsInChildren<Button>()) {
                const UiRect b = rectTransformOf(button->gameObject())->windowRect();
                EXPECT_GE(b.width, 120.0f * scale - 0.5f) << button->gameObject().path();
                EXPECT_GE(b.height, 120.0f * scale - 0.5f) << button->gameObject().path();
            }
        }
        testing::showTheDefaultScreen();
        root->setActive(false);
    }
}

}  // namespace
}  // namespace rg
