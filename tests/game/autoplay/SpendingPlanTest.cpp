// What the autoplay player buys with its money, over a small shop of two rifles: the steps the
// next mission asks for first (cheapest first, or saved for), then the most damage for the money
// among steps and harder-hitting rifles (a rifle only once its needed steps are covered too), and
// an owned harder-hitting rifle equipped before anything is bought. Once driving missions are
// open, a low vehicle is repaired and a sturdier vehicle equipped or bought, after the asked steps.
#include "game/autoplay/SpendingPlan.h"

#include <gtest/gtest.h>

namespace rg {
namespace {

// Each test builds its own shop by value, changes a few fields, hands it to `planSpending` and
// compares the decision that comes back, so no state passes between tests. The garage shop is the
// small shop with vehicles added, and the rows of both tables rest on the prices and gains set in
// these builders: changing one there can change which purchase a row should expect. Reasons are
// matched by a fragment of their text in the tables.
WeaponStats stats(float damage, float stability = 0.0f, std::int32_t zoom = 0) {
    WeaponStats s;
    s.damage = damage;
    s.stability = stability;
    s.zoomValue = zoom;
    return s;
}

// These index a rifle's `steps` and `levels` as well as `kAllUpgradeTypes`, so they have to follow
// the order of that list.
constexpr std::size_t kMuzzle = 0, kBody = 2, kGrip = 3, kScope = 4;

ShopRifle rifle(const char* key, std::int32_t price, const WeaponStats& base) {
    ShopRifle r;
    r.key = key;
    r.price = price;
    r.base = base;
    return r;
}

// The M24 starts at 100 damage and reaches 125 with its two muzzle steps and its body step. The
// SV-98 starts at 160, so it hits harder even against a fully upgraded M24.
ShopState smallShop() {
    ShopRifle m24 = rifle("M24", 0, stats(100.0f, 50.0f, 4));
    m24.owned = true;
    // Each step holds its price and what it adds, not the new total. Steps are bought in order, so
    // level 1 is the first entry.
    m24.steps[kMuzzle] = {{100, stats(10.0f)}, {300, stats(10.0f)}};
    m24.steps[kBody] = {{250, stats(5.0f, 5.0f)}};
    m24.steps[kGrip] = {{80, stats(0.0f, 3.0f)}};
    m24.steps[kScope] = {{150, stats(0.0f, 0.0f, 2)}};
    ShopRifle sv98 = rifle("SV-98 Tactical", 2000, stats(160.0f, 50.0f, 4));
    sv98.steps[kMuzzle] = {{400, stats(20.0f)}};
    ShopState shop;
    shop.equipped = "M24";
    // The tests reach the rifles by position: the M24 has to stay at 0 and the SV-98 at 1.
    shop.rifles = {m24, sv98};
    return shop;
}

struct Case {
    const char* name;
    std::int64_t money;
    WeaponStats required;
    std::array<std::int32_t, 6> m24Levels;
    bool sv98Owned;
    SpendKind kind;
    const char* rifle;
    // `type` and `level` are compared for upgrades alone; rows of other kinds fill them with 0.
    std::size_t type;  // for an upgrade
    std::int32_t level;
    const char* why;   // a part of the reason
};

class SpendingPlanTest : public ::testing::TestWithParam<Case> {};

TEST_P(SpendingPlanTest, ChoosesThePurchase) {
    const Case& c = GetParam();
    ShopState shop = smallShop();
    shop.money = c.money;
    shop.required = c.required;
    shop.rifles[0].levels = c.m24Levels;
    shop.rifles[1].owned = c.sv98Owned;
    const SpendDecision decision = planSpending(shop);
    EXPECT_EQ(decision.kind, c.kind) << decision.why;
    EXPECT_NE(decision.why.find(c.why), std::string::npos) << decision.why;
    // A decision to buy nothing is checked by its kind and reason, so the rifle in such a row is
    // not compared.
    if (c.kind == SpendKind::Nothing) return;
    EXPECT_EQ(decision.rifle, c.rifle);
    if (c.kind != SpendKind::Upgrade) return;
    EXPECT_EQ(decision.type, kAllUpgradeTypes[c.type]);
    EXPECT_EQ(decision.level, c.level);
    // The table holds no exact price, so an upgrade is just required to be within the money.
    EXPECT_LE(decision.price, c.money);
}

constexpr std::array<std::int32_t, 6> kNone{};
// Two muzzle steps and one body step are bought. The grip and scope steps stay unbought because
// they add no damage.
constexpr std::array<std::int32_t, 6> kDamageDone{2, 0, 1, 0, 0, 0};  // every damage step bought

// With 120 money the first muzzle step wins because it adds 10 damage for 100, against 5 for 250
// from the body step. When 170 damage is asked, the M24 cannot get there with its 125. The SV-98
// reaches 180 with its muzzle step, so the purchase counts as 2000 + 400 = 2400: 2400 money buys
// the rifle, while 2300 is kept.
INSTANTIATE_TEST_SUITE_P(
    Saves, SpendingPlanTest,
    ::testing::Values(
        Case{"DamageAskedCheapestStepFirst", 500, stats(110.0f), kNone, false, SpendKind::Upgrade, "M24", kMuzzle, 1,
             "next mission asks"},
        Case{"StabilityAskedGripBeforeBody", 500, stats(0.0f, 52.0f), kNone, false, SpendKind::Upgrade, "M24", kGrip,
             1, "Grip step 1"},
        Case{"AskedStepTooDearIsSavedFor", 50, stats(0.0f, 0.0f, 6), kNone, false, SpendKind::Nothing, "", 0, 0,
             "saving for the M24's Scope step 1"},
        Case{"MetBestDamageForTheMoney", 120, {}, kNone, false, SpendKind::Upgrade, "M24", kMuzzle, 1,
             "most damage for the money"},
        Case{"StepsDoneRifleSavedFor", 1500, {}, kDamageDone, false, SpendKind::Nothing, "", 0, 0,
             "saving for the SV-98 Tactical"},
        Case{"RifleBoughtWhenItsAskedStepsAreCovered", 2400, stats(170.0f), kDamageDone, false, SpendKind::Rifle,
             "SV-98 Tactical", 0, 0, "covers it"},
        Case{"RifleNotBoughtWithoutItsAskedSteps", 2300, stats(170.0f), kDamageDone, false, SpendKind::Nothing, "", 0,
             0, "2400 money"},
        Case{"OwnedHarderRifleIsEquipped", 5000, {}, kNone, true, SpendKind::Equip, "SV-98 Tactical", 0, 0,
             "it owns the SV-98 Tactical"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SpendingPlan, KeepsTheMoneyWhenNothingAddsDamage) {
    // With every damage step bought and the harder rifle owned and equipped, nothing adds damage.
    ShopState shop = smallShop();
    // The money covers everything in the shop, so a lack of it cannot be the reason for buying
    // nothing. The M24's steps are still unbought here, which shows that steps for a weaker rifle
    // no longer in use do not count.
    shop.money = 9000;
    shop.rifles[1].owned = true;
    shop.rifles[1].levels[kMuzzle] = 1;
    shop.equipped = "SV-98 Tactical";
    const SpendDecision decision = planSpending(shop);
    EXPECT_EQ(decision.kind, SpendKind::Nothing);
    EXPECT_EQ(decision.why, "nothing left that adds damage");
}

// The garage beside the small shop: the pickup owned and equipped.
ShopState shopWithGarage() {
    ShopState shop = smallShop();
    shop.equippedVehicle = "pickup";
    // Each entry is key, price, durability and whether it is owned. The taxi is weaker than the
    // equipped pickup, 110 against 140, and the tests reach the suv by its position, 2.
    shop.vehicles = {{"taxi", 10000, 110, false}, {"pickup", 5000, 140, true}, {"suv", 14000, 170, false},
                     {"copcar", 45000, 200, false}};
    return shop;
}

struct VehicleCase {
    const char* name;
    bool drivingOpen;
    std::int64_t money;
    std::int32_t health;
    WeaponStats required;
    bool suvOwned;
    SpendKind kind;
    // Left empty in rows that expect a rifle upgrade, and still compared there, so such a decision
    // must not name a vehicle.
    const char* vehicle;  // for a vehicle decision
    std::int32_t price;
    const char* why;
};

class VehicleSpendingTest : public ::testing::TestWithParam<VehicleCase> {};

TEST_P(VehicleSpendingTest, ChoosesThePurchase) {
    const VehicleCase& c = GetParam();
    ShopState shop = shopWithGarage();
    shop.drivingOpen = c.drivingOpen;
    shop.money = c.money;
    shop.vehicleHealth = c.health;
    shop.required = c.required;
    shop.vehicles[2].owned = c.suvOwned;
    const SpendDecision decision = planSpending(shop);
    EXPECT_EQ(decision.kind, c.kind) << decision.why;
    EXPECT_NE(decision.why.find(c.why), std::string::npos) << decision.why;
    EXPECT_EQ(decision.vehicle, c.vehicle);
    // Unlike the rifle table, the exact price is checked in every row: 100 is the M24's first
    // muzzle step, and equipping something owned costs 0.
    EXPECT_EQ(decision.price, c.price);
}

// With 15000 money the suv at 14000 is the sturdiest within reach, and 50000 reaches the copcar.
// With 12000 the one unowned vehicle within reach is the weaker taxi, so the money goes to a rifle
// step instead of being saved for the suv. At 60 health no repair is made although 1200 would
// cover even the 1050 charged at 30 health. The owned suv is equipped even though 100 money would
// pay for a muzzle step.
INSTANTIATE_TEST_SUITE_P(
    Saves, VehicleSpendingTest,
    ::testing::Values(
        VehicleCase{"NoDrivingYetNoRepairNorVehicle", false, 50000, 10, {}, false, SpendKind::Upgrade, "", 100,
                    "most damage for the money"},
        VehicleCase{"LowHealthRepaired", true, 2000, 30, {}, false, SpendKind::Repair, "pickup", 1050,
                    "health is down to 30"},
        VehicleCase{"RepairTooDearTheRifleStepInstead", true, 500, 30, {}, false, SpendKind::Upgrade, "", 100,
                    "most damage for the money"},
        VehicleCase{"HealthNotLowNoRepair", true, 1200, 60, {}, false, SpendKind::Upgrade, "", 100,
                    "most damage for the money"},
        VehicleCase{"OwnedSturdierVehicleEquipped", true, 100, 100, {}, true, SpendKind::EquipVehicle, "suv", 0,
                    "it owns the suv"},
        VehicleCase{"SturdiestAffordableBought", true, 15000, 100, {}, false, SpendKind::Vehicle, "suv", 14000,
                    "sturdiest the money (15000) covers"},
        VehicleCase{"RicherBuysTheSturdiest", true, 50000, 100, {}, false, SpendKind::Vehicle, "copcar", 45000,
                    "the copcar (durability 200"},
        VehicleCase{"WeakerVehicleNeverBought", true, 12000, 100, {}, false, SpendKind::Upgrade, "", 100,
                    "most damage for the money"},
        VehicleCase{"AskedStepsComeBeforeTheRepair", true, 2000, 10, stats(110.0f), false, SpendKind::Upgrade, "", 100,
                    "next mission asks"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rg
