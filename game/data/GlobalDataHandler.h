// GlobalDataHandler: the game-wide data service: loads the saved state and the static data at
// start-up, answers record lookups and reads and writes the player's saved state.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/PersistentSingleton.h"
#include "engine/plist/PlistValue.h"
#include "game/data/DataLoadError.h"
#include "game/data/GameStateFile.h"
#include "game/data/StaticData.h"

namespace rg {

// Loading runs once, as a routine spread over frames, from the service's creation: first-run copy
// of the template, the saved state read (a damaged save is repaired, see GameStateFile.h), the
// static sections built one per frame, then 5 seconds later `loadingBarValue` 1 and `myDelegate`.
// A fault of a file stops loading where it is: `loadError()` then says what and where, and the
// loaded notification is never sent, and the run is marked failed (Engine::markRunFailed).
//
// The saved-state accessors below never throw: a fault they meet (a region the save does not
// list, a number text that does not parse) is logged and answered with 0, false or nothing,
// and a write they would have made is not made.
class GlobalDataHandler : public PersistentSingleton<GlobalDataHandler> {
  public:
    // Game seconds between the static tables' completion and the loaded notification.
    static constexpr float kAnnounceDelay = 5.0f;

    // --- Loading state ---
    plist::TablePtr gameStateTable = plist::makeTable();  // the saved state, shared with its readers
    bool isReady = false;                                 // the static tables are complete
    float loadingBarValue = 0;  // 0, then 0.75 once the save is read, 1 when announced
    std::string gameStateFileName = "GameStateData.plist";
    std::string staticDataFileName = "StaticData.plist";
    Event<> myDelegate;  // the loaded notification, sent once

    // What stopped loading, or null while none did.
    const DataLoadError* loadError() const { return m_loadError ? &*m_loadError : nullptr; }
    // Whether a missing or damaged save was replaced during loading; whether it was missing
    // (else damaged); whether the last good copy replaced it (else the template did); and the
    // full account of it for the log (file names, the fault).
    bool recoveredSave() const { return m_recoveredSave; }
    bool saveWasMissing() const { return m_saveWasMissing; }
    bool restoredFromBackup() const { return m_restoredFromBackup; }
    const std::string& recoveryNote() const { return m_recoveryNote; }
    // Whether the last write of the saved game failed (a full or read-only disk): progress since
    // then is kept in memory only, and every later change tries again. The reason, or empty.
    bool savesFailing() const { return !m_saveError.empty(); }
    const std::string& saveError() const { return m_saveError; }

    // --- Record lookups: null before isReady or for an unknown key ---
    std::shared_ptr<const CarModel> getCarModelForKey(std::string_view key) const;
    std::shared_ptr<const WeaponModel> getWeaponModelForKey(std::string_view key) const;
    std::shared_ptr<const LevelModel> getLevelForKey(std::string_view key) const;
    std::shared_ptr<const PlayerModel> getPlayerModel() const;
    std::shared_ptr<const MiscModel> getMiscModel() const;
    // Missions of exactly that type in that region; 0 before the missions are built.
    int32_t getTotalNumberOfPlistLevels(std::string_view levelType, int32_t regionNumber) const;
    // The wave plan of mission `missionNumber` of the type in `region` (StaticData::getWavePlan).
    std::shared_ptr<const WavePlan> getWavePlan(std::string_view levelType, int32_t region,
                                                int32_t missionNumber) const;

    // --- Currencies, XP, energy (setters change the table only; saveGameState writes it) ---
    int32_t getCurrentGold() const;
    int32_t getCurrentMoney() const;
    int32_t getCurrentXP() const;
    int32_t getCurrentEnergy() const;
    void setCurrentGold(int32_t input);
    void setCurrentMoney(int32_t input);
    void setCurrentXP(int32_t value);
    void setCurrentEnergy(int32_t input);
    std::string getEnergyTimer() const;             // empty when the save has none
    void setEnergyTimer(const std::string& timer);  // rewrites the file

    // --- Equipment and ownership (rifles and vehicles share "isBought") ---
    std::optional<std::string> getEquippedWeapnKey() const;
    std::optional<std::string> getEquippedCarKey() const;
    void saveEquippedWeapon(const std::string& weaponKey);  // rewrites the file
    void saveEquippedCar(const std::string& carKey);        // rewrites the file
    bool isWeaponBought(std::string_view weaponKey) const;
    bool isCarBought(std::string_view carKey) const;
    void buyThisWeapon(const std::string& weaponKey);  // rewrites the file; owning it already changes nothing
    void buyThisCar(const std::string& carKey);        // rewrites the file; owning it already changes nothing

