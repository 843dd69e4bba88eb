/*
 * Loads the saved game and the static records over several frames, then serves both to the rest of
 * the game. Record lookups go to the static tables once isReady is set, while saved-state
 * accessors work on the one shared gameStateTable through readers built for each call. An edit
 * made through such a reader's table is therefore an edit of the state itself, and lasts beyond
 * the session only after saveGameState hands the table to the file writer. Read faults raised as
 * DataLoadError end loading in attempt, or become a logged fallback in orOnFault.
 */
#include "game/data/GlobalDataHandler.h"

#include <algorithm>

#include "engine/core/ContentSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Folders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PrintableText.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "game/data/DataDocument.h"
#include "game/data/HashTableDB.h"
#include "game/data/Utilities.h"

namespace rg {

namespace {

// An accessor runs from a button handler or a frame hook, where no exception may go: a fault of
// the saved state is logged and the accessor answers `fallback`.
template <typename Result, typename Body>
Result orOnFault(Result fallback, Body&& body) {
    // Only DataLoadError is turned into the fallback; another kind of exception would pass
    // through. Result is deduced from `fallback`, so callers pass a value of the exact type they
    // return, such as an empty std::optional<std::string>.
    try {
        return body();
    } catch (const DataLoadError& fault) {
        log::error("1988: {}", fault.what());
        return fallback;
    }
}

template <typename Body>
void unlessFault(Body&& body) {
    // orOnFault needs a result to return, so a dummy true is supplied and dropped. A fault skips
    // the rest of the body, including a save at its end.
    orOnFault(true, [&] {
        body();
        return true;
    });
}

constexpr std::string_view kStandardType = "standard";
constexpr std::string_view kMissionTypeNotFound = "Mission Type not found in game state";

}  // namespace

// ---- Loading ----

void GlobalDataHandler::onSingletonAwake() {
    Time::of(gameObject().engine()).setTargetFrameRate(60);
    startRoutine(loadingRoutine());
    gameObject().setName("GlobalDataHandler");
}

Routine GlobalDataHandler::loadingRoutine() {
    const GameStatePaths paths = statePaths();
    log::info("1988: the saved game is {}", printable(paths.livePath.string()));
    // Accessors dereference gameStateTable without a null test, so it holds an empty table until
    // the save is read.
    gameStateTable = plist::makeTable();

    // The template is copied only when there is no last good copy either: a missing save with
    // its copy still there is restored from it by the read below.
    if (isFirstRun(paths)) {
        // A failed step leaves the routine at once: isReady stays false, so record lookups keep
        // answering null.
        if (!attempt([&] { copyTemplateToLive(paths); })) co_return;
        co_await nextFrame();
    }

    // m_stateLoaded is set last, after the read has succeeded. If readGameState throws, the empty
    // table stays in place and saveGameState refuses to write it over the player's file.
    if (!attempt([&] {
            LoadedGameState loaded = readGameState(paths);
            // The pointer is replaced, not the contents, so a table pointer taken before this
            // point does not see the loaded state.
            gameStateTable = loaded.table;
            m_recoveredSave = loaded.recovered;
            m_saveWasMissing = loaded.liveWasMissing;
            m_restoredFromBackup = loaded.restoredFromBackup;
            m_recoveryNote = loaded.recoveryNote;
            // A non-empty replacementError makes savesFailing() true before the first ordinary
            // save; the next write that succeeds clears it.
            m_saveError = loaded.replacementError;
            m_stateLoaded = true;
        })) {
        co_return;
    }
    co_await nextFrame();

    loadingBarValue = 0.5f;
    m_staticData = StaticData();
    loadingBarValue = 0.75f;

    const std::string staticPath = ContentSource::location(staticDataFileName);
    plist::TablePtr staticRoot;
    // attempt runs the lambda before it returns, so capturing the routine's locals by reference is
    // sound and staticRoot is filled when the next line uses it.
    if (!attempt([&] { staticRoot = readDataDocument(staticPath); })) co_return;
    const RecordReader root(staticRoot, staticPath, "");
    for (const StaticData::Section& section : StaticData::sections()) {
        // A fault in one section ends loading with the earlier sections already built, which is
        // why the lookups test isReady instead of a single table.
        if (!attempt([&] { m_staticData.buildSection(section, root); })) co_return;
        co_await nextFrame();
    }
    co_await nextFrame();  // the static-data step itself ends a frame after its last section

    co_await nextFrame();
    // Lookups start answering here, kAnnounceDelay seconds before the notification is sent.
    isReady = true;
    co_await seconds(kAnnounceDelay);
    // The bar is filled before the delegate is invoked, so listeners already see 1.
    loadingBarValue = 1.0f;
    myDelegate.invoke();
}

// The result tells the routine whether to go on. Each caller ends loading on false, so at most one
// fault is ever kept in m_loadError.
bool GlobalDataHandler::attempt(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const DataLoadError& fault) {
        m_loadError = fault;
        log::error("1988: loading stopped: {}", fault.what());
        gameObject().engine().markRunFailed();
        return false;
    }
}

