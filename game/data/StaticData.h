// StaticData: the record tables built from "StaticData.plist", their section builders and lookups.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "game/data/CarModel.h"
#include "game/data/LevelModel.h"
#include "game/data/MiscModel.h"
#include "game/data/PlayerModel.h"
#include "game/data/RecordReader.h"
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
    // under "region-levelKey-number" where levelKey is the record's own type field.
    void parseLevelModel(const RecordReader& section);
    void parsePlayerModel(const RecordReader& section);  // playerTable["player"]
    void parseMiscModel(const RecordReader& section);    // miscTable["misc"]

    // The sections of the root table in the order they must be built.
    struct Section {
        std::string_view name;  // "Cars", "Weapons", "Levels", "Player", "Misc"
        bool required;          // "Player" and "Misc" may be absent
        void (StaticData::*build)(const RecordReader& section);
    };
    static const std::array<Section, 5>& sections();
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

    // --- Whole tables, for summaries ---
    const RecordTable<CarModel>& carsTable() const { return m_carsTable; }
    const RecordTable<WeaponModel>& weaponTable() const { return m_weaponTable; }
    const RecordTable<LevelModel>& levelTable() const { return m_levelTable; }

  private:
    RecordTable<WeaponModel> m_weaponTable;
    RecordTable<LevelModel> m_levelTable;
    RecordTable<PlayerModel> m_playerTable;
    RecordTable<MiscModel> m_miscTable;
    RecordTable<CarModel> m_carsTable;
};

}  // namespace rg
