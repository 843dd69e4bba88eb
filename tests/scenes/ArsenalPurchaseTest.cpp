// Buying the second rifle and an upgrade for it, played as an input script of taps on object paths
// as a tester would script it; the save on disk then holds both, and the rifle in use has them.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/plist/PlistReader.h"
#include "engine/ui/InputScriptPlayer.h"
#include "game/control/GlobalGameController.h"
#include "tests/scenes/BootFixture.h"

namespace rg {
namespace {

constexpr double kStepSeconds = 1.0;  // a tap, and what it sets going

std::string readFile(const std::filesystem::path& file) {
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

class ArsenalPurchase : public BootFixture {
  protected:
    // A new game that starts with this much money.
    void startWithMoney(int money) {
        const std::filesystem::path file = useContentCopy() / "GameStateData.plist";
        std::string xml = readFile(file);
        const std::size_t at = xml.find("<integer>", xml.find("<key>money</key>"));
        ASSERT_NE(at, std::string::npos);
        const std::size_t from = at + std::string("<integer>").size();
        xml.replace(from, xml.find('<', from) - from, std::to_string(money));
        std::ofstream(file, std::ios::trunc) << xml;
    }
    // Plays `taps` (below "MainMenu/Canvas/") a second apart as an input script.
    void play(const std::vector<std::string>& taps) {
        const double start = run().realTime() + 0.5;
        std::string script;
        for (std::size_t i = 0; i < taps.size(); ++i)
            script +=
                fmt::format("{:.3f} tap \"MainMenu/Canvas/{}\"\n", start + kStepSeconds * double(i), taps[i]);
        auto player = InputScriptPlayer::fromText(script, "purchase.script");
        player->attach(run().engine());
        advance(0.5 + kStepSeconds * double(taps.size()));
        ASSERT_TRUE(player->finished());
        EXPECT_TRUE(player->errors().empty()) << player->errors().front();
    }
    plist::TablePtr saved() {
        std::string error;
        plist::TablePtr root = plist::parseDocument(readFile(saveDir_ / "GameStateData.plist"), error);
        EXPECT_TRUE(root) << error;
        return root;
    }
};

TEST_F(ArsenalPurchase, AScriptBuysTheSecondRifleEquipsItAndBuysItsFirstMuzzleBrake) {
    startWithMoney(7000);
    reachTheMainMenu();
    const std::vector<std::string> taps = {
        "Main Menu/Actions/Play",
        "Status Menu/Actions/Arsenal",
        "Status Menu - Arsenal/Body/Rifle List/Weapons/SV-98 Tactical Button",
        "Status Menu - Arsenal/Actions/Buy With Money",
        "Confirm Pop-up/Panel/Yes",
        "Status Menu - Arsenal/Actions/Equip",
        "Status Menu - Arsenal/Actions/Upgrades",
        "Status Menu - Upgrades/Actions/Buy",
        "Confirm Pop-up/Panel/Yes",
    };
    play(taps);

    const plist::TablePtr state = saved();
    ASSERT_TRUE(state);
    EXPECT_TRUE(state->at("isBought").table()->contains("SV-98 Tactical"));
    EXPECT_EQ(*state->at("equippedGun").text(), "SV-98 Tactical");
    EXPECT_EQ(*state->at("upgradedWeapons").table()->at("SV-98 Tactical").table()->at("bu").text(), "1");
    EXPECT_EQ(*state->at("money").integer(), 7000 - 6000 - 500);
    // What a mission will read: the rifle in use, with its muzzle brake.
    const WeaponStats& stats = GlobalGameController::Instance().equippedWeaponState->currentWeaponStats;
    EXPECT_EQ(stats.damage, 170.0f + 10.0f);
    EXPECT_EQ(stats.range, 1000.0f + 70.0f);
}

// Too little money: the question names the rifle and its price, and yes then says what is
// missing and how to earn it, and buys nothing; OK leaves the arsenal as it was.
TEST_F(ArsenalPurchase, BuyingWithTooLittleMoneySaysHowMuchIsMissingAndHowToEarnIt) {
    startWithMoney(3700);
    reachTheMainMenu();
    play({"Main Menu/Actions/Play", "Status Menu/Actions/Arsenal",
          "Status Menu - Arsenal/Body/Rifle List/Weapons/SV-98 Tactical Button",
          "Status Menu - Arsenal/Actions/Buy With Money"});
    EXPECT_EQ(textAt("MainMenu/Canvas/Confirm Pop-up/Panel/Title"), "Are you sure?");
    EXPECT_EQ(textAt("MainMenu/Canvas/Confirm Pop-up/Panel/Message"),
              "Buy the SV-98 Tactical for 6,000 money?");

    play({"Confirm Pop-up/Panel/Yes"});
    EXPECT_FALSE(object("MainMenu/Canvas/Confirm Pop-up").activeSelf());
    ASSERT_TRUE(object("MainMenu/Canvas/Info Pop-up").activeSelf());
    EXPECT_EQ(textAt("MainMenu/Canvas/Info Pop-up/Panel/Title"), "NOT ENOUGH MONEY");
    EXPECT_EQ(textAt("MainMenu/Canvas/Info Pop-up/Panel/Message"),
              "The SV-98 Tactical costs 6,000 money: you need 2,300 more money. Win missions to earn money, "
              "or watch a video for 100 money.");

    play({"Info Pop-up/Panel/OK"});
    EXPECT_FALSE(object("MainMenu/Canvas/Info Pop-up").activeSelf());
    const plist::TablePtr state = saved();
    ASSERT_TRUE(state);
    EXPECT_FALSE(state->at("isBought").table()->contains("SV-98 Tactical"));
    EXPECT_EQ(*state->at("money").integer(), 3700);
}

}  // namespace
}  // namespace rg