// Both paths use the same file name: one in the shipped content, one in the player's persistent
// data folder.
GameStatePaths GlobalDataHandler::statePaths() const {
    return {ContentSource::location(gameStateFileName),
            Folders::persistentDataPath(gameObject().engine()) / gameStateFileName};
}

// ---- Record lookups ----

std::shared_ptr<const CarModel> GlobalDataHandler::getCarModelForKey(std::string_view key) const {
    // Sections are built across frames, so without the isReady test a caller could get records
    // from a half-built set.
    return isReady ? m_staticData.getCarModelForKey(key) : nullptr;
}

std::shared_ptr<const WeaponModel> GlobalDataHandler::getWeaponModelForKey(std::string_view key) const {
    return isReady ? m_staticData.getWeaponModelForKey(key) : nullptr;
}

std::shared_ptr<const LevelModel> GlobalDataHandler::getLevelForKey(std::string_view key) const {
    return isReady ? m_staticData.getLevelForKey(key) : nullptr;
}

std::shared_ptr<const WavePlan> GlobalDataHandler::getWavePlan(std::string_view levelType, int32_t region,
                                                               int32_t missionNumber) const {
    return isReady ? m_staticData.getWavePlan(levelType, region, missionNumber) : nullptr;
}

std::shared_ptr<const PlayerModel> GlobalDataHandler::getPlayerModel() const {
    return isReady ? m_staticData.getPlayerModel() : nullptr;
}

std::shared_ptr<const MiscModel> GlobalDataHandler::getMiscModel() const {
    return isReady ? m_staticData.getMiscModel() : nullptr;
}

int32_t GlobalDataHandler::getTotalNumberOfPlistLevels(std::string_view levelType,
                                                       int32_t regionNumber) const {
    // Unlike the record lookups, this one does not test isReady.
    return m_staticData.getTotalNumberOfPlistLevels(levelType, regionNumber);
}

// ---- Saved state: helpers ----

RecordReader GlobalDataHandler::state() const {
    // The reader shares gameStateTable rather than working on its own copy, so tables obtained
    // from it can be edited in place. The file name is passed along for error messages.
    return RecordReader(gameStateTable, gameStateFileName, "");
}

int32_t GlobalDataHandler::stateInteger(std::string_view key) const {
    // Read every frame (the energy timer asks), so the usual case looks the value up directly;
    // only a missing or mistyped value builds a reader, for its error message.
    if (const plist::Value* value = HashTableDB::getValueForKey(*gameStateTable, key)) {
        if (const auto* number = value->integer()) return *number;
    }
    return orOnFault(0, [&] { return state().integer(key); });
}

// Sets key -> value in the named table of the state and rewrites the file.
void GlobalDataHandler::storeAndSave(std::string_view tableKey, const std::string& key, plist::Value value) {
    unlessFault([&] {
        // table() is evaluated before anything is stored, so a missing or mistyped table changes
        // nothing and no save is asked for.
        state().table(tableKey)->insert_or_assign(key, std::move(value));
        saveGameState();
    });
}

RecordReader GlobalDataHandler::regionStatus(int32_t region) const {
    const RecordReader root = state();
    const plist::ListPtr regions = root.list("levelStatus");
    // The region is used directly as the list index, so region 1 is the element at index 1. The
    // negative test must come before the cast, which would turn -1 into a huge unsigned number.
    if (region < 0 || static_cast<std::size_t>(region) >= regions->size()) {
        root.fail("levelStatus", "has no region " + std::to_string(region));
    }
    return root.element(*regions, static_cast<std::size_t>(region), "levelStatus", "");
}

