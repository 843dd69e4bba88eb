// The upgrades window's camera on the real menu: for each type it frames that piece of the rifle
// whole, large and in the part of the screen the window leaves free, on every screen shape, for
// the first rifle, the bullpup (whose magazine sits far back) and the last; and the camera never
// stands inside the rifle.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderedBounds.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/control/GlobalGameController.h"
#include "game/menu/arsenal/ArsenalRifles.h"
#include "game/menu/arsenal/UpgradeShowcase.h"
#include "game/menu/shell/MainMenuUINavigator.h"
#include "tests/scenes/BootFixture.h"
#include "tests/scenes/ScreenCases.h"

namespace rg {
namespace {

using testing::kScreens;
using testing::ScreenCase;

// The test drives the real menu by its own buttons, then projects the box the showcase says it
// frames through the menu's camera, so the piece and the window's rectangles are compared in the
// same pixels.
class UpgradeFraming : public BootFixture {
  protected:
    // Runs even when a test stops early, so the last screen shape it showed does not carry over
    // into the next test.
    void TearDown() override { testing::showTheDefaultScreen(); }
    MainMenuUINavigator& nav() { return *MainMenuUINavigator::Instance(); }

    // The focused piece's box on the screen, window pixels.
    UiRect pieceOnScreen(const ScreenCase& screen) {
        const Camera& lens = *nav().mainCamObj->getComponent<Camera>();
        const std::optional<Bounds> framed = UpgradeShowcase::Instance()->framedBox();
        // A fatal assertion cannot be used in a function that returns a value, so a missing box is
        // recorded as a failure here and the default box below lets the run go on.
        EXPECT_TRUE(framed) << "something of the piece on show";
        const Bounds box = framed.value_or(Bounds{});
        const glm::vec2 size{float(screen.width), float(screen.height)};
        // Starts inside out, so the first corner projected sets both ends.
        glm::vec2 low{1e9f}, high{-1e9f};
        // Each bit of the number picks the low or high end of one axis: corner 5 is binary 101, so
        // max x, min y, max z. All eight are needed because any of them may be outermost once seen
        // in perspective.
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 p{(corner & 1) ? box.max.x : box.min.x, (corner & 2) ? box.max.y : box.min.y,
                              (corner & 4) ? box.max.z : box.min.z};
            const glm::vec3 s = lens.worldToScreenPoint(p, size);
            EXPECT_GT(s.z, 0.0f) << "in front of the camera";
            low = glm::min(low, glm::vec2(s));
            high = glm::max(high, glm::vec2(s));
        }
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }
};

TEST_F(UpgradeFraming, EachTypeShowsItsPieceWholeAndLargeBesideTheWindow) {
    reachTheMainMenu();
    GlobalGameController& game = GlobalGameController::Instance();
    for (const char* rifle : {"M24", "QBU-88", "Blaze A80"}) {
        SCOPED_TRACE(rifle);
        game.buyWeapon(rifle);
        game.equipThisWeapon(rifle);
        for (const ScreenCase& screen : kScreens) {
            SCOPED_TRACE(screen.name);
            testing::show(screen);
            // Every screen shape starts again from the main menu and takes the same path to the
            // upgrades window.
            nav().updateWindows(nav().mainMenu.get());
            nav().playButtonPressed();
            nav().weaponUpgradesButtonPressed();
            for (const char* type : {"Muzzle", "Ammo", "Body", "Grip", "Scope", "Clip"}) {
                SCOPED_TRACE(type);
                tap(std::string("MainMenu/Canvas/Status Menu - Upgrades/Buttons panel/") + type + " Button");
                // The camera gets two seconds to reach the new piece before anything is measured.
                advance(2.0);
                const UiRect window = rectTransformOf(*nav().statusUpgrades)->windowRect();
                const float barBottom = rectTransformOf(*nav().topBar)->windowRect().bottom();
                const UiRect piece = pieceOnScreen(screen);
                EXPECT_GE(piece.x, window.right()) << "beside the window, not behind it";
                EXPECT_LE(piece.right(), float(screen.width));
                EXPECT_GE(piece.y, barBottom) << "below the top bar";
                EXPECT_LE(piece.bottom(), float(screen.height));
                const float freeWidth = float(screen.width) - window.right();
                const float freeHeight = float(screen.height) - barBottom;
                // The larger of the two shares counts, since a long thin piece can fill only one
                // direction: 300 by 40 pixels in a free 1000 by 800 gives 0.3 and 0.05, and
                // passes.
                EXPECT_GT(std::max(piece.width / freeWidth, piece.height / freeHeight), 0.2f) << "large";
                const GameObject& model = *nav().statusWeapons->find(
                    std::string(rifle) + "/player_weapon/sniper" + std::to_string(arsenalRifleNumber(rifle)));
                // The check is made in the model's own frame, where the box stays tight however
                // the rifle is turned; a box along the world's axes would also take in empty air
                // around a slanted rifle.
                const glm::mat4 toModel = model.transform().worldToLocalMatrix();
                const Bounds own = renderedBounds(model, toModel).value_or(Bounds{});
                const glm::vec3 eye =
                    glm::vec3(toModel * glm::vec4(nav().mainCamObj->transform().position(), 1.0f));
                // Inside means between the ends on all three axes at once; being past one face is
                // enough to be outside.
                const bool inside =
                    glm::all(glm::greaterThan(eye, own.min)) && glm::all(glm::lessThan(eye, own.max));
                EXPECT_FALSE(inside) << "the camera stands outside the rifle";
            }
        }
    }
}

}  // namespace
}  // namespace rg
