// A vehicle's statistics as the garage and the vehicles window show them: each row's text and bar
// against its fixed best, the vehicle's key and its health.
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "tests/game/menu/garage/GarageFixture.h"

namespace rg {
namespace {

using testing::GarageFixture;

// Checks a vehicle's figures at two levels. The table test calls the panel's two static functions
// on a hand-made CarModel, with no scene at all. The fixture tests bring a vehicle to the middle
// of the garage's list, run a frame so that the panel catches up, and read texts and bars by
// object path. Health also passes through the save: it is written or read there and shown in
// percent.
TEST(VehicleRows, EachRowWritesItsValueAndFillsItsBarAgainstItsBestClampedToFull) {
    struct Case {
        VehicleAttribute row;
        std::int32_t value;
        const char* text;
        float fill;
    };
    // The bar is the shown value over its best, held between 0 and 1: a speed of 120 gives 120 /
    // 400 = 0.3, and 450 stops at 1. Acceleration is turned round first, 11 - 5 = 6 seconds. The
    // text is not clamped, so 13 reads "-2s" beside an empty bar.
    const Case cases[] = {
        {VehicleAttribute::Speed, 120, "120mph", 0.3f},
        {VehicleAttribute::Speed, 450, "450mph", 1.0f},
        {VehicleAttribute::Acceleration, 5, "6s", 6.0f / 11.0f},  // an acceleration of 5 takes 6 seconds
        {VehicleAttribute::Acceleration, 11, "0s", 0.0f},
        {VehicleAttribute::Acceleration, 13, "-2s", 0.0f},
        {VehicleAttribute::Steering, 45, "45/60", 0.75f},
        {VehicleAttribute::Durability, 125, "125/250", 0.5f},
        {VehicleAttribute::Durability, 300, "300/250", 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new model for each row, with only the attribute under test assigned.
        CarModel car;
        switch (c.row) {
            case VehicleAttribute::Speed:
                car.speed = c.value;
                break;
            case VehicleAttribute::Acceleration:
                car.acceleration = c.value;
                break;
            case VehicleAttribute::Steering:
                car.steering = c.value;
                break;
            case VehicleAttribute::Durability:
                car.durability = c.value;
                break;
        }
        EXPECT_EQ(VehicleMenuFeaturesPanel::attributeText(c.row, car), c.text);
        EXPECT_FLOAT_EQ(VehicleMenuFeaturesPanel::attributeFill(c.row, car), c.fill);
    }
}

// Reads the garage's cells by number: 0 is speed, 1 acceleration, 2 steering and 3 durability.
class VehicleStatistics : public GarageFixture {
  protected:
    std::string cellText(int i) { return text(kGarage + "/Features/Cell " + std::to_string(i) + "/Text"); }
    // Needs the cell's "Bar" to carry an Image, since the component is used without a check.
    float cellFill(int i) {
        return object(kGarage + "/Features/Cell " + std::to_string(i) + "/Bar")
            .getComponent<Image>()
            ->fillAmount();
    }
};

TEST_F(VehicleStatistics, ShownTheyAreTheEquippedVehiclesThenTheOneInTheMiddleOfTheList) {
    buildGarage();
    object(kGarage).setActive(true);  // shown without the list having run a frame yet
    EXPECT_EQ(features().currentlySelectedVehicleKey, "pickup");
    EXPECT_EQ(text(kGarage + "/Features/Name"), "Pickup");
    EXPECT_EQ(cellText(0), "100mph");

    // The frame after centring is needed: the panel follows the list when the list runs, not when
    // it is moved.
    centre(3);
    runner->step();
    EXPECT_EQ(text(kGarage + "/Features/Name"), "Taxi");
    const std::array<const char*, 4> taxi = {"125mph", "6s", "42/60", "110/250"};
    // The same bests as in the table test, 400, 11, 60 and 250, reached here through the real
    // window.
    const std::array<float, 4> fills = {125.0f / 400.0f, 6.0f / 11.0f, 42.0f / 60.0f, 110.0f / 250.0f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(cellText(i), taxi[i]) << i;
        EXPECT_FLOAT_EQ(cellFill(i), fills[i]) << i;
    }
}

TEST_F(VehicleStatistics, HealthIsShownInPercentAndAVehicleNeverSeenIsAtFullHealthFromThenOn) {
    openGarage();
    data().saveCarHealth("sedan", 37);
    // Away from the sedan and back, so that the panel has a change of vehicle after the save and
    // reads the stored 37.
    centre(1);
    runner->step();
    centre(0);
    runner->step();
    EXPECT_EQ(text(kGarage + "/Features/Health"), "37%");

    const plist::TablePtr before = liveOnDisk();
    // Without this the last check would prove nothing: an entry of 100 might have been there all
    // along.
    ASSERT_FALSE(before->at("carHealths").table()->contains("taxi"));
    centre(3);
    runner->step();
    EXPECT_EQ(text(kGarage + "/Features/Health"), "100%");
    // Reads the disk again, because the table held in before was taken ahead of the taxi being
    // shown.
    EXPECT_EQ(*liveOnDisk()->at("carHealths").table()->at("taxi").integer(), 100) << "and stored";
}

TEST_F(VehicleStatistics, AKeyWithoutAVehicleIsLoggedAndChangesNothing) {
    openGarage();
    const std::string before = cellText(0);
    log::LogCapture log;
    // Sets the key by hand and calls the refresh directly, since the list offers only vehicles
    // that exist.
    features().currentlySelectedVehicleKey = "hovercraft";
    features().setCarValues();
    EXPECT_TRUE(log.contains("hovercraft"));
    EXPECT_EQ(cellText(0), before);
}

}  // namespace
}  // namespace rg