std::optional<RecordReader> GlobalDataHandler::typeProgress(const RecordReader& region,
                                                            std::string_view type) const {
    // A type the region does not list is logged and answered with nothing, so callers must test
    // the result. A type that is listed but is not a table is a fault instead, and goes up to the
    // caller's orOnFault.
    if (!region.presence(type)) {
        log::error("{}", kMissionTypeNotFound);
        return std::nullopt;
    }
    return region.nested(region.table(type), type);
}

// ---- Currencies, XP, energy ----

int32_t GlobalDataHandler::getCurrentGold() const {
    return stateInteger("gold");
}
int32_t GlobalDataHandler::getCurrentMoney() const {
    return stateInteger("money");
}
int32_t GlobalDataHandler::getCurrentXP() const {
    return stateInteger("xp");
}
int32_t GlobalDataHandler::getCurrentEnergy() const {
    return stateInteger("energy");
}

// The four setters store the number as given, with no lower or upper limit; keeping it in range is
// the caller's task.
void GlobalDataHandler::setCurrentGold(int32_t input) {
    gameStateTable->insert_or_assign("gold", input);
}
void GlobalDataHandler::setCurrentMoney(int32_t input) {
    gameStateTable->insert_or_assign("money", input);
}
void GlobalDataHandler::setCurrentXP(int32_t value) {
    gameStateTable->insert_or_assign("xp", value);
}
void GlobalDataHandler::setCurrentEnergy(int32_t input) {
    gameStateTable->insert_or_assign("energy", input);
}

std::string GlobalDataHandler::getEnergyTimer() const {
    return orOnFault(std::string(), [&] { return state().text("energyTimer"); });
}

void GlobalDataHandler::setEnergyTimer(const std::string& timer) {
    gameStateTable->insert_or_assign("energyTimer", timer);
    saveGameState();
}

// ---- Equipment and ownership ----

std::optional<std::string> GlobalDataHandler::getEquippedWeapnKey() const {
    return orOnFault(std::optional<std::string>(), [&]() -> std::optional<std::string> {
        // Having nothing equipped is a normal answer, so presence is tested first to avoid logging
        // a fault for it.
        if (!state().presence("equippedGun")) return std::nullopt;
        return state().text("equippedGun");
    });
}

std::optional<std::string> GlobalDataHandler::getEquippedCarKey() const {
    return orOnFault(std::optional<std::string>(), [&]() -> std::optional<std::string> {
        if (!state().presence("equippedCar")) return std::nullopt;
        return state().text("equippedCar");
    });
}

void GlobalDataHandler::saveEquippedWeapon(const std::string& weaponKey) {
    gameStateTable->insert_or_assign("equippedGun", weaponKey);
    saveGameState();
}

void GlobalDataHandler::saveEquippedCar(const std::string& carKey) {
    gameStateTable->insert_or_assign("equippedCar", carKey);
    saveGameState();
}

bool GlobalDataHandler::isWeaponBought(std::string_view weaponKey) const {
    // Only the key's presence counts; the stored value is never looked at here.
    return orOnFault(false, [&] { return state().table("isBought")->contains(weaponKey); });
}

bool GlobalDataHandler::isCarBought(std::string_view carKey) const {
    return isWeaponBought(carKey);
}

void GlobalDataHandler::buyThisWeapon(const std::string& weaponKey) {
    // The key is stored as its own value. Rifles and vehicles share the table, so a rifle and a
    // vehicle with the same key would count as bought together.
    storeAndSave("isBought", weaponKey, weaponKey);
}

void GlobalDataHandler::buyThisCar(const std::string& carKey) {
    storeAndSave("isBought", carKey, carKey);
}

// ---- Vehicle health ----

int32_t GlobalDataHandler::getCarHealth(const std::string& carKey) {
    return orOnFault(0, [&] {
        const RecordReader healths = state().nested(state().table("carHealths"), "carHealths");
        if (healths.presence(carKey)) return healths.integer(carKey);
        // This getter writes: the first question about a vehicle adds its entry and asks for a
        // save, and later calls find the entry and return above.
        healths.tablePtr()->emplace(carKey, 100);
        saveGameState();
        return 100;
    });
}

void GlobalDataHandler::saveCarHealth(const std::string& carKey, int32_t carHealth) {
    storeAndSave("carHealths", carKey, carHealth);
}

// ---- Rifle upgrades ----

