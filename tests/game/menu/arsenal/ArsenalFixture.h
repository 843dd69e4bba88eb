// ArsenalFixture: the game started on the shipped data, or on a copy of it with some prices or
// balances changed, then the real main menu, so the arsenal, upgrades and status windows are
// driven as the player drives them: through their controls and the confirmation pop-up.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/SimulatedAudioBackend.h"
#include "engine/plist/PlistReader.h"
#include "engine/plist/PlistWriter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TapObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "game/menu/arsenal/ArsenalScrollPanel.h"
#include "game/menu/arsenal/Arsenalmenu.h"
#include "game/menu/arsenal/UpgradeShowcase.h"
#include "game/menu/arsenal/UpgradesMenuButtonsPanelUI.h"
#include "game/menu/shell/MainMenuUINavigator.h"
#include "game/menu/shell/ScrollRectSnap_CS.h"
#include "scenes/MainMenu.h"
#include "tests/game/control/StartedGame.h"

namespace rg::testing {

class ArsenalFixture : public StartedGame {
  protected:
    static constexpr const char* kArsenal = "MainMenu/Canvas/Status Menu - Arsenal";
    static constexpr const char* kUpgrades = "MainMenu/Canvas/Status Menu - Upgrades";

    void SetUp() override {
        StartedGame::SetUp();
        // The shipped data as the build leaves it (sounds included), in a folder of the test's own
        // so its files can be changed; the sounds are shared, not copied.
        const std::filesystem::path shipped = std::filesystem::path(RAILGUARD_BINARY_DIR) / "content";
        std::filesystem::create_directories(content);
        for (const char* file : {"StaticData.plist", "GameStateData.plist"})
            std::filesystem::copy_file(shipped / file, content / file);
        std::filesystem::create_directory_symlink(shipped / "Resources", content / "Resources");
        data = content.string();
        std::string error;
        EXPECT_TRUE(Folders::configure(runner->engine(), data, saves, error)) << error;
        audio::useBackend(std::make_unique<SimulatedAudioBackend>());
    }

    // --- The shipped data, changed before the game starts
    // The rifle's money and gold prices.
    void setRiflePrices(std::string_view key, int32_t money, int32_t gold) {
        editPlist("StaticData.plist", [&](plist::Table& root) {
            for (plist::Value& rifle : *root.at("Weapons").table()->at("allWeapons").list()) {
                plist::Table& fields = *rifle.table();
                if (*fields.at("gunKey").text() != key) continue;
                fields.insert_or_assign("price", money);
                fields.insert_or_assign("priceGold", gold);
            }
        });
    }
    // The balances a new game starts with.
    void setStartingBalances(int32_t money, int32_t gold) {
        editPlist("GameStateData.plist", [&](plist::Table& root) {
            root.insert_or_assign("money", money);
            root.insert_or_assign("gold", gold);
        });
    }

    // --- The menu
    // The start-up scene until the data is in, then the main menu; `beforeMenu` runs between.
    MainMenuUINavigator& openMenu(const std::function<void()>& beforeMenu = {}) {
        installUi(runner->engine());
        runner->registerScene(kMainMenuSceneName, 1, buildMainMenu);
        loaded();
        if (beforeMenu) beforeMenu();
        runner->loadScene(kMainMenuSceneName);
        runner->step();
        return nav();
    }
    // From the main menu through the status window to the arsenal, settled.
    void openArsenal() {
        nav().playButtonPressed();
        nav().arsenalButtonPressed();
        runner->advanceSeconds(1.0);
    }
    void openUpgrades() {
        nav().playButtonPressed();
        runner->step();
        nav().weaponUpgradesButtonPressed();
        runner->advanceSeconds(1.0);
    }

    MainMenuUINavigator& nav() { return *MainMenuUINavigator::Instance(); }
    GlobalGameController& game() { return GlobalGameController::Instance(); }
    GameObject& object(const std::string& path) {
        GameObject* found = findObjectByPath(path);
        if (!found) throw std::runtime_error("no object " + path);
        return *found;
    }
    template <class T>
    T& get(const std::string& path) {
        T* component = object(path).getComponent<T>();
        if (!component) throw std::runtime_error("no such component on " + path);
        return *component;
    }
    bool shown(const std::string& path) { return object(path).activeInHierarchy(); }
    std::string textOf(const std::string& path) { return get<Text>(path).text(); }
    float fillOf(const std::string& path) { return get<Image>(path).fillAmount(); }

    ArsenalScrollPanel& rifleList() {
        return get<ArsenalScrollPanel>(std::string(kArsenal) + "/Body/Rifle List");
    }
    Arsenalmenu& arsenalControls() { return get<Arsenalmenu>(std::string(kArsenal) + "/Actions"); }
    UpgradesMenuButtonsPanelUI& upgradeButtons() {
        return get<UpgradesMenuButtonsPanelUI>(std::string(kUpgrades) + "/Buttons panel");
    }
    // Presses the button at `path` as a tap would, and runs a frame.
    void press(const std::string& path) {
        get<Button>(path).press();
        runner->step();
    }
    // Answers the confirmation pop-up.
    void confirm(bool yes) {
        ASSERT_TRUE(nav().confirmWindow->activeInHierarchy()) << "nothing was asked";
        (yes ? nav().yesButton : nav().noButton)->press();
        runner->step();
    }
    // Centres the list on rifle `index` and lets the selection follow, and the glide to the rifle
    // it clicks end.
    void centreRifle(int index) {
        rifleList().scrollRectRef->panel->setAnchoredPosition(
            {-rectTransformOf(rifleList().scrollRectRef->bttn[static_cast<std::size_t>(index)]->gameObject())
                  ->anchoredPosition()
                  .x,
             0.0f});
        runner->advanceSeconds(0.6);
    }

    // The saved state on disk: whether the rifle is bought, its stored upgrade level of a code.
    bool boughtOnDisk(const std::string& key) {
        const plist::TablePtr root = liveOnDisk();
        return root && root->at("isBought").table()->contains(key);
    }
    std::string savedLevel(const std::string& key, const std::string& code) {
        const plist::TablePtr root = liveOnDisk();
        const plist::TablePtr rifles = root ? root->at("upgradedWeapons").table() : nullptr;
        if (!rifles || !rifles->contains(key)) return "";
        const plist::TablePtr levels = rifles->at(key).table();
        return levels->contains(code) ? *levels->at(code).text() : "";
    }

    std::filesystem::path content = folder / "content";

  private:
    void editPlist(const char* file, const std::function<void(plist::Table&)>& change) {
        std::stringstream text;
        text << std::ifstream(content / file).rdbuf();
        std::string error;
        plist::TablePtr root = plist::parseDocument(text.str(), error);
        ASSERT_TRUE(root) << error;
        change(*root);
        std::filesystem::remove(content / file);
        ASSERT_TRUE(plist::writeFile(content / file, *root, error)) << error;
    }
};

}  // namespace rg::testing