    // --- Vehicle health ---
    // The stored health; a vehicle never seen gets 100, stored and written.
    int32_t getCarHealth(const std::string& carKey);
    void saveCarHealth(const std::string& carKey, int32_t carHealth);  // rewrites the file

    // --- Rifle upgrades ---
    // Sets one code's level text in the rifle's entry, creating the entry (table only).
    void saveWeaponUpgradeState(const std::string& weaponKey, const std::string& uniqueUpgradeKey,
                                const std::string& upgradeNumber);
    // The stored level of the code (0 when the rifle or the code has none); true when it is not 0.
    bool getUpgradeState(std::string_view weaponKey, std::string_view upgradeKey, int32_t& level) const;

    // --- Power-ups ---
    int32_t getPowerupValue(std::string_view powerupKey) const;          // 3 when the save has no count
    void setPowerupValue(const std::string& powerupKey, int32_t value);  // table only

    // --- Mission progress ---
    bool getMissionTypeLockStatus(int32_t region, std::string_view type) const;  // the type's "lock"
    // Whether that mission may be played: the progress number is at least missionNumber.
    bool getMissionTypeLockStatus(int32_t region, std::string_view type, int32_t missionNumber) const;
    int32_t getMissionTypeNumber(int32_t region, std::string_view type) const;
    // Records a won mission: the type's number becomes the next mission's (never lower than it
    // was, never above the type's mission count) and the type is unlocked; rewrites the file.
    // Winning a region's last standard mission also opens the next region's standard missions;
    // winning its standard mission N (or a later one) opens each other type of the region whose
    // opening mission is N (StaticData::getOpeningStandardMission). Opening never touches the
    // type's number and nothing locks a type again.
    // "Tutorial" missions are not recorded.
    void setMissionTypeLockStatus(std::string_view levelKey);

    // --- File ---
    // Hands the whole saved state to the engine's file writer, which writes it atomically off the
    // frame (and refreshes the last good copy); a failed write shows in savesFailing() from the
    // frame after. False when the state could not be written out, or when no saved state was ever
    // loaded (an empty table must not replace it). While a SaveBatch is open the save waits for the
    // batch to close; the answer is then true.
    bool saveGameState();

    // One event, one save. What a single event changes (a win's unlock, XP and pay; a purchase's
    // price and item; a repair's cost and health) goes through several accessors that each save.
    // Saved one by one, a kill between two writes keeps the unlock and loses the pay. While a
    // batch is alive those saves only mark the state changed; when the outermost batch closes the
    // state is written once, so the file holds all of the event or none of it. Batches nest.
    class SaveBatch {
      public:
        explicit SaveBatch(GlobalDataHandler& data);
        ~SaveBatch();
        SaveBatch(const SaveBatch&) = delete;
        SaveBatch& operator=(const SaveBatch&) = delete;

      private:
        GlobalDataHandler& data_;
    };

  protected:
    void onSingletonAwake() override;

  private:
    Routine loadingRoutine();
    // Runs one loading step; a fault of a file is kept as the load error and ends loading.
    bool attempt(const std::function<void()>& step);
    GameStatePaths statePaths() const;
    void saveEnded(const BackgroundFileWriter::Result& result);
    RecordReader state() const;
    RecordReader regionStatus(int32_t region) const;
    std::optional<RecordReader> typeProgress(const RecordReader& region, std::string_view type) const;
    // Unlocks the region's standard missions (table only), when the data and the save have them.
    void openStandardMissions(int32_t region);
    // Unlocks the region's other types that a win of standard mission `wonStandard` opens (table only).
    void openOtherTypes(int32_t region, int32_t wonStandard);
    int32_t stateInteger(std::string_view key) const;
    void storeAndSave(std::string_view tableKey, const std::string& key, plist::Value value);

    StaticData m_staticData;  // the record tables
    bool m_stateLoaded = false;
    std::optional<DataLoadError> m_loadError;
    bool m_recoveredSave = false;
    bool m_saveWasMissing = false;
    bool m_restoredFromBackup = false;
    std::string m_recoveryNote;
    std::string m_saveError;     // why the last write failed; empty while saves succeed
    int m_openBatches = 0;       // SaveBatch objects alive
    bool m_batchedSave = false;  // a save was asked for while a batch was open
};

}  // namespace rg