void GlobalDataHandler::saveWeaponUpgradeState(const std::string& weaponKey,
                                               const std::string& uniqueUpgradeKey,
                                               const std::string& upgradeNumber) {
    unlessFault([&] {
        const RecordReader weapons = state().nested(state().table("upgradedWeapons"), "upgradedWeapons");
        // The rifle's entry must exist before the next line fetches it as a table. Codes already
        // stored for the rifle are kept.
        if (!weapons.presence(weaponKey)) weapons.tablePtr()->emplace(weaponKey, plist::makeTable());
        weapons.table(weaponKey)->insert_or_assign(uniqueUpgradeKey, upgradeNumber);
    });
}

bool GlobalDataHandler::getUpgradeState(std::string_view weaponKey, std::string_view upgradeKey,
                                        int32_t& level) const {
    // The out parameter is set on every path, to 0 after a fault. Levels are stored as text, so
    // "3" gives level 3 and true, while "0" gives 0 and false.
    level = orOnFault(0, [&] {
        const RecordReader weapons = state().nested(state().table("upgradedWeapons"), "upgradedWeapons");
        if (!weapons.presence(weaponKey)) return 0;
        const RecordReader levels = weapons.nested(weapons.table(weaponKey), weaponKey);
        return levels.presence(upgradeKey) ? levels.textInteger(upgradeKey) : 0;
    });
    return level != 0;
}

// ---- Power-ups ----

int32_t GlobalDataHandler::getPowerupValue(std::string_view powerupKey) const {
    return orOnFault(0, [&] {
        const RecordReader powerups = state().nested(state().table("powerups"), "powerups");
        // The default applies only to an absent entry: a stored 0 is answered as 0, so a used-up
        // power-up does not go back to 3.
        return powerups.optionalInteger(powerupKey, 3);
    });
}

void GlobalDataHandler::setPowerupValue(const std::string& powerupKey, int32_t value) {
    unlessFault([&] { state().table("powerups")->insert_or_assign(powerupKey, value); });
}

// ---- Mission progress ----

bool GlobalDataHandler::getMissionTypeLockStatus(int32_t region, std::string_view type) const {
    return orOnFault(false, [&] {
        const auto progress = typeProgress(regionStatus(region), type);
        // True here means the type is locked, the opposite sense to the overload taking a mission
        // number, where true means playable.
        return progress ? progress->boolean("lock") : false;
    });
}

bool GlobalDataHandler::getMissionTypeLockStatus(int32_t region, std::string_view type,
                                                 int32_t missionNumber) const {
    return orOnFault(false, [&] {
        const auto progress = typeProgress(regionStatus(region), type);
        // With "number" at "4", missions 1 to 4 answer true and mission 5 answers false.
        return progress ? progress->textInteger("number") >= missionNumber : false;
    });
}

int32_t GlobalDataHandler::getMissionTypeNumber(int32_t region, std::string_view type) const {
    return orOnFault(0, [&] {
        const auto progress = typeProgress(regionStatus(region), type);
        if (!progress) return 0;
        log::debug("1988: getting mission type number {}   {}{}", region, type,
                   printable(progress->text("number")));
        return progress->textInteger("number");
    });
}

void GlobalDataHandler::setMissionTypeLockStatus(std::string_view levelKey) {
    log::debug("1988: mission write key -> {}", printable(levelKey));
    log::info("1988: recording mission {} as won", printable(levelKey));
    const auto key = Utilities::getMeLevelStruct(levelKey);
    if (!key) {
        log::error("1988: not a level key, so no mission is recorded: {}", printable(levelKey));
        return;
    }
    unlessFault([&] {
        const RecordReader region = regionStatus(key->regionNumber);
        if (key->levelType == "Tutorial") return;
        const auto progress = typeProgress(region, key->levelType);
        if (!progress) return;
        // Replaying an earlier mission must not take progress away, and the last mission of a
        // type has no next one to open: the number stays at the type's count.
        const int32_t total = getTotalNumberOfPlistLevels(key->levelType, key->regionNumber);
        const int32_t stored = progress->textInteger("number");
        const int32_t next = key->levelNumber < total ? key->levelNumber + 1 : total;
        // With 5 missions and "3" stored, winning mission 3 stores "4"; replaying mission 1 then
        // gives next 2 and keeps "4"; winning mission 5 stores "5". The number is written back as
        // text because its readers parse text.
        progress->tablePtr()->insert_or_assign("number", std::to_string(std::max(stored, next)));
        progress->tablePtr()->insert_or_assign("lock", false);
        if (key->levelType == kStandardType) {
            openOtherTypes(key->regionNumber, key->levelNumber);
            // The total > 0 test matters: with no missions counted, any win would otherwise pass
            // as the region's last.
            if (total > 0 && key->levelNumber >= total) openStandardMissions(key->regionNumber + 1);
        }
        // One save covers the number, the lock and whatever the two helpers opened, since they
        // change only the table.
        saveGameState();
    });
}

