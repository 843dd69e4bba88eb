// GlobalGameController: the player's economy while the game runs, and the rules that change it.
//
// Gold, money, energy, XP and player level, power-ups, owned and equipped rifles and vehicles,
// and the mission chosen for play. Menus and missions read and change the economy only here.
// The working copies are filled from the saved state when the data is announced; from then on
// every change is written through to the save at once, so the file always matches them.
// Before the announcement the balances are 0 and the records below are empty.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/PersistentSingleton.h"
#include "game/data/CarModel.h"
#include "game/data/GameStateLayout.h"
#include "game/data/LevelModel.h"
#include "game/data/LevelName.h"
#include "game/data/WeaponState.h"

namespace rg {

class GlobalGameController : public PersistentSingleton<GlobalGameController> {
  public:
    static constexpr std::int32_t kMaxEnergy = kMaxStoredEnergy;

    std::int32_t currentGold = 0;     // working copy of "gold"
    std::int32_t currentMoney = 0;    // working copy of "money"
    std::int32_t currentLevel = 0;    // player level, from 1 once computed
    float currentLevelLeftOver = 0;   // progress within the level, 0 to 1
    std::int32_t currentEnergy = 0;   // 0 to kMaxEnergy
    std::int32_t currentXp = 0;       // experience points
    std::int32_t spotterPowerUp = 3;  // power-up counts
    std::int32_t slowmoPowerUp = 3;
    std::int32_t stablePowerUp = 3;
    // Requests from the mission's end menu: open the main menu at the missions window,
    // respectively at the arsenal (the main menu reads and clears them).
    bool openToMainMenu = false;
    bool openToArsenal = false;
    std::string equippedWeaponKey = "M24";             // gunKey of the equipped rifle
    std::string equippedCarKey = "pickup";             // carKey of the equipped vehicle
    LevelName levelNameStruct;                         // parts of the selected level key
    std::optional<WeaponState> equippedWeaponState;    // the equipped rifle with its upgrades
    std::shared_ptr<const LevelModel> selectedLevel;   // null for a key without a record
    std::shared_ptr<const CarModel> equippedCarModel;  // null for a key without a record

    // The device rating for graphics quality: true on devices above 1400 MB of RAM.
    static inline bool highQualitySettings = false;

    // --- Economy (every change is saved at once)
    std::int32_t getGold() const { return currentGold; }
    std::int32_t getMoney() const { return currentMoney; }
    std::int32_t getCurrentEnergy() const { return currentEnergy; }
    // Add the amount (negative to spend) and save. Sums stop at the 32-bit limits instead of
    // wrapping; spending is not limited, so callers test isEnough... first.
    void setGold(std::int32_t value);
    void setMoney(std::int32_t value);
    bool isEnoughGold(std::int32_t value) const;
    bool isEnoughMoneyFor(std::int32_t value) const;
    bool isEnoughEnergy(std::int32_t energy) const;
    void changeEnergy(std::int32_t energy);    // adds, clamped to 0..kMaxEnergy
    void forceSetEnergy(std::int32_t energy);  // sets, clamped to 0..kMaxEnergy
    // A mission's start from the menu: takes its energy (as changeEnergy) and remembers what was
    // taken until the mission is under way, so that leaving it at its briefing gives it back.
    void spendMissionEnergy(std::int32_t energy);
    // The mission is under way (its briefing answered OK): nothing is given back any more.
    void keepMissionEnergy() { energySpentOnMission = 0; }
    // The mission was left at its briefing: what its start took comes back, once. A mission that
    // was not started from the menu (a replay, a scene started on its own) took nothing.
    void refundMissionEnergy();
    void addToXp(std::int32_t value);          // and recomputes the level; stops at the 32-bit limit
    std::int32_t getCurrentLevel() const { return currentLevel; }
    float getLevelProgress() const { return currentLevelLeftOver; }
    // Level and progress from currentXp: level L takes 1 + 2L points to complete.
    void setLevels();

    // --- Power-ups ("spotter", "slowmo", "stable"; other names change nothing)
    // Adds to the count and stores it in the state table; the file follows with the next save.
    void incrementPowerup(std::string_view pName, std::int32_t value);
    // Spends one and saves; false (and nothing changes) for an unknown name or a count of 0.
    bool usePowerUp(std::string_view pName);

    // --- Ownership and equipment (no payment here: callers spend first)
    bool isWeaponOwned(std::string_view weaponKey) const;
    bool isCarOwned(std::string_view key) const;
    void buyWeapon(const std::string& weaponKey);  // nothing when owned already
    void buyCar(const std::string& key);           // callers test isCarOwned first
    void equipThisWeapon(const std::string& key);  // reads the rifle's upgrades; saves
    void equipThisCar(const std::string& key);     // saves
    const std::string& getEquipedWeaponKey() const { return equippedWeaponKey; }
    const std::string& getEquipedCarKey() const { return equippedCarKey; }

    // --- Mission selection (in memory only: "1-standard-1" after every start)
    void setThisLevel(const std::string& levelKey);
    const std::string& getSelectedLevel() const { return selectedLevelKey; }
    // The mission number: the key's last "-" part; 0 when that is not a number.
    std::int32_t getSelectedLevelInInt() const;
    // A tutorial scene is playing, or the selected mission exists and there is energy enough.
    bool isLevelStartable() const;
    // The loaded scene is one of the three tutorial scenes.
    bool CurrentLevelIsTutorial() const;
    // Starts loading the selected mission's scene. "driving" and "support" missions share the
    // scenes of numbers 1..19 (the number modulo 20, 0 counting as 1), and the selected key
    // becomes that scene's key, which is also what a win records.
    void loadCurrentlySelectedLevel();
    // The scene loadCurrentlySelectedLevel would load, without selecting anything.
    std::string sceneForSelectedLevel() const;

    // --- Lifecycle
    void start() override;       // first-run options and the device rating
    void dataLoadedFromFiles();  // the loaded notification: fill the working copies
    std::string describe() const override;

  protected:
    void onSingletonAwake() override;

  private:
    void saveEconomy();
    // The named power-up count, or null for another name.
    std::int32_t* powerUpCount(std::string_view pName);
    void rateDevice();
    // "driving" and "support" missions play in the scenes of their first 19 numbers.
    bool playsInSharedScene() const;
    LevelName sharedSceneLevel() const;  // the selected mission with the number of its scene

    std::int32_t xpRequiredForFirstLevel = 1;  // base XP of a level
    std::int32_t xpPerLevelAdder = 2;          // XP added per level
    std::string selectedLevelKey = "1-standard-1";
    std::int32_t energySpentOnMission = 0;  // taken by the last start, until it is under way
};

}  // namespace rg
