/*
 * Keeps the player's balances, equipment and chosen mission as working copies and passes changes
 * on to the data handler. Waking subscribes to the data announcement; dataLoadedFromFiles() then
 * fills the copies, derives the level, equips the stored rifle and vehicle and tells the intro
 * screen to go on. Balance changes end in saveEconomy(), which writes gold, money, energy and XP
 * together, so the copies must be filled before one of them is changed. Mission selection lives in
 * a key, its parsed parts and its record, which setThisLevel() sets together.
 */
#include "game/control/GlobalGameController.h"

#include <algorithm>
#include <array>
#include <limits>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/SystemInfo.h"
#include "engine/tween/Tweens.h"
#include "game/control/GlobalEnergyHandler.h"
#include "game/control/IntroSceneUIController.h"
#include "game/control/MissionOptions.h"
#include "game/data/GlobalDataHandler.h"
#include "game/data/TextNumber.h"
#include "game/data/Utilities.h"

namespace rg {

namespace {

// start() writes 1 for each of these keys that is absent. It tests for the key and not its value,
// so a stored 0 survives the next start.
constexpr std::array<std::string_view, 5> kOptionKeys = {"music", "audio", "notifs", "blood", "graphics"};
constexpr std::int32_t kHighQualityRamMegabytes = 1400;  // above this the device rates high
// Driving and support missions beyond 19 replay the scenes of the first nineteen.
constexpr std::int32_t kSharedSceneCount = 20;

// Wide, so that adding to the energy can never overflow before the clamp.
std::int32_t clampEnergy(std::int64_t energy) {
    // The narrowing cast loses nothing, because the clamped value already lies in 0..kMaxEnergy.
    // An energy of 5 changed by -8 gives -3 and ends as 0.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(energy, 0, GlobalGameController::kMaxEnergy));
}

GlobalDataHandler& data() {
    return GlobalDataHandler::Instance();
}

// Balances are kept as the save's 32-bit integers: a sum beyond them stops at the limit, so
// nothing earned ever turns a balance negative (or a spending positive).
std::int32_t saturatingAdd(std::int32_t balance, std::int32_t amount) {
    // Widening the balance alone is enough, since the amount is then promoted for the sum.
    // 2147483000 + 1000 passes the upper limit and comes back as 2147483647.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{balance} + amount,
                                                              std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

void GlobalGameController::onSingletonAwake() {
    // Only the registered instance gets here, so a duplicate never subscribes and the announcement
    // fills one controller.
    data().myDelegate.add([this] { dataLoadedFromFiles(); }, this);
    tween::init();
}

void GlobalGameController::start() {
    Settings& settings = Settings::of(gameObject().engine());
    for (std::string_view key : kOptionKeys) {
        if (!settings.hasKey(key)) settings.setInt(key, 1);
    }
    // The kill cam is on until the player turns it off.
    if (!settings.hasKey(MissionOptions::kKillCamKey)) settings.setInt(MissionOptions::kKillCamKey, 1);
    rateDevice();
}

void GlobalGameController::rateDevice() {
    const MemoryFigures memory = SystemInfo::memory();
    log::info("RAM {} MB", memory.systemMegabytes);
    log::info("Graphics memory: {} MB", memory.graphicsMegabytes);
    // The test is strict: 1400 MB rates low and 1401 MB high. The flag is static and reads false
    // until start() has run.
    highQualitySettings = memory.systemMegabytes > kHighQualityRamMegabytes;
    if (highQualitySettings) {
        log::info("High quality set.");
    } else {
        log::info("Low quality set.");
    }
}

void GlobalGameController::dataLoadedFromFiles() {
    log::debug("1988:data loaded from files");
    log::info("1988: the game's data and the saved game are loaded");
    GlobalDataHandler& state = data();
    // Equipping both items and crediting the time away is one change of the save.
    const GlobalDataHandler::SaveBatch oneSave(state);
    // All four balances are copied before anything below can save. saveEconomy() writes them
    // together, so a copy still at 0 would replace the stored amount.
    currentGold = state.getCurrentGold();
    currentMoney = state.getCurrentMoney();
    currentEnergy = state.getCurrentEnergy();
    currentXp = state.getCurrentXP();
    // Starts from a fresh record; equipThisWeapon() below fills it for the stored key.
    equippedWeaponState.emplace();
    // The level is derived from currentXp and not read from the save, so this has to follow the XP
    // copy.
    setLevels();
    // The save always holds both keys (loading checks its layout); the defaults stay otherwise.
    if (auto key = state.getEquippedWeapnKey()) equippedWeaponKey = *key;
    if (auto key = state.getEquippedCarKey()) equippedCarKey = *key;
    // The argument is the very member the function assigns, here and in the next two calls.
    // Assigning a std::string to itself leaves it as it was; the calls matter for the records they
    // look up.
    equipThisWeapon(equippedWeaponKey);
    equipThisCar(equippedCarKey);
    setThisLevel(selectedLevelKey);
    GlobalEnergyHandler::Instance(gameObject().engine()).init();
    // The intro controller may be absent, and then there is no status to move on.
    if (IntroSceneUIController* intro = IntroSceneUIController::Instance(gameObject().engine()))
        intro->loadScene();
    // These counts are still in time for the intro screen, because loadScene() only starts a
    // routine that waits a frame before it marks the data as announced.
    spotterPowerUp = state.getPowerupValue("spotter");
    slowmoPowerUp = state.getPowerupValue("slowmo");
    stablePowerUp = state.getPowerupValue("stable");
}

// ---- Economy ----

void GlobalGameController::saveEconomy() {
    // Callers change their working copy first; whichever balance changed, all four are handed over
    // before the one save.
    GlobalDataHandler& state = data();
    state.setCurrentEnergy(currentEnergy);
    state.setCurrentMoney(currentMoney);
    state.setCurrentGold(currentGold);
    state.setCurrentXP(currentXp);
    state.saveGameState();
}

void GlobalGameController::setGold(std::int32_t value) {
    // The value is a difference, not a new balance: with 500 gold, -200 leaves 300.
    currentGold = saturatingAdd(currentGold, value);
    saveEconomy();
}

void GlobalGameController::setMoney(std::int32_t value) {
    currentMoney = saturatingAdd(currentMoney, value);
    saveEconomy();
}

bool GlobalGameController::isEnoughGold(std::int32_t value) const {
    // The 64-bit difference cannot wrap, even for a large negative value. An exact match is
    // enough: 300 gold covers a price of 300 but not 301. The money and energy tests work the same
    // way.
    return std::int64_t{currentGold} - value >= 0;
}

bool GlobalGameController::isEnoughMoneyFor(std::int32_t value) const {
    return std::int64_t{currentMoney} - value >= 0;
}

bool GlobalGameController::isEnoughEnergy(std::int32_t energy) const {
    return std::int64_t{currentEnergy} - energy >= 0;
}

void GlobalGameController::changeEnergy(std::int32_t energy) {
    currentEnergy = clampEnergy(std::int64_t{currentEnergy} + energy);
    saveEconomy();
}

void GlobalGameController::spendMissionEnergy(std::int32_t energy) {
    const std::int32_t before = currentEnergy;
    changeEnergy(-energy);
    // Measured from the balance and not copied from the argument, because the clamp may take less
    // than asked. With 3 energy and a cost of 5, only 3 is taken, and 3 is what a refund returns.
    energySpentOnMission = before - currentEnergy;
}

void GlobalGameController::refundMissionEnergy() {
    // Zero stands for nothing to give back: no energy was taken, the mission is under way, or the
    // refund was already made.
    if (energySpentOnMission == 0) return;
    log::info("the mission was left at its briefing: its {} energy is given back", energySpentOnMission);
    // The refund passes through the same clamp, so energy regained in the meantime can cut it
    // short at kMaxEnergy.
    changeEnergy(energySpentOnMission);
    // Cleared only after it has served as the amount; this is what limits the refund to one.
    energySpentOnMission = 0;
}

void GlobalGameController::forceSetEnergy(std::int32_t energy) {
    currentEnergy = clampEnergy(energy);
    saveEconomy();
}

void GlobalGameController::addToXp(std::int32_t value) {
    currentXp = saturatingAdd(currentXp, value);
    // Level and progress are recomputed at once so that they match the new total; saveEconomy()
    // does not write them.
    setLevels();
    saveEconomy();
}

void GlobalGameController::setLevels() {
    const auto required = [this](std::int32_t level) {
        return xpRequiredForFirstLevel + xpPerLevelAdder * level;
    };
    std::int32_t level = 1;
    std::int32_t rest = currentXp;
    // With 10 XP, level 1 takes 3 and leaves 7, level 2 takes 5 and leaves 2, and level 3 needs 7,
    // so the result is level 3 with progress 2/7. The comparison is strict: 3 XP is still level 1
    // with progress 1, and 4 XP is level 2 with progress 1/5.
    while (rest > required(level)) {
        rest -= required(level);
        ++level;
    }
    currentLevel = level;
    currentLevelLeftOver = static_cast<float>(rest) / static_cast<float>(required(level));
}

// ---- Power-ups ----

std::int32_t* GlobalGameController::powerUpCount(std::string_view pName) {
    // Hands out the member's address, so that incrementPowerup() and usePowerUp() change the count
    // in place. Null is how both recognise an unknown name.
    if (pName == "spotter") return &spotterPowerUp;
    if (pName == "slowmo") return &slowmoPowerUp;
    if (pName == "stable") return &stablePowerUp;
    return nullptr;
}

void GlobalGameController::incrementPowerup(std::string_view pName, std::int32_t value) {
    std::int32_t* count = powerUpCount(pName);
    if (!count) return;
    *count = saturatingAdd(*count, value);
    data().setPowerupValue(std::string(pName), *count);
}

bool GlobalGameController::usePowerUp(std::string_view pName) {
    std::int32_t* count = powerUpCount(pName);
    // The null test has to come first, since the second test reads through the pointer.
    if (!count || *count <= 0) return false;
    --*count;
    data().setPowerupValue(std::string(pName), *count);
    data().saveGameState();
    return true;
}

// ---- Ownership and equipment ----

bool GlobalGameController::isWeaponOwned(std::string_view weaponKey) const {
    return data().isWeaponBought(weaponKey);
}

bool GlobalGameController::isCarOwned(std::string_view key) const {
    return data().isCarBought(key);
}

void GlobalGameController::buyWeapon(const std::string& weaponKey) {
    if (isWeaponOwned(weaponKey)) return;
    // Lives until the function returns, so the purchase and the explicit save below count as one
    // change of the save.
    const GlobalDataHandler::SaveBatch oneSave(data());
    data().buyThisWeapon(weaponKey);
    data().saveGameState();
}

void GlobalGameController::buyCar(const std::string& key) {
    const GlobalDataHandler::SaveBatch oneSave(data());
    data().buyThisCar(key);
    data().saveGameState();
}

void GlobalGameController::equipThisWeapon(const std::string& key) {
    equippedWeaponKey = key;
    // Covers a call made before dataLoadedFromFiles() has created the record.
    if (!equippedWeaponState) equippedWeaponState.emplace();
    equippedWeaponState->initWeaponStateWithKey(key);
    data().saveEquippedWeapon(key);
}

void GlobalGameController::equipThisCar(const std::string& key) {
    // A key without a record still becomes the equipped key and is saved, with a null model beside
    // it, so code using the model has to test it.
    equippedCarModel = data().getCarModelForKey(key);
    equippedCarKey = key;
    data().saveEquippedCar(key);
}

// ---- Mission selection ----

void GlobalGameController::setThisLevel(const std::string& levelKey) {
    selectedLevelKey = levelKey;
    // A key that cannot be split yields an empty LevelName, so no parts of the previously selected
    // mission remain.
    levelNameStruct = Utilities::getMeLevelStruct(levelKey).value_or(LevelName{});
    selectedLevel = data().getLevelForKey(levelKey);
}

std::int32_t GlobalGameController::getSelectedLevelInInt() const {
    const std::string_view key = selectedLevelKey;
    const std::size_t dash = key.rfind('-');
    // "1-standard-12" gives "12" and so 12. A key without a dash is parsed whole, and text that is
    // not a number gives 0.
    return parseTextInt32(dash == std::string_view::npos ? key : key.substr(dash + 1)).value_or(0);
}

bool GlobalGameController::isLevelStartable() const {
    // A running tutorial skips both the record and the energy test. Otherwise the record is tested
    // for null before its energyRequired is read.
    return CurrentLevelIsTutorial() || (selectedLevel && currentEnergy >= selectedLevel->energyRequired);
}

bool GlobalGameController::CurrentLevelIsTutorial() const {
    // Judged by the active scene and not by the selected key, so choosing a tutorial does not
    // count until its scene is active.
    const std::string& scene = SceneManager::of(gameObject().engine()).activeScene().name();
    return scene == "1-tutorial-1" || scene == "1-tutorial-2" || scene == "1-tutorial-3";
}

bool GlobalGameController::playsInSharedScene() const {
    return levelNameStruct.levelType == "driving" || levelNameStruct.levelType == "support";
}

LevelName GlobalGameController::sharedSceneLevel() const {
    // Works on a copy, so sceneForSelectedLevel() can ask for the scene without changing the
    // selection.
    LevelName scene = levelNameStruct;
    // 19 stays 19, 20 leaves 0 and becomes 1, 21 also gives 1, and 25 gives 5.
    const std::int32_t shared = scene.levelNumber % kSharedSceneCount;
    scene.levelNumber = shared == 0 ? 1 : shared;
    return scene;
}

std::string GlobalGameController::sceneForSelectedLevel() const {
    return playsInSharedScene() ? Utilities::getLevelNameForStruct(sharedSceneLevel()) : selectedLevelKey;
}

void GlobalGameController::loadCurrentlySelectedLevel() {
    if (playsInSharedScene()) {
        // The key is rebuilt from the mapped parts, so they are replaced first. Numbers 1 to 19
        // map to themselves, so a repeated call selects the same scene. selectedLevel stays on the
        // record of the mission that was picked.
        levelNameStruct = sharedSceneLevel();
        selectedLevelKey = Utilities::getLevelNameForStruct(levelNameStruct);
    }
    SceneManager::of(gameObject().engine()).loadScene(selectedLevelKey);
}

std::string GlobalGameController::describe() const {
    std::string text = "gold=" + std::to_string(currentGold) + " money=" + std::to_string(currentMoney) +
                       " energy=" + std::to_string(currentEnergy) + " xp=" + std::to_string(currentXp) +
                       " level=" + std::to_string(currentLevel) + " selected=" + selectedLevelKey;
    // The rifle in use with its bought upgrades: the statistics a mission plays with.
    if (equippedWeaponState) {
        const WeaponStats& s = equippedWeaponState->currentWeaponStats;
        // The g format drops trailing zeros, so a damage of 50.0 prints as 50.
        text += fmt::format(" rifle=\"{}\" damage={:g} range={:g} stability={:g} zoom={} clip={} reload={:g}",
                            equippedWeaponKey, s.damage, s.range, s.stability, s.zoomValue, s.clipSize,
                            s.reloadTime);
    }
    return text;
}

}  // namespace rg
