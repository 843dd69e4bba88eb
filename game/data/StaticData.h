// StaticData: the record tables built from "StaticData.plist", their section builders and lookups.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/CarModel.h"
#include "game/data/LevelModel.h"
#include "game/data/MiscModel.h"
#include "game/data/PlayerModel.h"
#include "game/data/RecordReader.h"
#include "game/data/WavePlan.h"
#include "game/data/WeaponModel.h"

namespace rg {

// Records are shared read-only once built; a holder of one (a rifle's WeaponState) keeps it alive.
template <typename T>
using RecordTable = std::map<std::string, std::shared_ptr<const T>, std::less<>>;

class StaticData {
  public:
    static constexpr std::string_view kFileName = "StaticData.plist";

    // --- Section builders: each takes its section's table and throws DataLoadError on a fault of
    // the file, including a record whose key is already in its table ---
    void parseCarModels(const RecordReader& section);     // "allCars" -> carsTable by carKey
    void parseWeaponModels(const RecordReader& section);  // "allWeapons" -> weaponTable by gunKey
    // "allLevels": regions from 1; each maps type names to missions numbered from 1, stored
    // under "region-levelKey-number" where levelKey is the record's own type field. Each region's
    // "openAfterStandard" table gives, for every other type the region has missions of, the
    // standard mission (1..the region's standard count) whose win opens that type; a type left
    // out, a type the region lacks, "standard" itself or a number out of range is refused.
    void parseLevelModel(const RecordReader& section);
    // Maps each mission type to its wave plans in order of "fromMission": the first from mission
    // 1, each later one from a higher number. Every type the missions use needs plans, so it runs
    // after parseLevelModel.
    void parseWavePlans(const RecordReader& section);
    void parsePlayerModel(const RecordReader& section);  // playerTable["player"]
    void parseMiscModel(const RecordReader& section);    // miscTable["misc"]

    // The sections of the root table in the order they must be built.
    struct Section {
        std::string_view name;  // "Cars", "Weapons", "Levels", "Waves", "Player", "Misc"
        bool required;          // "Player" and "Misc" may be absent
        void (StaticData::*build)(const RecordReader& section);
    };
    static const std::array<Section, 6>& sections();
    // Runs one section's builder on its table taken from the root.
    void buildSection(const Section& section, const RecordReader& root);
    // Runs every builder in order, as a check or a test does without waiting frames.
    void buildAll(const RecordReader& root);

    // --- Lookups: null when the key has no record ---
    std::shared_ptr<const CarModel> getCarModelForKey(std::string_view key) const;
    std::shared_ptr<const WeaponModel> getWeaponModelForKey(std::string_view key) const;
    std::shared_ptr<const LevelModel> getLevelForKey(std::string_view key) const;
    std::shared_ptr<const PlayerModel> getPlayerModel() const;
    std::shared_ptr<const MiscModel> getMiscModel() const;
    // How many missions of exactly this type the region has; 0 before the missions are built.
    int32_t getTotalNumberOfPlistLevels(std::string_view levelType, int32_t regionNumber) const;
    // The plan for mission `missionNumber` of the type in `region`: among the type's plans for
    // that region, or the plans for every region when it has none of its own, the one with the
    // highest "fromMission" not above the number; null for a type without plans or a number below 1.
    std::shared_ptr<const WavePlan> getWavePlan(std::string_view levelType, int32_t region,
                                                int32_t missionNumber) const;

    // The standard mission of the region whose win opens the type's missions; 0 for a type
    // nothing opens (the standard missions themselves, or one the region has no missions of).
    int32_t getOpeningStandardMission(std::string_view levelType, int32_t region) const;

    // --- Whole tables, for summaries ---
    const RecordTable<CarModel>& carsTable() const { return m_carsTable; }
    const RecordTable<WeaponModel>& weaponTable() const { return m_weaponTable; }
    const RecordTable<LevelModel>& levelTable() const { return m_levelTable; }
    using WavePlanTable = std::map<std::string, std::vector<std::shared_ptr<const WavePlan>>, std::less<>>;
    const WavePlanTable& wavePlanTable() const { return m_wavePlans; }
    // region -> type -> the standard mission whose win opens the type (parseLevelModel).
    using OpeningTable = std::map<int32_t, std::map<std::string, int32_t, std::less<>>>;
    const OpeningTable& openingTable() const { return m_openings; }

    // The key of a region record that holds its openings, not a mission type.
    static constexpr std::string_view kOpeningsKey = "openAfterStandard";

  private:
    void parseOpenings(const RecordReader& region, int32_t regionNumber);

    RecordTable<WeaponModel> m_weaponTable;
    RecordTable<LevelModel> m_levelTable;
    RecordTable<PlayerModel> m_playerTable;
    RecordTable<MiscModel> m_miscTable;
    RecordTable<CarModel> m_carsTable;
    WavePlanTable m_wavePlans;  // mission type -> plans by rising fromMission
    OpeningTable m_openings;
};

}  // namespace rg
