// The record readers, the section builders and the lookups over small static-data trees.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "DataFixtures.h"
#include "engine/core/LogCapture.h"
#include "game/data/DataLoadError.h"
#include "game/data/StaticData.h"

namespace rg {
namespace {

using testing::list;
using testing::table;

// Builds StaticData from small plist trees held in memory, then checks the records, wave plans and
// counts it answers with, or the exact text of the load error. Most tests take a fresh
// testing::staticRoot(), change it in place through its table and list pointers, and pass it
// through readerOf and built. Tests of damaged trees go through buildError, which turns a thrown
// DataLoadError into a string to compare. Tests of a single record skip the build: they put a
// RecordReader over one table and call the model's own read method, so the path in the error is
// the one the test gave the reader.
RecordReader readerOf(plist::TablePtr root) {
    return RecordReader(std::move(root), "StaticData.plist", "");
}

// A DataLoadError from buildAll passes straight through, so a tree meant to fail has to go through
// buildError instead; here it would end the test with an uncaught exception.
StaticData built(plist::TablePtr root) {
    StaticData data;
    data.buildAll(readerOf(std::move(root)));
    return data;
}

// The load error a build throws, or an empty message when it throws none.
std::string buildError(plist::TablePtr root) {
    try {
        // The built data is dropped, as only the throw matters. An exception of another type is
        // not caught below, so it cannot pass for a load error.
        built(std::move(root));
    } catch (const DataLoadError& error) {
        return error.what();
    }
    return {};
}

TEST(StaticDataBuild, KeysMissionsByRegionRecordTypeAndNumber) {
    const StaticData data = built(testing::staticRoot());
    std::vector<std::string> keys;
    for (const auto& entry : data.levelTable()) keys.push_back(entry.first);
    // The vectors are compared by position, so the table must also iterate in this order, with
    // "1-boss-1" ahead of "1-standard-1". Regions and mission numbers both count from 1, and the
    // number starts again for each type within a region.
    EXPECT_EQ(keys, (std::vector<std::string>{"1-boss-1", "1-standard-1", "1-standard-2", "1-standard-3",
                                              "2-boss-1", "2-standard-1", "2-standard-2", "2-standard-3"}));
    EXPECT_EQ(data.getTotalNumberOfPlistLevels("standard", 1), 3);
    EXPECT_EQ(data.getTotalNumberOfPlistLevels("boss", 2), 1);
    // A type without missions counts as 0 and is not an error.
    EXPECT_EQ(data.getTotalNumberOfPlistLevels("driving", 1), 0);
    EXPECT_NE(data.getCarModelForKey("taxi"), nullptr);
    // Car keys match by exact case, and a miss gives a null pointer instead of throwing.
    EXPECT_EQ(data.getCarModelForKey("Taxi"), nullptr);
    EXPECT_NE(data.getWeaponModelForKey("M24"), nullptr);
    EXPECT_NE(data.getPlayerModel(), nullptr);
    EXPECT_NE(data.getMiscModel(), nullptr);  // an absent "Misc" still yields its record
}

TEST(StaticDataBuild, TheRecordsTypeFieldNotTheListNameFormsTheKey) {
    plist::TablePtr root = testing::staticRoot();
    // The second list is called "extras" while its record says "support", so the two possible
    // sources of the key differ. The openAfterStandard entry is needed as well: the build refuses
    // a region whose other mission types have no opening standard mission, and it goes by the
    // record's type there too.
    plist::TablePtr region = table({{"standard", list({testing::mission("standard")})},
                                    {"extras", list({testing::mission("support")})},
                                    {"openAfterStandard", table({{"support", 1}})}});
    // Index 0 of allLevels is region 1, which is why the key looked up below starts with "1-". The
    // whole region is replaced, so its boss mission goes too.
    root->at("Levels").table()->at("allLevels").list()->at(0) = region;
    // Each mission type in the tree needs a wave plan that starts from mission 1; without this one
    // the build would stop at "support" before a key could be checked.
    root->at("Waves").table()->insert_or_assign("support",
                                                list({testing::wavePlan(1, 0, {testing::wave(2)})}));
    const StaticData data = built(root);
    EXPECT_NE(data.getLevelForKey("1-support-1"), nullptr);
    EXPECT_EQ(data.getLevelForKey("1-extras-1"), nullptr);
}

TEST(StaticDataBuild, CountsOnlyTheRegionAndTypeAsked) {
    plist::TablePtr root = testing::staticRoot();
    plist::ListPtr regions = list({});
    // Twelve regions give keys that begin with "1-", "10-", "11-" and "12-". A count that matched
    // only the leading digit 1 would return 2 + 2 + 5 + 2 = 11 for region 1 where 2 is right, and
    // region 11 has a size of its own so that a mix-up shows.
    for (int r = 1; r <= 12; ++r) regions->push_back(testing::region(r == 11 ? 5 : 2, 0));
    root->at("Levels").table()->insert_or_assign("allLevels", regions);
    const StaticData data = built(root);
    EXPECT_EQ(data.getTotalNumberOfPlistLevels("standard", 1), 2);
    EXPECT_EQ(data.getTotalNumberOfPlistLevels("standard", 11), 5);
    // A shortened type name must not match "standard" as a prefix.
    EXPECT_EQ(data.getTotalNumberOfPlistLevels("standar", 1), 0);
    // Counting is allowed before a build and finds nothing.
    EXPECT_EQ(StaticData().getTotalNumberOfPlistLevels("standard", 1), 0);
}

TEST(WavePlans, AMissionTakesThePlanOfTheHighestFirstMissionNotAboveItsNumber) {
    plist::TablePtr root = testing::staticRoot();
    // The pointer is shared with the tree, so the edits below reach root. They must come before
    // built, which reads the values.
    const plist::TablePtr laterPlan = root->at("Waves").table()->at("standard").list()->at(1).table();
    laterPlan->insert_or_assign("raptorHealth", 140);
    laterPlan->insert_or_assign("triceratopsHealth", 450);
    laterPlan->insert_or_assign("rexHealth", 1600);
    const StaticData data = built(root);
    struct Case {
        const char* type;
        int number;
        int plan;  // its fromMission; 0 for none
    };
    // The tree has standard plans from missions 1 and 3. Mission 2 is below 3 and stays with plan
    // 1, mission 3 is the first on plan 3, and mission 40 is still on it because the last plan has
    // no upper end. Mission 0 lies below each plan's start and gets none.
    const Case cases[] = {{"standard", 1, 1}, {"standard", 2, 1}, {"standard", 3, 3}, {"standard", 40, 3},
                          {"boss", 7, 1},     {"standard", 0, 0}, {"driving", 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.number));
        const auto plan = data.getWavePlan(c.type, 1, c.number);
        // Zero can stand for "no plan" because the build refuses a first plan that does not start
        // from mission 1, and later ones must start higher.
        EXPECT_EQ(plan ? plan->fromMission : 0, c.plan);
    }
    // No plan starts at mission 5, so the record checked here is reached through the search for
    // the nearest start below, which is 3.
    const auto later = data.getWavePlan("standard", 1, 5);
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->poachers, 2);
    EXPECT_FLOAT_EQ(later->timeBetweenEnemies, 2.5f);
    ASSERT_EQ(later->waves.size(), 2u);
    EXPECT_EQ(later->waves[0].raptors, 2);
    EXPECT_EQ(later->waves[0].triceratops, 1);
    EXPECT_EQ(later->waves[1].rexes, 1);
    EXPECT_EQ(later->health.raptor, 140);
    EXPECT_EQ(later->health.triceratops, 450);
    EXPECT_EQ(later->health.rex, 1600);
    EXPECT_EQ(later->largestWave(), 5);
    EXPECT_EQ(later->totalDinosaurs(), 8);
}