void GlobalDataHandler::openStandardMissions(int32_t region) {
    // The last region of the data, or one the save does not list, has no next region to open.
    if (getTotalNumberOfPlistLevels(kStandardType, region) <= 0) return;
    if (static_cast<std::size_t>(region) >= state().list("levelStatus")->size()) return;
    const auto progress = typeProgress(regionStatus(region), kStandardType);
    // Stopping when the type is already unlocked keeps a replay of the last mission from logging
    // the opening again.
    if (!progress || !progress->boolean("lock")) return;
    progress->tablePtr()->insert_or_assign("lock", false);
    log::info("region {}'s missions are open: every standard mission of region {} is won", region,
              region - 1);
}

void GlobalDataHandler::openOtherTypes(int32_t region, int32_t wonStandard) {
    const auto inRegion = m_staticData.openingTable().find(region);
    if (inRegion == m_staticData.openingTable().end()) return;
    for (const auto& [type, opening] : inRegion->second) {
        // An opening of 3 is skipped after winning mission 2 and met by mission 3 or 5, so a type
        // still locked is caught up by a later win.
        if (wonStandard < opening) continue;
        const auto progress = typeProgress(regionStatus(region), type);
        if (!progress || !progress->boolean("lock")) continue;
        progress->tablePtr()->insert_or_assign("lock", false);
        log::info("region {}'s {} missions are open: standard mission {} is won", region, type, wonStandard);
    }
}

// ---- File ----

bool GlobalDataHandler::saveGameState() {
    // Tested before anything else, so within a batch the call only leaves a mark; the load check
    // and the write happen when the batch closes.
    if (m_openBatches > 0) {
        m_batchedSave = true;
        return true;
    }
    if (!m_stateLoaded) {
        log::error("1988: the saved game was never loaded, so it is not written over");
        return false;
    }
    std::string error;
    // The write finishes after this call has returned, so the callback holds a Ref and tests it
    // before use.
    BackgroundFileWriter::Done done =
        [self = Ref<GlobalDataHandler>(this)](const BackgroundFileWriter::Result& r) {
            if (self) self->saveEnded(r);
        };
    if (!queueGameStateWrite(gameObject().engine().fileWriter(), statePaths(), *gameStateTable, error,
                             std::move(done))) {
        // A state that could not be queued is reported the same way as a failed write, so
        // savesFailing() covers both.
        saveEnded({false, error, {}});
        return false;
    }
    return true;
}

void GlobalDataHandler::saveEnded(const BackgroundFileWriter::Result& result) {
    if (!result.written) {
        log::error("1988: the game could not be saved: {}", result.error);
        // savesFailing() judges by this text being non-empty, so a failure without a message needs
        // a text of its own.
        m_saveError = result.error.empty() ? "the save could not be written" : result.error;
        return;
    }
    if (!result.copyError.empty())
        log::warn("1988: the last good copy of the saved game was not refreshed: {}", result.copyError);
    // Must run before the clear below: the old error shows that this success ends a run of
    // failures.
    if (!m_saveError.empty()) log::info("1988: the game is saved again");
    m_saveError.clear();
}

GlobalDataHandler::SaveBatch::SaveBatch(GlobalDataHandler& data) : data_(data) {
    ++data_.m_openBatches;
}

GlobalDataHandler::SaveBatch::~SaveBatch() {
    // Only the outermost batch gets past this test, and only if a save was asked for meanwhile.
    if (--data_.m_openBatches > 0 || !data_.m_batchedSave) return;
    // The mark is reset so that a later batch without changes writes nothing. The count is already
    // 0, so the call below really saves.
    data_.m_batchedSave = false;
    data_.saveGameState();
}

}  // namespace rg
