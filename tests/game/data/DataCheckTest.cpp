// The data check: the shipped data loads with the game's own builders, and a fault is reported.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "../../engine/core/TempFolder.h"
#include "DataFixtures.h"
#include "engine/plist/PlistWriter.h"
#include "game/data/DataCheck.h"
#include "tests/engine/plist/PlistTrees.h"

namespace rg {
namespace {

using testing::TempFolder;

// Outcome of one run of the check: its exit code and the text it wrote to each stream. The tests
// look for summaries and warnings in out and for faults in err.
struct CheckRun {
    int code;
    std::string out;
    std::string err;
};

CheckRun check(const std::filesystem::path& dataDir) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = runDataCheck(dataDir, out, err);
    return {code, out.str(), err.str()};
}

// Passing takes more than exit code 0: a warning leaves the code at 0, as the next test shows, so
// the output is searched for the word as well.
TEST(DataCheck, TheShippedDataPasses) {
    const auto content = std::filesystem::path(RAILGUARD_SOURCE_DIR) / "content";
    if (!std::filesystem::exists(content / "StaticData.plist")) GTEST_SKIP() << "no shipped data";
    const CheckRun run = check(content);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find("Rifles: 7"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Vehicles: 7"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("warning"), std::string::npos) << run.out;
}

TEST(DataCheck, WarnsOfARifleWithNoPriceInEitherCurrency) {
    TempFolder folder;
    TempFolder::write(folder / "GameStateData.plist", plist::testing::writtenText(*testing::gameStateRoot()));
    plist::TablePtr staticRoot = testing::staticRoot();
    // This is a reference into the shared tree, so the changes below are part of what is written
    // out afterwards. The fixture's rifle has a price of 1000 and no gold price; the second
    // assignment therefore adds a key.
    plist::Table& rifle = *staticRoot->at("Weapons").table()->at("allWeapons").list()->at(0).table();
    rifle.insert_or_assign("price", 0);
    rifle.insert_or_assign("priceGold", 0);
    TempFolder::write(folder / "StaticData.plist", plist::testing::writtenText(*staticRoot));
    const CheckRun run = check(folder.path());
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find("warning: M24 has no price in money or gold: the arsenal does not sell it"),
              std::string::npos)
        << run.out;
}

// One folder goes through three states: sound data, a record without a key, and a file that cannot
// be read. Each stage rewrites only StaticData.plist, so the change in the result comes from that
// file.
TEST(DataCheck, SummarisesOrNamesTheFault) {
    TempFolder folder;
    TempFolder::write(folder / "GameStateData.plist", plist::testing::writtenText(*testing::gameStateRoot()));
    plist::TablePtr staticRoot = testing::staticRoot();
    TempFolder::write(folder / "StaticData.plist", plist::testing::writtenText(*staticRoot));

    const CheckRun good = check(folder.path());
    EXPECT_EQ(good.code, 0) << good.err;
    // Muzzle 3 counts the fixture's steps bu1 to bu3 under "BarrelUpgrade", and Scope 1 its single
    // step sc1; the empty lists are reported as 0.
    EXPECT_NE(good.out.find("M24 \"M24 rifle\": upgrade steps Muzzle 3 Ammo 0 Body 0 Grip 0 Scope 1 Clip 0"),
              std::string::npos)
        << good.out;
    EXPECT_NE(good.out.find("region 2: boss 1 standard 3\n    boss opens when standard mission 1 is won"),
              std::string::npos)
        << good.out;
    // The sizes are sums over the kinds of dinosaur. The plan from mission 3 has 2 raptors and 1
    // triceratops, which gives 3, then 4 raptors and 1 rex, which gives 5 with the rex named
    // apart.
    EXPECT_NE(good.out.find("standard from 3: 2 poachers, waves of 3 5 (1 rex), one dinosaur every 2.5 s"),
              std::string::npos)
        << good.out;

    // The tree is still the one written above, so this takes a single key from otherwise sound
    // data. The message counts records from 0 and adds the record's own key, here "sedan".
    staticRoot->at("Cars").table()->at("allCars").list()->at(0).table()->erase("speed");
    TempFolder::write(folder / "StaticData.plist", plist::testing::writtenText(*staticRoot));
    const CheckRun missingKey = check(folder.path());
    EXPECT_EQ(missingKey.code, 1);
    EXPECT_NE(missingKey.err.find("StaticData.plist, Cars/allCars[0] \"sedan\", key \"speed\": missing"),
              std::string::npos)
        << missingKey.err;

    // Well-formed XML, but the dict has a key without a value. The fault has to come from reading
    // the property list, so the message gives a line of the file and no record.
    TempFolder::write(folder / "StaticData.plist",
                      "<plist version=\"1.0\"><dict><key>a</key></dict></plist>");
    const CheckRun broken = check(folder.path());
    EXPECT_EQ(broken.code, 1);
    EXPECT_NE(broken.err.find("StaticData.plist: not a readable property list: line 1"), std::string::npos)
        << broken.err;
}

// Amounts the game cannot pay or charge: a reward that wraps the balance or takes money away, a
// price below nothing, a mission that gives energy back when started.
TEST(DataCheck, RefusesRewardsPricesAndEnergyOutsideTheirRangesNamingTheRecordAndKey) {
    const auto missionOf = [](plist::Table& root) -> plist::Table& {
        return testing::missionRecord(root, 0, "standard", 0);
    };
    const auto firstOf = [](plist::Table& root, const char* section, const char* list) -> plist::Table& {
        return *root.at(section).table()->at(list).list()->at(0).table();
    };
    // The message is searched in two parts, the place and the range. For the missions and the
    // rifle only the key is compared, for the vehicle the record's path too.
    struct Case {
        const char* what;
        std::function<void(plist::Table&)> spoil;
        std::string named;  // record and key, as the message gives them
        std::string range;
    };
    // Several rows sit just past a limit: -1 below 0, 11 above 10, and 10000000 above 9999999.
    // Rewards are stored as text and energy and prices as integers, so the ranges are tested for
    // both forms.
    const Case cases[] = {
        {"a negative money reward",
         [&](plist::Table& r) { missionOf(r).insert_or_assign("levelMoneyReward", "-999999"); },
         "key \"levelMoneyReward\"", "-999999 is outside 0..9999999"},
        {"a reward at the 32-bit limit",
         [&](plist::Table& r) { missionOf(r).insert_or_assign("levelMoneyReward", "2147483647"); },
         "key \"levelMoneyReward\"", "2147483647 is outside 0..9999999"},
        {"a negative XP reward",
         [&](plist::Table& r) { missionOf(r).insert_or_assign("levelXpReward", "-1"); },
         "key \"levelXpReward\"", "-1 is outside 0..9999999"},
        {"a negative energy cost", [&](plist::Table& r) { missionOf(r).insert_or_assign("energy", -5); },
         "key \"energy\"", "-5 is outside 0..10"},
        {"an energy cost above the most a player holds",
         [&](plist::Table& r) { missionOf(r).insert_or_assign("energy", 11); }, "key \"energy\"",
         "11 is outside 0..10"},
        {"a negative vehicle price",
         [&](plist::Table& r) { firstOf(r, "Cars", "allCars").insert_or_assign("price", -1); },
         "Cars/allCars[0] \"sedan\", key \"price\"", "-1 is outside 0..9999999"},
        {"a rifle's gold price beyond the largest",
         [&](plist::Table& r) {
             firstOf(r, "Weapons", "allWeapons").insert_or_assign("priceGold", 10'000'000);
         },
         "key \"priceGold\"", "10000000 is outside 0..9999999"},
    };
    // Each case builds its own tree and folder; otherwise an earlier fault would still be there
    // and could be the one reported.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        TempFolder::write(folder / "GameStateData.plist",
                          plist::testing::writtenText(*testing::gameStateRoot()));
        plist::TablePtr staticRoot = testing::staticRoot();
        c.spoil(*staticRoot);
        TempFolder::write(folder / "StaticData.plist", plist::testing::writtenText(*staticRoot));
        const CheckRun run = check(folder.path());
        EXPECT_EQ(run.code, 1) << run.out;
        EXPECT_NE(run.err.find("StaticData.plist, "), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.range), std::string::npos) << run.err;
    }
}

// The static data is sound here, so the fault can only come from the saved-state template, and the
// message must name that file.
TEST(DataCheck, ChecksTheTemplateToo) {
    TempFolder folder;
    TempFolder::write(folder / "StaticData.plist", plist::testing::writtenText(*testing::staticRoot()));
    plist::TablePtr state = testing::gameStateRoot();
    state->erase("levelStatus");
    TempFolder::write(folder / "GameStateData.plist", plist::testing::writtenText(*state));
    const CheckRun run = check(folder.path());
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("GameStateData.plist, key \"levelStatus\": missing; expected a list"),
              std::string::npos)
        << run.err;
}

}  // namespace
}  // namespace rg