// Region 2's standard missions have plans of their own; the boss missions of every region share
// theirs.
TEST(WavePlans, ARegionWithPlansOfItsOwnPlaysThemTheOthersShareTheCommonOnes) {
    plist::TablePtr root = testing::staticRoot();
    const plist::ListPtr standard = root->at("Waves").table()->at("standard").list();
    // The two plans go behind the common ones, at indexes 2 and 3 of the same list. Their starts 1
    // and 4 follow a common plan from 3, so the rising order of starts is required among plans for
    // the same region, not along the whole list. The first waves get 6 and 9 raptors, which tells
    // the plans apart by content.
    for (const int from : {1, 4}) {
        plist::Value plan = testing::wavePlan(from, 0, {testing::wave(from + 5)});
        plan.table()->insert_or_assign("region", 2);
        standard->push_back(plan);
    }
    const StaticData data = built(root);
    struct Case {
        const char* type;
        int region, number;
        int plan;     // its fromMission
        int planFor;  // its region, 0 for every region
    };
    // Region 2, mission 3 is the telling case: the common plan from 3 is the nearer start, yet the
    // region's own plan from 1 wins, because a region with plans of its own does not fall back on
    // the common ones. Region 3 has no missions in this tree and still gets the common plan.
    const Case cases[] = {{"standard", 1, 3, 3, 0}, {"standard", 2, 1, 1, 2}, {"standard", 2, 3, 1, 2},
                          {"standard", 2, 9, 4, 2}, {"standard", 3, 2, 1, 0}, {"boss", 2, 1, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.region) + "-" + std::to_string(c.number));
        const auto plan = data.getWavePlan(c.type, c.region, c.number);
        ASSERT_NE(plan, nullptr);
        EXPECT_EQ(plan->fromMission, c.plan);
        EXPECT_EQ(plan->region, c.planFor);
    }
    // Mission 9 falls to the plan from 4, whose first wave was given 4 + 5 = 9 raptors.
    EXPECT_EQ(data.getWavePlan("standard", 2, 9)->waves.front().raptors, 9);

    // Region 2's own plans must start from mission 1 too, and a region without plans of its own
    // needs the common ones.
    standard->at(2).table()->insert_or_assign("fromMission", 2);
    // The index in the message is the position in the whole "standard" list, so region 2's first
    // plan is reported as [2].
    EXPECT_EQ(buildError(root), "StaticData.plist, Waves/standard[2], key \"fromMission\": the first plan of a "
                                "type is for the missions from 1");
    plist::TablePtr regionOnly = testing::staticRoot();
    plist::Value plan = testing::wavePlan(1, 0, {testing::wave(1, 0, 1)});
    // With the only boss plan tied to region 2, mission 2-boss-1 is covered and 1-boss-1 is not.
    // The message therefore gives 1-boss-1 as its example.
    plan.table()->insert_or_assign("region", 2);
    regionOnly->at("Waves").table()->insert_or_assign("boss", list({plan}));
    EXPECT_EQ(buildError(regionOnly),
              "StaticData.plist, Waves, key \"boss\": no wave plan for the missions of this type (1-boss-1 is one)");
}

