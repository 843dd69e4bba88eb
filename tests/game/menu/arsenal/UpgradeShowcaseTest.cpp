// The upgrade showcase: the camera going to the piece of the selected type and back, the pieces
// it frames and makes glow, and a bought piece sliding into place on the stand's rifle.
#include <gtest/gtest.h>

#include <glm/gtx/norm.hpp>

#include "engine/render/MeshRenderer.h"
#include "engine/ui/EventSystem.h"
#include "game/menu/arsenal/GunVisualUpgrader.h"
#include "game/menu/arsenal/ShowCaseWeaponHandler.h"
#include "tests/game/menu/arsenal/ArsenalFixture.h"

namespace rg {
namespace {

// Drives the upgrades window through its buttons and checks where the camera goes, which piece is
// framed, which one glows and how a bought piece moves. Opening the window takes the stand's
// rifles off the camera and focuses the muzzle brake; choosing a type moves the focus, and buying
// starts the slide and the glow. Leaving puts camera and stand back. The helpers need an open
// menu, since they go through the navigator and the showcase instance, and the tests step time by
// hand to look at a movement before and after its end.
class Showcase : public testing::ArsenalFixture {
  protected:
    UpgradeShowcase& showcase() { return *UpgradeShowcase::Instance(); }
    Transform& camera() { return nav().mainCamObj->transform(); }
    // Presses the button itself, so the type has to be spelt as in the button's name.
    void choose(const char* type) { press(std::string(kUpgrades) + "/Buttons panel/" + type + " Button"); }
    // A part of the stand's M24 model, by its path below the model part.
    GameObject& m24(const std::string& part) {
        // Looked up from statusWeapons, because the rifles have no parent in the upgrades and a
        // path from the camera would miss them.
        return *nav().statusWeapons->find("M24/player_weapon/sniper1/" + part);
    }
    // Where the camera settles for the focused piece.
    glm::vec3 goal() { return showcase().framing.position; }
    // The purchase goes through only once the question that follows the press is accepted.
    void buy() {
        press(std::string(kUpgrades) + "/Actions/Buy");
        confirm(true);
    }
};

TEST_F(Showcase, EnteringTakesTheCameraToTheFirstMuzzleBrakeAndHoldsTheRifleStill) {
    openMenu();
    openUpgrades();
    EXPECT_EQ(showcase().theObj.get(), &m24("muzzle_brakes/muzzle_brake1"));
    EXPECT_EQ(showcase().currentUpgSelected, 0);
    EXPECT_FALSE(showcase().canRotateWeapon);
    EXPECT_EQ(nav().statusWeapons->parent(), nullptr) << "off the camera, which goes round it";
    runner->advanceSeconds(2.0);
    // The camera is compared with a loose tolerance, as it need only be close to its goal after
    // two seconds.
    EXPECT_LT(glm::distance(camera().position(), goal()), 0.2f);

    // Idle turning is six degrees a second, so one second of it would break the 0.01 tolerance.
    const float yaw = nav()._activeWStatus->transform().eulerAngles().y;
    runner->advanceSeconds(1.0);
    EXPECT_NEAR(nav()._activeWStatus->transform().eulerAngles().y, yaw, 0.01f) << "no idle turning here";
}

TEST_F(Showcase, LeavingPutsTheCameraAndTheStandBackAndComingBackStartsOnTheMuzzleAgain) {
    openMenu();
    nav().playButtonPressed();
    runner->advanceSeconds(1.0);
    // Both places are taken before the upgrades open, as the state to come back to.
    const glm::vec3 place = camera().position();
    const glm::vec3 standPlace = nav().statusWeapons->transform().position();
    nav().weaponUpgradesButtonPressed();
    choose("Scope");
    runner->advanceSeconds(2.0);
    // Without a camera that has clearly moved away, the check of its return would mean nothing.
    ASSERT_GT(glm::distance(camera().position(), place), 5.0f);

    nav().topBarBackButtonPressed();
    // A single frame is allowed, so the camera must jump back and not glide.
    runner->step();
    EXPECT_LT(glm::distance(camera().position(), place), 1e-3f);
    EXPECT_EQ(nav().statusWeapons->parent(), nav().mainCamObj.get());
    EXPECT_EQ(nav().statusBackground->parent(), nav().mainCamObj.get());
    EXPECT_LT(glm::distance(nav().statusWeapons->transform().position(), standPlace), 1e-3f);
    EXPECT_TRUE(showcase().canRotateWeapon);
    EXPECT_EQ(showcase().currentUpgSelected, UpgradeShowcase::kNoneSelected);

    // Scope was the last choice, so finding the muzzle brake again shows that the choice is
    // dropped on leaving.
    nav().weaponUpgradesButtonPressed();
    runner->step();
    EXPECT_EQ(showcase().theObj.get(), &m24("muzzle_brakes/muzzle_brake1"));
    EXPECT_EQ(upgradeButtons().currentSelectedUpgradeNumber, 0);
}

TEST_F(Showcase, EachTypeFramesItsPieceAndMakesThePieceNowShownTheOneThatGlows) {
    openMenu([] { GlobalDataHandler::Instance().saveWeaponUpgradeState("M24", "sc", "2"); });
    // Makes the equipped rifle's state read the level saved above.
    game().equippedWeaponState->parseWeaponState();
    openUpgrades();
    struct Case {
        const char* type;
        const char* focused;  // the piece the camera frames
        const char* glowing;  // the piece shown, which glows after a purchase
    };
    // The framed piece is fixed for a type, while the glowing one follows the level: level 2 shows
    // scope3 though scope5 is framed, and level 0 shows magazine1 though magazine6 is. Muzzle
    // comes last because the window opens on it, so choosing it here is a real change.
    for (const Case& c : {Case{"Scope", "scopes/scope5", "scopes/scope3"},
                          Case{"Clip", "magazines/magazine6", "magazines/magazine1"},
                          Case{"Ammo", "bullet_case", "bullet_case"}, Case{"Body", "body", "body"},
                          Case{"Grip", "trigger", "trigger"},
                          Case{"Muzzle", "muzzle_brakes/muzzle_brake1", "muzzle_brakes/muzzle_brake1"}}) {
        SCOPED_TRACE(c.type);
        choose(c.type);
        EXPECT_EQ(showcase().theObj.get(), &m24(c.focused));
        EXPECT_EQ(&showcase().sniperRend->gameObject(), &m24(c.glowing));
    }
}

TEST_F(Showcase, OnlyTheUpgradesWindowTakesTheCamera) {
    openMenu();
    openArsenal();
    const glm::vec3 place = camera().position();
    // Called directly while the arsenal is the current window; the showcase must refuse by looking
    // at the window, not rely on its callers.
    showcase().EnteringThisMenu();  // as the mission requirements' arsenal control asks
    runner->advanceSeconds(1.0);
    EXPECT_EQ(camera().position(), place);
    EXPECT_FALSE(showcase()._READY);
    EXPECT_TRUE(showcase().canRotateWeapon);
}

TEST_F(Showcase, APieceOrPanelThatIsMissingLeavesTheCameraWhereItIs) {
    openMenu();
    nav().playButtonPressed();
    runner->advanceSeconds(1.0);
    // Removed before the window opens, with a frame in between, so the showcase never gets to
    // focus it.
    destroy(m24("muzzle_brakes/muzzle_brake1"));
    runner->step();
    const glm::vec3 place = camera().position();
    nav().weaponUpgradesButtonPressed();
    runner->advanceSeconds(1.0);
    EXPECT_EQ(showcase().theObj.get(), nullptr);
    EXPECT_EQ(camera().position(), place);

    // With no panel to read the chosen type from, the selection must stay at none and the call
    // must not fail.
    showcase().upgradeMenu.reset();
    showcase().currentUpgSelected = UpgradeShowcase::kNoneSelected;
    showcase().SetCorrectPieceData();
    EXPECT_EQ(showcase().currentUpgSelected, UpgradeShowcase::kNoneSelected);
}

// A bought piece starts 10 units away along its type's world axis and is back in place 0.5 s later.
struct SlideCase {
    const char* type;
    const char* piece;  // the piece of level 1
    // Only the direction and whether it is zero are used; a zero vector marks a type whose piece
    // doesn't slide.
    glm::vec3 start;    // where it starts from its place
};

class ShowcaseSlide : public Showcase, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(ShowcaseSlide, TheBoughtPieceSlidesIntoPlace) {
    const SlideCase& c = GetParam();
    setStartingBalances(100000, 100);
    openMenu();
    openUpgrades();
    choose(c.type);
    runner->advanceSeconds(1.0);
    GameObject& piece = m24(c.piece);
    // Taken before the purchase, since buying moves the piece at once.
    const glm::vec3 place = piece.transform().position();
    buy();
    EXPECT_TRUE(piece.activeInHierarchy());
    const glm::vec3 away = piece.transform().position() - place;
    // Handled apart because a zero vector can't be normalized.
    if (glm::length2(c.start) == 0.0f) {
        EXPECT_LT(glm::length(away), 1e-3f) << "nothing moves";
    } else {
        // The limit is 8 and not the full 10, which leaves room for a part of the slide to have
        // run already.
        EXPECT_GT(glm::dot(away, glm::normalize(c.start)), 8.0f) << "starts well away, on its axis";
        // Takes away the part along the axis; what is left is any sideways offset. For an offset
        // of (9, 0, 0) on the x axis that is 9 along it and 0 left over.
        EXPECT_LT(glm::length(away - glm::dot(away, glm::normalize(c.start)) * glm::normalize(c.start)),
                  1e-3f);
    }
    runner->advanceSeconds(0.6);
    EXPECT_LT(glm::distance(piece.transform().position(), place), 1e-3f);
}

// Level 1 of muzzle, scope and clip is a second model, numbered 2, which slides in from the side,
// from above or from below. Ammo, body and grip keep the same single part, so nothing moves.
INSTANTIATE_TEST_SUITE_P(Types, ShowcaseSlide,
                         ::testing::Values(SlideCase{"Muzzle", "muzzle_brakes/muzzle_brake2", {10, 0, 0}},
                                           SlideCase{"Scope", "scopes/scope2", {0, 10, 0}},
                                           SlideCase{"Clip", "magazines/magazine2", {0, -10, 0}},
                                           SlideCase{"Ammo", "bullet_case", {0, 0, 0}},
                                           SlideCase{"Body", "body", {0, 0, 0}},
                                           SlideCase{"Grip", "trigger", {0, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.type); });

TEST_F(Showcase, ABoughtPieceGlowsAndReturnsToTheRiflesFinish) {
    setStartingBalances(100000, 100);
    openMenu();
    openUpgrades();
    runner->advanceSeconds(1.0);
    const MeshRenderer& renderer = *m24("muzzle_brakes/muzzle_brake2").getComponent<MeshRenderer>();
    // Kept to compare by identity: the glow has to use another material, and the end has to bring
    // back this very one.
    const MaterialPtr finish = renderer.material();
    ASSERT_EQ(finish->name, "Materials/sniper8");
    buy();
    // At 0.8 s the slide is over and the glow still on; at 1.8 s the glow must be gone.
    runner->advanceSeconds(0.8);
    EXPECT_NE(renderer.material(), finish);
    EXPECT_GT(renderer.material()->emissive.r, 0.2f) << "glowing";
    runner->advanceSeconds(1.0);
    EXPECT_EQ(renderer.material(), finish);
}

TEST_F(Showcase, ABackStepElsewhereLeavesTheCameraWhereThePanoramaTookIt) {
    openMenu();
    nav().playButtonPressed();
    runner->advanceSeconds(1.0);  // the stand is shown: the showcase knows the camera's place
    const glm::vec3 statusPlace = camera().position();
    nav().topBarBackButtonPressed();
    runner->advanceSeconds(6.0);  // the main menu's glide moves the camera on
    nav().vehiclesButtonPressed();
    const glm::vec3 place = camera().position();
    // The two places must differ, or a wrong return to the status window's place would go unseen.
    ASSERT_GT(glm::distance(place, statusPlace), 0.1f);
    // Only leaving the upgrades gives the camera its remembered place back; this back step must
    // not.
    nav().topBarBackButtonPressed();
    EXPECT_EQ(camera().position(), place);
}

TEST_F(Showcase, TheUpgradeButtonIsKeptSelectedOnlyWhileItCanBeSeen) {
    openMenu();
    openUpgrades();
    EventSystem& events = *EventSystem::current();
    EXPECT_EQ(events.currentSelectedGameObject(),
              &object(std::string(kUpgrades) + "/Buttons panel/Muzzle Button"));
    nav().topBarBackButtonPressed();
    events.setSelectedGameObject(&object("MainMenu/Canvas/Status Menu/Actions/Arsenal"));
    // Several frames, so a showcase that still claimed the selection each frame would be caught.
    runner->step(3);
    EXPECT_EQ(events.selectedGameObjectEvenIfInactive(),
              &object("MainMenu/Canvas/Status Menu/Actions/Arsenal"));
}

TEST_F(Showcase, UpgradesOpenedFromAnArsenalOpenedFirstStillFrameEachType) {
    // Set before the menu opens, so the arsenal is the first window and the showcase has to find
    // the stand's rifle without an earlier visit to the status window.
    openMenu([this] { game().openToArsenal = true; });  // the stand was never shown before
    ASSERT_EQ(nav().currentWindowName(), MainMenuUINavigator::kArsenalMenu);
    press(std::string(kArsenal) + "/Actions/Upgrades");
    choose("Scope");
    EXPECT_EQ(showcase().theObj.get(), &m24("scopes/scope5"));
}

}  // namespace
}  // namespace rg
