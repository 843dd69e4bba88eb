// The two showcase carousels, the arsenal's rifles and the garage's vehicles, as one table: each
// position a seventh of a turn, the model at the front by name, a position outside the seven,
// the list button each keeps selected, and the model whose angle the menu keeps while its window
// is open.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/menu/arsenal/ArsenalRifles.h"
#include "game/menu/arsenal/ShowCaseWeaponHandler.h"
#include "game/menu/arsenal/WeaponsHowCaseUIRotator.h"
#include "game/menu/garage/GarageVehicles.h"
#include "game/menu/garage/VehicleShowcaseUIRotator.h"
#include "tests/game/menu/arsenal/MenuWithStand.h"

namespace rg {
namespace {

using Nav = MainMenuUINavigator;

// Runs each carousel test over both kinds of carousel by describing what differs between them as
// data. A row of the table holds object names, two functions that hide the concrete carousel
// class, and pointers to the navigator members that belong to that kind. The fixture turns a row
// into a menu scene and hands back the carousel as its base type, so a test body never asks which
// kind it has. The tests then drive the carousel or the navigator and read the result back through
// the same row.
struct Ring {
    const char* name;
    const char* holder;
    const ShowcaseCarousel::Names& models;  // in carousel order, by object name
    ThisType type;
    const char* turning;  // the part of each model that turns; empty: the model itself
    const char* list;     // the list beside the carousel, under the canvas
    const char* firstButton;  // below the list
    // Puts the concrete carousel on the holder and returns it as the base class, which is all the
    // tests see.
    ShowcaseCarousel& (*add)(GameObject& holder);
    // The two classes name this method differently, so each row casts down to its own class. The
    // cast is unchecked: pass only the carousel that the same row's add made.
    void (*turnTo)(ShowcaseCarousel& carousel, int index);
    // From here on the row holds pointers to members, applied to the live navigator as
    // nav().*ring.registered, so the table can be built before a menu exists.
    Ref<ShowcaseCarousel> Nav::*registered;
    float Nav::*keptYaw;
    Ref<GameObject> Nav::*followed;
    void (Nav::*openWindow)();
};

const std::vector<Ring> kRings = {
    {"rifles", ShowCaseWeaponHandler::kWeaponHolder, kArsenalRifleKeys, ThisType::WEAPON, "player_weapon",
     "Rifle List", "Weapons/M24 Button",
     [](GameObject& o) -> ShowcaseCarousel& { return o.addComponent<WeaponsHowCaseUIRotator>(); },
     [](ShowcaseCarousel& c, int i) { static_cast<WeaponsHowCaseUIRotator&>(c).gunIndexChanged(i); },
     &Nav::wpRotator, &Nav::globalYRotWeapon, &Nav::_activeWArsenal, &Nav::arsenalButtonPressed},
    {"vehicles", ShowCaseWeaponHandler::kVehicleHolder, kGarageVehicleNames, ThisType::VEHICLE, "",
     "Vehicle List", "Vehicles/sedan Button",
     [](GameObject& o) -> ShowcaseCarousel& { return o.addComponent<VehicleShowcaseUIRotator>(); },
     [](ShowcaseCarousel& c, int i) { static_cast<VehicleShowcaseUIRotator&>(c).VehicleIndexChanged(i); },
     &Nav::vhRotator, &Nav::globalYrotVehicle, &Nav::_activeVGarage, &Nav::garageButtonPressed},
};

// Builds the scene for one row and finds its models again by path. Several rows run inside one
// test, so everything a test holds from an earlier build must be dropped when the next one starts.
class Carousels : public testing::MenuWithStand {
  protected:
    // A fresh menu with `ring`'s carousel of seven models and its list's first button.
    ShowcaseCarousel& build(const Ring& ring) {
        openMenu();
        GameObject& holder = createGameObject(ring.holder);
        for (std::string_view name : ring.models) {
            GameObject& model = createGameObject(std::string(name), &holder.transform());
            // Tests the first character: an empty string adds no child, so a vehicle turns as a
            // whole while a rifle gets a child that turns inside it.
            if (*ring.turning) createGameObject(ring.turning, &model.transform());
            model.addComponent<ShowCaseWeaponHandler>(ring.type);
        }
        GameObject& list = createUiObject(ring.list, object("Canvas"));
        // The text is split at the slash: "Weapons/M24 Button" has it at 7, which gives the group
        // "Weapons" and, from 8 on, the button "M24 Button" inside it.
        const std::string first = ring.firstButton;
        const std::size_t slash = first.find('/');
        createUiObject(first.substr(slash + 1), createUiObject(first.substr(0, slash), list)).addComponent<Button>();
        // The carousel comes after its models and its list, and its scrollPanel is set before the
        // step, so its first frame finds all of them.
        ShowcaseCarousel& carousel = ring.add(holder);
        carousel.scrollPanel = list;
        runner->step();
        return carousel;
    }
    // Returns the part that turns, not always the model: for a rifle the path ends in
    // "/player_weapon", for a vehicle at the model's own name. The index must lie within the
    // names.
    GameObject& model(const Ring& ring, int index) {
        std::string path = std::string(ring.holder) + "/" + std::string(ring.models[std::size_t(index)]);
        if (*ring.turning) path += std::string("/") + ring.turning;
        return object(path);
    }
};

TEST_F(Carousels, EachPositionIsASeventhOfATurnReachedInASecond) {
    for (const Ring& ring : kRings) {
        ShowcaseCarousel& carousel = build(ring);
        // Each turn starts where the last one ended, so no index may follow itself: the carousel
        // would already be there and the "still turning" check would fail.
        for (int index : {3, 6, 0}) {
            SCOPED_TRACE(std::string(ring.name) + " to " + std::to_string(index));
            const float yaw = float(index) * ShowcaseCarousel::kStepDegrees;
            auto carouselYaw = [&] { return object(ring.holder).transform().eulerAngles().y; };
            ring.turnTo(carousel, index);
            runner->advanceSeconds(0.5);
            // The remainder folds the difference into -180 to 180 degrees, so a yaw of 359.995
            // against 0 counts as 0.005 off and not as a whole turn.
            EXPECT_GT(std::abs(std::remainder(carouselYaw() - yaw, 360.0f)), 1.0f) << "still turning";
            // Brings the total to 1.1 seconds, just past the one second a turn may take.
            runner->advanceSeconds(0.6);
            EXPECT_NEAR(std::remainder(carouselYaw() - yaw, 360.0f), 0.0f, 0.01f);
            EXPECT_EQ(carousel.frontName(), ring.models[std::size_t(index)]);
            EXPECT_EQ(carousel.frontTurningPart(), &model(ring, index));
        }
    }
}

TEST_F(Carousels, APositionOutsideTheSevenNamesNoModel) {
    for (const Ring& ring : kRings) {
        ShowcaseCarousel& carousel = build(ring);
        // The names run from 0 to 6, so these are the first index past each end.
        for (int index : {7, -1}) {
            SCOPED_TRACE(std::string(ring.name) + " at " + std::to_string(index));
            // A new capture for each index, so the message logged for 7 cannot satisfy the check
            // for -1.
            log::LogCapture log;
            // Set directly instead of through turnTo, so only the lookup of the front model is
            // under test.
            carousel.currentButtonIndex = index;
            EXPECT_EQ(carousel.frontName(), "");
            EXPECT_EQ(carousel.frontTurningPart(), nullptr);
            EXPECT_TRUE(log.contains("NO WEAPON FOUND"));
        }
    }
}

TEST_F(Carousels, RegisterWithTheMenuAndKeepTheirFirstButtonSelectedFromTheirFirstFrame) {
    for (const Ring& ring : kRings) {
        SCOPED_TRACE(ring.name);
        ShowcaseCarousel& carousel = build(ring);
        EXPECT_EQ((nav().*ring.registered).get(), &carousel);
        GameObject& first = object(std::string("Canvas/") + ring.list + "/" + ring.firstButton);
        EXPECT_EQ(carousel.currentB.get(), first.getComponent<Button>());
        // With the selection cleared, a single frame has to bring the button back.
        EventSystem::current()->setSelectedGameObject(nullptr);
        runner->step();
        EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), &first);
    }
}

TEST_F(Carousels, TheMenuFollowsTheModelAtTheFrontFromTheKeptAngle) {
    for (const Ring& ring : kRings) {
        SCOPED_TRACE(ring.name);
        ShowcaseCarousel& carousel = build(ring);
        // The kept angle has to be in place before the window opens, because opening is what
        // applies it to the front model.
        nav().*ring.keptYaw = 75.0f;
        carousel.currentButtonIndex = 2;
        (nav().*ring.openWindow)();
        GameObject& front = model(ring, 2);
        EXPECT_EQ((nav().*ring.followed).get(), &front);
        EXPECT_NEAR(front.transform().localEulerAngles().y, 75.0f, 0.01f);
        // The player turns it: the menu keeps the new angle for the next window.
        front.transform().setLocalEulerAngles({0.0f, 20.0f, 0.0f});
        // The menu picks up the model's new angle during a frame, not at the moment it is set.
        runner->step();
        EXPECT_NEAR(nav().*ring.keptYaw, 20.0f, 0.01f);
    }
}

}  // namespace
}  // namespace rg