TEST(WavePlans, AFaultNamesThePlanAndItsKey) {
    // These helpers hand back pointers into the tree they are given, not into one fixed tree, so
    // the same damage function works on the fresh root made for each case.
    const auto standard = [](plist::Table& root) { return root.at("Waves").table()->at("standard").list(); };
    const auto laterPlan = [&](plist::Table& root) { return standard(root)->at(1).table(); };
    struct Case {
        const char* what;
        // Runs on the tree before the build. Lambdas that capture by reference use the helpers
        // above, so they must not outlive this test body.
        std::function<void(plist::Table& root)> damage;
        const char* message;
    };
    // Two limits apply to a wave: each count must lie in 0..24 and their sum in 1..24. A wave of
    // 20 and 5 has both counts in range and fails on its sum of 25, with the wave named but no
    // key. A wave of 3 and -1 has an acceptable sum of 2, so only the check on the single count
    // catches it, and that error names the key.
    const Case cases[] = {
        {"no wave section", [](plist::Table& root) { root.erase("Waves"); },
         "StaticData.plist, key \"Waves\": missing; expected a table"},
        {"a mission type without plans", [](plist::Table& root) { root.at("Waves").table()->erase("boss"); },
         "StaticData.plist, Waves, key \"boss\": no wave plan for the missions of this type (1-boss-1 is "
         "one)"},
        {"a type listing no plan", [&](plist::Table& root) { standard(root)->clear(); },
         "StaticData.plist, Waves, key \"standard\": lists no wave plan"},
        {"the first plan not from mission 1",
         [&](plist::Table& root) { standard(root)->at(0).table()->insert_or_assign("fromMission", 2); },
         "StaticData.plist, Waves/standard[0], key \"fromMission\": the first plan of a type is for the "
         "missions from 1"},
        {"plans out of order",
         [&](plist::Table& root) { laterPlan(root)->insert_or_assign("fromMission", 1); },
         "StaticData.plist, Waves/standard[1], key \"fromMission\": should be above the plan before's 1"},
        {"a wave of no dinosaurs",
         [&](plist::Table& root) { laterPlan(root)->at("waves").list()->at(0) = testing::wave(0); },
         "StaticData.plist, Waves/standard[1]/waves[0]: sends 0 dinosaurs; a wave sends 1..24"},
        {"a wave too big for the scene",
         [&](plist::Table& root) { laterPlan(root)->at("waves").list()->at(1) = testing::wave(20, 5); },
         "StaticData.plist, Waves/standard[1]/waves[1]: sends 25 dinosaurs; a wave sends 1..24"},
        {"a negative count",
         [&](plist::Table& root) { laterPlan(root)->at("waves").list()->at(0) = testing::wave(3, -1); },
         "StaticData.plist, Waves/standard[1]/waves[0], key \"triceratops\": -1 is outside 0..24"},
        {"no waves", [&](plist::Table& root) { laterPlan(root)->insert_or_assign("waves", list({})); },
         "StaticData.plist, Waves/standard[1], key \"waves\": should hold 1..12 waves, holds 0"},
        {"too many poachers", [&](plist::Table& root) { laterPlan(root)->insert_or_assign("poachers", 13); },
         "StaticData.plist, Waves/standard[1], key \"poachers\": 13 is outside 0..12"},
        {"a dinosaur with no health",
         [&](plist::Table& root) { laterPlan(root)->insert_or_assign("raptorHealth", 0); },
         "StaticData.plist, Waves/standard[1], key \"raptorHealth\": 0 is outside 1..100000"},
        {"a dinosaur health beyond the largest",
         [&](plist::Table& root) { laterPlan(root)->insert_or_assign("rexHealth", 100001); },
         "StaticData.plist, Waves/standard[1], key \"rexHealth\": 100001 is outside 1..100000"},
        {"a dinosaur health missing", [&](plist::Table& root) { laterPlan(root)->erase("triceratopsHealth"); },
         "StaticData.plist, Waves/standard[1], key \"triceratopsHealth\": missing; expected an integer"},
        {"no time between dinosaurs",
         [&](plist::Table& root) { laterPlan(root)->insert_or_assign("spawnSeconds", "0"); },
         "StaticData.plist, Waves/standard[1], key \"spawnSeconds\": should be above 0 seconds"},
        {"a count written as text",
         [&](plist::Table& root) {
             // Integer fields of a wave do not accept digits held as text, unlike spawnSeconds
             // above, which is given as text.
             laterPlan(root)->at("waves").list()->at(0).table()->insert_or_assign("raptors", "2");
         },
         "StaticData.plist, Waves/standard[1]/waves[0], key \"raptors\": expected an integer, found text "
         "\"2\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new tree for each case keeps one case's damage from causing the next one's error.
        plist::TablePtr root = testing::staticRoot();
        c.damage(*root);
        // The whole message is compared, so rewording an error or changing the path format breaks
        // these cases. An empty result means the damage was accepted.
        EXPECT_EQ(buildError(root), c.message);
    }
}

TEST(CarModelRead, ReadsFieldsAndDefaultsGoldPrice) {
    // The StaticData is a temporary that is gone after this statement, so the returned pointer has
    // to keep the record alive by itself.
    const auto car = built(testing::staticRoot()).getCarModelForKey("sedan");
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->carName, "sedan");
    EXPECT_EQ(car->price, 5000);
    EXPECT_EQ(car->goldPrice, 0);
    EXPECT_EQ(car->durability, 50);
    EXPECT_EQ(car->speed, 60);
    EXPECT_EQ(car->steering, 70);
    EXPECT_EQ(car->acceleration, 80);
}

// The mission's weather: a word of three, clear when absent; anything else is a fault of the file
// that names the record and the key.
TEST(LevelModelRead, ReadsTheWeatherAndRefusesOneTheGameDoesNotHave) {
    struct Case {
        const char* what;
        std::optional<plist::Value> value;  // none: the key is left out
        // An empty value here means the read must throw; it is separate from `value` being empty,
        // which means the key is absent and the default applies.
        std::optional<Weather> read;        // none: refused
        std::string problem;
    };
    // Matching is exact: "Rain" with a capital is refused, and an empty text is refused too and
    // does not count as absent. A number fails earlier, on its kind, so its message does not list
    // the words.
    const Case cases[] = {
        {"absent", std::nullopt, Weather::Clear, ""},
        {"clear", plist::Value("clear"), Weather::Clear, ""},
        {"rain", plist::Value("rain"), Weather::Rain, ""},
        {"mist", plist::Value("mist"), Weather::Mist, ""},
        {"an unknown word", plist::Value("storm"), std::nullopt, "\"storm\" is not one of clear, rain, mist"},
        {"a capital", plist::Value("Rain"), std::nullopt, "\"Rain\" is not one of clear, rain, mist"},
        {"empty", plist::Value(""), std::nullopt, "\"\" is not one of clear, rain, mist"},
        {"a number", plist::Value(int32_t{2}), std::nullopt, "expected text, found an integer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plist::TablePtr record = testing::mission("standard");
        if (c.value) record->insert_or_assign("weather", *c.value);
        LevelModel level;
        // The path is plain text that the reader puts into its errors. No build runs here, so the
        // test has to supply the location that the messages below are checked for.
        const RecordReader reader(record, "StaticData.plist", "Levels/allLevels[0]/standard[0]");
        if (c.read) {
            level.initWithDic(reader);
            EXPECT_EQ(level.weather, *c.read);
            continue;
        }
        try {
            level.initWithDic(reader);
            // Reached only if the bad value was read without a throw. ADD_FAILURE records the
            // failure and lets the loop go on to the remaining cases.
            ADD_FAILURE() << "read";
        } catch (const DataLoadError& error) {
            const std::string message = error.what();
            // The place and the problem are searched for separately, so the wording between them
            // is free to change, unlike in the tests that compare whole messages.
            EXPECT_NE(message.find("StaticData.plist, Levels/allLevels[0]/standard[0], key \"weather\""),
                      std::string::npos)
                << message;
            EXPECT_NE(message.find(c.problem), std::string::npos) << message;
        }
    }
}

TEST(LevelModelRead, AppliesDefaultsAndThePresenceFlag) {
    plist::TablePtr bare = testing::mission("standard");
    plist::TablePtr full = testing::mission("standard");
    full->insert_or_assign("isCarLevel", false);  // only presence counts
    full->insert_or_assign("wind", 4);
    full->insert_or_assign("distance", 7);
    full->insert_or_assign("criminalHp", 30);
    // This count is given as text where the fields above are integers, and it must still arrive as
    // the number 12.
    full->insert_or_assign("zombiesToKill", "12");
    LevelModel defaults;
    defaults.initWithDic(RecordReader(bare, "StaticData.plist", "m"));
    LevelModel given;
    given.initWithDic(RecordReader(full, "StaticData.plist", "m"));

    EXPECT_FALSE(defaults.isCarLevel);
    EXPECT_EQ(defaults.windNumber, 1);
    EXPECT_EQ(defaults.distance, 1);
    EXPECT_EQ(defaults.criminalHp, 10);
    EXPECT_EQ(defaults.zombiesToKill, 20);
    EXPECT_TRUE(given.isCarLevel);
    EXPECT_EQ(given.windNumber, 4);
    EXPECT_EQ(given.distance, 7);
    EXPECT_EQ(given.criminalHp, 30);
    EXPECT_EQ(given.zombiesToKill, 12);

    // A record read by itself keeps the mission type it holds as its levelKey. Keys such as
    // "1-standard-1" need the region and the position in the list, which a single record does not
    // have.
    EXPECT_EQ(defaults.levelKey, "standard");
    EXPECT_EQ(defaults.levelMoneyReward, 500);
    EXPECT_EQ(defaults.energyRequired, 2);
    EXPECT_TRUE(defaults.isNightMission);
    EXPECT_FLOAT_EQ(defaults.myStats.stability, 30.5f);
    EXPECT_EQ(defaults.myStats.zoomValue, 2);
    EXPECT_EQ(defaults.myStats.clipSize, 4);
    EXPECT_FLOAT_EQ(defaults.myStats.fireRate, 0.0f);
}

TEST(UpgradeStepRead, AddsStatsTruncatesWholeOnesAndSkipsUnknownNames) {
    // The capture has to exist before the read, since the warning checked at the end is logged
    // during initWithHashTable.
    log::LogCapture captured;
    GenericUpgradeModel step;
    step.initWithHashTable(RecordReader(
        table({{"name", "Long Mag"},
               {"uniqueName", "cu1"},
               {"price", "250.5"},
               {"stats", table({{"clip", "2.9"}, {"zoom", "-1.5"}, {"damage", "7.25"}, {"speed", "3"}})}}),
        "StaticData.plist", "step"));
    // Whole-number stats are cut toward zero, not rounded: "2.9" gives 2 and "-1.5" gives -1,
    // where rounding down would give -2. Damage keeps its fraction.
    EXPECT_EQ(step.upgradModelStats.clipSize, 2);
    EXPECT_EQ(step.upgradModelStats.zoomValue, -1);
    EXPECT_FLOAT_EQ(step.upgradModelStats.damage, 7.25f);
    EXPECT_FLOAT_EQ(step.price, 250.5f);
    // The table above has no gold price, and leaving it out means 0.
    EXPECT_EQ(step.goldPrice, 0);
    // An unknown stat name is logged and skipped, so the rest of the step still loads; a known
    // stat whose value is no number stops the build instead. The text is matched letter for
    // letter, its spelling included, and ends with the stat and the step's name.
    EXPECT_TRUE(captured.contains("An erronneous value in one of the stats has been found : speed Long Mag"));
}

TEST(WeaponModelRead, CountsAndFindsStepsByCodeAndNumber) {
    log::LogCapture captured;
    const auto rifle = built(testing::staticRoot()).getWeaponModelForKey("M24");
    ASSERT_NE(rifle, nullptr);
    EXPECT_FLOAT_EQ(rifle->modelWeaponStats.damage, 100.0f);
    EXPECT_FLOAT_EQ(rifle->modelWeaponStats.reloadTime, 2.5f);
    EXPECT_EQ(rifle->modelWeaponStats.zoomValue, 4);
    EXPECT_FLOAT_EQ(rifle->modelWeaponStats.silencerValue, 0.0f);
    EXPECT_EQ(rifle->goldPrice, 0);

    EXPECT_EQ(rifle->howManyUpgradesOfThisType(UpgradeType::Muzzle), 3);
    EXPECT_EQ(rifle->howManyUpgradesOfThisType(UpgradeType::Scope), 1);
    EXPECT_EQ(rifle->howManyUpgradesOfThisType(UpgradeType::Clip), 0);
    // Level 0 is valid although no step has that number. The valid range runs from 0 up to and
    // including the count, so with three muzzle steps 3 passes and 4 does not.
    EXPECT_TRUE(rifle->isUpgradeValid(UpgradeType::Muzzle, 0));
    EXPECT_TRUE(rifle->isUpgradeValid(UpgradeType::Muzzle, 3));
    EXPECT_FALSE(rifle->isUpgradeValid(UpgradeType::Muzzle, 4));

    ASSERT_NE(rifle->getUpgradeModelForKey(UpgradeType::Muzzle, 2), nullptr);
    EXPECT_FLOAT_EQ(rifle->getUpgradeModelForKey(UpgradeType::Muzzle, 2)->upgradModelStats.damage, 20.0f);
    // A step past the end gives null and also writes a log line that joins the upgrade type and
    // the number, as the next check shows.
    EXPECT_EQ(rifle->getUpgradeModelForKey(UpgradeType::Muzzle, 4), nullptr);
    EXPECT_TRUE(captured.contains("A Generic Model for an upgrade was not found  Muzzle4"));
}

TEST(WeaponModelRead, CountsOnlyStepsThatCanBeLookedUpInOrder) {
    // The fixture rifle has muzzle steps bu1..bu3; each case puts these names in its stock list.
    struct Case {
        // Unique names of the steps placed in the stock list; the other two fields are the counts
        // expected for the whole rifle afterwards.
        std::vector<std::string> stockNames;
        int muzzle;
        int body;
    };
    // A step counts when its name is exactly a code followed by its number, and counting runs from
    // 1 until a number is missing. "su1" and "su2" give 2 body steps, while "su1" and "su3" give
    // 1. "subu1" has "bu1" inside it but adds nothing to the muzzle count, which stays at the
    // fixture's 3.
    const Case cases[] = {
        {{"subu1", "bux", "bu"}, 3, 0},  // containing a code, or a code without a number, is no step
        {{"su1", "su2"}, 3, 2},         {{"su0"}, 3, 0},  // there is no step 0 to buy
        {{"su01", "su12"}, 3, 0},                         // neither is step 1
        {{"su1", "su3"}, 3, 1},                           // su3 cannot be reached without su2
    };
    for (const Case& c : cases) {
        plist::TablePtr root = testing::staticRoot();
        plist::TablePtr upgrades =
            root->at("Weapons").table()->at("allWeapons").list()->at(0).table()->at("Upgrades").table();
        plist::ListPtr stock = plist::makeList();
        for (const std::string& name : c.stockNames) stock->push_back(testing::step(name, "damage", "1"));
        // Replaces the stock list as a whole, so the body count depends on this case's names
        // alone.
        upgrades->insert_or_assign("StockUpgrade", stock);
        const auto rifle = built(root).getWeaponModelForKey("M24");
        // The leading :: selects GoogleTest's namespace, because plain testing inside rg finds
        // rg::testing, where the fixtures live.
        const std::string names = ::testing::PrintToString(c.stockNames);
        EXPECT_EQ(rifle->howManyUpgradesOfThisType(UpgradeType::Muzzle), c.muzzle) << names;
        EXPECT_EQ(rifle->howManyUpgradesOfThisType(UpgradeType::Body), c.body) << names;
        // Ties the count to the lookup: each step number up to the count must be found, or a
        // caller walking from 1 to the count would meet a null.
        for (int step = 1; step <= c.body; ++step) {
            EXPECT_NE(rifle->getUpgradeModelForKey(UpgradeType::Body, step), nullptr)
                << names << " step " << step;
        }
    }
}

// Each case damages a copy of the good tree and names what the error must say.
TEST(StaticDataFaults, NameFileRecordAndKey) {
    using Damage = std::function<void(plist::Table & root)>;
    // Returns the table inside the given tree, so an edit through it damages that case's own root.
    const auto firstRifle = [](plist::Table& root) {
        return root.at("Weapons").table()->at("allWeapons").list()->at(0).table();
    };
    struct Case {
        const char* what;
        Damage damage;
        const char* message;
    };
    // The messages locate a record by its list index, counted from 0, and then by its key in
    // quotes, as in Cars/allCars[1] "taxi". A missing section has no record to name and gives just
    // the file and the key.
    const Case cases[] = {
        {"vehicle without a price",
         [](plist::Table& root) {
             root.at("Cars").table()->at("allCars").list()->at(1).table()->erase("price");
         },
         "StaticData.plist, Cars/allCars[1] \"taxi\", key \"price\": missing; expected an integer"},
        {"rifle reload time as an integer",
         [&](plist::Table& root) { firstRifle(root)->insert_or_assign("reloadTime", 2); },
         "StaticData.plist, Weapons/allWeapons[0] \"M24\", key \"reloadTime\": expected a decimal number as "
         "text, "
         "found an integer"},
        {"rifle without one of the eight upgrade lists",
         [&](plist::Table& root) { firstRifle(root)->at("Upgrades").table()->erase("PistolGrip"); },
         "StaticData.plist, Weapons/allWeapons[0] \"M24\"/Upgrades, key \"PistolGrip\": missing; expected a "
         "list"},
        {"two steps with one unique name",
         [&](plist::Table& root) {
             // The extra "bu2" goes into AmmoUpgrade, yet the error points at BarrelUpgrade[1].
             // The ammo list is read before the barrel list, so the fixture's own step is the one
             // met second. Unique names must differ across all the lists of a rifle, not just
             // within one.
             firstRifle(root)
                 ->at("Upgrades")
                 .table()
                 ->insert_or_assign("AmmoUpgrade", list({testing::step("bu2", "damage", "1")}));
         },
         "StaticData.plist, Weapons/allWeapons[0] \"M24\"/Upgrades/BarrelUpgrade[1] \"bu2\", key "
         "\"uniqueName\": a "
         "second upgrade step named \"bu2\" in this rifle"},
        {"step stat that is no number",
         [&](plist::Table& root) {
             firstRifle(root)
                 ->at("Upgrades")
                 .table()
                 ->insert_or_assign("ClipUpgrade", list({testing::step("cu1", "clip", "lots")}));
         },
         "StaticData.plist, Weapons/allWeapons[0] \"M24\"/Upgrades/ClipUpgrade[0] \"cu1\"/stats, key "
         "\"clip\": "
         "expected a decimal number as text, found text \"lots\""},
        {"two vehicles with one key",
         [](plist::Table& root) {
             // The tree already holds two cars, so the duplicate sits at index 2, and the error
             // names the later record rather than the one already stored.
             root.at("Cars").table()->at("allCars").list()->push_back(testing::car("sedan"));
         },
         "StaticData.plist, Cars/allCars[2] \"sedan\", key \"carKey\": a second record with the key "
         "\"sedan\""},
        {"two mission lists of one type in a region",
         [](plist::Table& root) {
             // Numbering starts from 1 again in the new list, so its only record also becomes
             // "2-boss-1". Two lists of one type in a region therefore collide at their first
             // mission.
             root.at("Levels")
                 .table()
                 ->at("allLevels")
                 .list()
                 ->at(1)
                 .table()
                 ->insert_or_assign("moreBosses", list({testing::mission("boss")}));
         },
         "StaticData.plist, Levels/allLevels[1]/moreBosses[0] \"2-boss-1\", key \"levelKey\": a second "
         "record with "
         "the key \"2-boss-1\""},
        {"mission without isNightMission",
         [](plist::Table& root) { testing::missionRecord(root, 0, "standard", 2).erase("isNightMission"); },
         "StaticData.plist, Levels/allLevels[0]/standard[2] \"1-standard-3\", key \"isNightMission\": "
         "missing; "
         "expected a boolean"},
        {"no vehicle section", [](plist::Table& root) { root.erase("Cars"); },
         "StaticData.plist, key \"Cars\": missing; expected a table"},
        {"player section of the wrong kind",
         [](plist::Table& root) { root.insert_or_assign("Player", "none"); },
         "StaticData.plist, key \"Player\": expected a table, found text \"none\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plist::TablePtr root = testing::staticRoot();
        c.damage(*root);
        EXPECT_EQ(buildError(root), c.message);
    }
    // The undamaged tree must build without an error; otherwise a fault in the fixture could be
    // behind the failures above.
    EXPECT_EQ(buildError(testing::staticRoot()), "");
}

// The fixture's regions have 3 standard missions and a boss mission, which standard mission 1 opens.
TEST(StaticDataOpenings, EachOtherTypeOpensAtAStandardMissionOfItsRegion) {
    plist::TablePtr root = testing::staticRoot();
    // The helper counts regions from 0, so index 1 is the region that the lookups below call 2.
    testing::missionRegion(*root, 1).insert_or_assign("openAfterStandard", table({{"boss", 3}}));
    const StaticData data = built(root);
    EXPECT_EQ(data.getOpeningStandardMission("boss", 1), 1);
    EXPECT_EQ(data.getOpeningStandardMission("boss", 2), 3);
    // Zero is the answer both for the standard missions, which no mission opens, and for a region
    // that does not exist. It cannot be mistaken for a real opening, since the build accepts only
    // numbers from 1.
    EXPECT_EQ(data.getOpeningStandardMission("standard", 1), 0);
    EXPECT_EQ(data.getOpeningStandardMission("boss", 3), 0);

    struct Case {
        const char* what;
        // An empty table and no table are different inputs here, but both must give the same
        // message about the missing "boss" entry.
        std::optional<plist::Value> openings;  // region 1's table, or none
        const char* message;
    };
    const std::string where = "StaticData.plist, Levels/allLevels[0]/openAfterStandard, key ";
    // The upper limit is the region's own number of standard missions, 3 in this tree, so 4 names
    // a mission that could never be won. The table must match the region exactly: an entry for
    // each other type present, none for a type it lacks, and none for "standard".
    const Case cases[] = {
        {"standard mission 0", table({{"boss", 0}}), "\"boss\": 0 is outside 1..3"},
        {"past the region's last standard mission", table({{"boss", 4}}), "\"boss\": 4 is outside 1..3"},
        {"a number as text", table({{"boss", "2"}}), "\"boss\": expected an integer, found text \"2\""},
        {"a type left out", table({}),
         "\"boss\": missing; each other mission type of the region needs the standard mission whose win "
         "opens it"},
        {"no openings at all", std::nullopt,
         "\"boss\": missing; each other mission type of the region needs the standard mission whose win "
         "opens it"},
        {"a type the region lacks", table({{"boss", 1}, {"driving", 2}}),
         "\"driving\": the region has no missions of this type"},
        {"the standard missions", table({{"boss", 1}, {"standard", 2}}),
         "\"standard\": the standard missions are not opened by a standard mission"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plist::TablePtr damaged = testing::staticRoot();
        if (c.openings) {
            testing::missionRegion(*damaged, 0).insert_or_assign("openAfterStandard", *c.openings);
        } else {
            testing::missionRegion(*damaged, 0).erase("openAfterStandard");
        }
        EXPECT_EQ(buildError(damaged), where + c.message);
    }
}

TEST(StaticDataFaults, StopAtTheFaultySectionLeavingLaterOnesUnbuilt) {
    plist::TablePtr root = testing::staticRoot();
    // Damages the rifle section, which is built after the cars and before the missions, so the
    // checks below can see both sides of the stop.
    root->at("Weapons").table()->at("allWeapons").list()->at(0).table()->erase("damage");
    StaticData data;
    // Made outside the macro, so that only a throw from buildAll satisfies the check.
    const RecordReader reader = readerOf(root);
    EXPECT_THROW(data.buildAll(reader), DataLoadError);
    // A failed build is not rolled back: both cars stay in the object while the later tables are
    // empty and the player record is null. Code that catches the error must not take a filled car
    // table as a sign of a complete build.
    EXPECT_EQ(data.carsTable().size(), 2u);
    EXPECT_TRUE(data.weaponTable().empty());
    EXPECT_TRUE(data.levelTable().empty());
    EXPECT_EQ(data.getPlayerModel(), nullptr);
}

}  // namespace
}  // namespace rg
