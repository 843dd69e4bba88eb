/*
 * Turns the root table of the data file into tables of shared, read-only records and answers
 * lookups on them. buildAll walks the list from sections(), and buildSection takes each section's
 * table from the root and calls its builder through a member pointer. A builder fills records
 * through a RecordReader and moves them into its table; a fault throws and leaves in place what
 * was stored before it. The wave plans are checked against the level table, so the levels must be
 * built first.
 */
#include "game/data/StaticData.h"

#include <algorithm>
#include <map>

#include "game/data/AmountRange.h"
#include "game/data/Utilities.h"

namespace rg {

namespace {

constexpr std::string_view kStandardType = "standard";

// A second record under the same key would silently hide the first, so it is a fault of the file.
// The key is passed apart from the record because the record is moved into the table.
template <typename T>
void addRecord(RecordTable<T>& table, const std::string& key, T record, const RecordReader& dic,
               std::string_view keyName) {
    if (table.contains(key)) dic.fail(keyName, "a second record with the key \"" + key + "\"");
    table.emplace(key, std::make_shared<const T>(std::move(record)));
}

// Builds one record from each table of the section's list listKey, keyed by its field keyField.
template <typename T>
void addRecordList(RecordTable<T>& table, const RecordReader& section, const char* listKey,
                   const char* keyField, std::string T::*keyOf) {
    const plist::ListPtr list = section.list(listKey);
    for (std::size_t i = 0; i < list->size(); ++i) {
        const RecordReader dic = section.element(*list, i, listKey, keyField);
        T record;
        record.initWithDic(dic);
        // A copy, not a reference: the next line moves the record away, and its own key text with
        // it.
        const std::string key = record.*keyOf;
        addRecord(table, key, std::move(record), dic, keyField);
    }
}

template <typename T>
std::shared_ptr<const T> lookup(const RecordTable<T>& table, std::string_view key) {
    // The tables compare with std::less<>, so a string_view is searched for directly, without
    // building a std::string.
    const auto found = table.find(key);
    return found == table.end() ? nullptr : found->second;
}

}  // namespace

void StaticData::parseCarModels(const RecordReader& section) {
    addRecordList(m_carsTable, section, "allCars", "carKey", &CarModel::carKey);
}

void StaticData::parseWeaponModels(const RecordReader& section) {
    addRecordList(m_weaponTable, section, "allWeapons", "gunKey", &WeaponModel::gunKey);
}

// Missions are keyed by position and by their own levelKey field, not by the name of the list they
// stand in. The third record of a list in the first region, with levelKey "standard", becomes
// "1-standard-3"; two lists of one region whose records share a levelKey would clash at number 1.
void StaticData::parseLevelModel(const RecordReader& section) {
    const plist::ListPtr regions = section.list("allLevels");
    for (std::size_t r = 0; r < regions->size(); ++r) {
        const RecordReader region = section.element(*regions, r, "allLevels", "");
        const std::string regionNumber = std::to_string(r + 1);
        for (const auto& [typeName, missionsValue] : region.entries()) {
            // The openings entry is a table among mission lists; reading it as a list would throw.
            if (typeName == kOpeningsKey) continue;
            const plist::ListPtr missions = region.list(typeName);
            for (std::size_t n = 0; n < missions->size(); ++n) {
                RecordReader dic = region.element(*missions, n, typeName, "");
                const std::string levelKey =
                    regionNumber + "-" + dic.text("levelKey") + "-" + std::to_string(n + 1);
                // From here on a fault names the mission's full key besides its place in the list.
                dic = dic.named(levelKey);
                LevelModel level;
                level.initWithDic(dic);
                addRecord(m_levelTable, levelKey, std::move(level), dic, "levelKey");
            }
        }
        // Runs after the region's own missions are stored, because it counts them in the level
        // table.
        parseOpenings(region, static_cast<int32_t>(r + 1));
    }
}

// Checks both ways: each entry must name a type the region has, and each non-standard type must
// have an entry. When the region has no openings table the reader is empty, so the first loop does
// nothing and the second refuses the first non-standard type it meets.
void StaticData::parseOpenings(const RecordReader& region, int32_t regionNumber) {
    const RecordReader openings = region.nested(region.optionalTable(kOpeningsKey), kOpeningsKey);
    const int32_t standards = getTotalNumberOfPlistLevels(kStandardType, regionNumber);
    for (const auto& [typeName, value] : openings.entries()) {
        if (typeName == kStandardType)
            openings.fail(typeName, "the standard missions are not opened by a standard mission");
        if (getTotalNumberOfPlistLevels(typeName, regionNumber) == 0)
            openings.fail(typeName, "the region has no missions of this type");
        // Must come before the range check below, whose upper bound would otherwise be 0, under
        // its lower one.
        if (standards == 0) openings.fail(typeName, "the region has no standard mission to win");
        // In a region with 5 standard missions, 1 to 5 are accepted and 6 is refused.
        const int32_t won = amountWithin(openings, typeName, openings.integer(typeName), 1, standards);
        m_openings[regionNumber].insert_or_assign(typeName, won);
    }
    // A type that nothing opens could never be played.
    for (const auto& [key, level] : m_levelTable) {
        // The level table also holds the regions read earlier, so the region is compared too. A
        // key that does not split into three parts, such as one whose levelKey contains a dash, is
        // passed over here and refused by parseWavePlans.
        const auto parts = Utilities::getMeLevelStruct(key);
        if (!parts || parts->regionNumber != regionNumber || parts->levelType == kStandardType) continue;
        if (!openings.presence(parts->levelType))
            openings.fail(parts->levelType, "missing; each other mission type of the region needs the "
                                            "standard mission whose win opens it");
    }
}

// Stored numbers start at 1, so 0 can stand for both an unknown region and a type without an
// entry.
int32_t StaticData::getOpeningStandardMission(std::string_view levelType, int32_t region) const {
    const auto inRegion = m_openings.find(region);
    if (inRegion == m_openings.end()) return 0;
    const auto found = inRegion->second.find(levelType);
    return found == inRegion->second.end() ? 0 : found->second;
}

// The checks here give getWavePlan what it relies on: within one list, each region's plans start
// at mission 1 and rise strictly.
void StaticData::parseWavePlans(const RecordReader& section) {
    for (const auto& [levelType, plansValue] : section.entries()) {
        const plist::ListPtr list = section.list(levelType);
        if (list->empty()) section.fail(levelType, "lists no wave plan");
        std::vector<std::shared_ptr<const WavePlan>> plans;
        std::map<int32_t, int32_t> lastOfRegion;  // the fromMission of each region's plan so far
        for (std::size_t i = 0; i < list->size(); ++i) {
            const RecordReader dic = section.element(*list, i, levelType, "");
            WavePlan plan;
            plan.initWithDic(dic);
            // Each plan is compared only with the last one of its own region, so regions may be
            // mixed in a list: region 0 from 1, region 2 from 1, region 0 from 4 passes, while
            // another for region 0 from 4 is refused.
            const auto last = lastOfRegion.find(plan.region);
            if (last == lastOfRegion.end() && plan.fromMission != 1)
                dic.fail("fromMission", "the first plan of a type is for the missions from 1");
            if (last != lastOfRegion.end() && plan.fromMission <= last->second)
                dic.fail("fromMission", "should be above the plan before's " + std::to_string(last->second));
            lastOfRegion.insert_or_assign(plan.region, plan.fromMission);
            plans.push_back(std::make_shared<const WavePlan>(std::move(plan)));
        }
        m_wavePlans.insert_or_assign(levelType, std::move(plans));
    }
    // Asking for mission 1 is enough: each region's first plan starts there, so every later number
    // finds one too. A type with plans for region 2 alone fails here if region 1 has missions of
    // it.
    for (const auto& [key, level] : m_levelTable) {
        const auto parts = Utilities::getMeLevelStruct(key);
        if (!parts || !getWavePlan(level->levelKey, parts->regionNumber, 1))
            section.fail(level->levelKey, "no wave plan for the missions of this type (" + key + " is one)");
    }
}

// The key is the model's own default, the same text getPlayerModel looks up.
void StaticData::parsePlayerModel(const RecordReader& section) {
    PlayerModel player;
    player.initWithDic(section);
    const std::string key = player.playerKey;
    addRecord(m_playerTable, key, std::move(player), section, "");
}

void StaticData::parseMiscModel(const RecordReader& section) {
    MiscModel misc;
    misc.initWithDic(section);
    const std::string key = misc.miscModelKey;
    addRecord(m_miscTable, key, std::move(misc), section, "");
}

const std::array<StaticData::Section, 6>& StaticData::sections() {
    // The array's order is the build order. A row left out would still compile, but leave a null
    // build pointer for buildSection to call.
    static const std::array<Section, 6> kSections = {{
        {"Cars", true, &StaticData::parseCarModels},
        {"Weapons", true, &StaticData::parseWeaponModels},
        {"Levels", true, &StaticData::parseLevelModel},
        {"Waves", true, &StaticData::parseWavePlans},
        {"Player", false, &StaticData::parsePlayerModel},
        {"Misc", false, &StaticData::parseMiscModel},
    }};
    return kSections;
}

// A missing required section throws; a missing optional one becomes an empty table, so its builder
// runs either way.
void StaticData::buildSection(const Section& section, const RecordReader& root) {
    const plist::TablePtr table =
        section.required ? root.table(section.name) : root.optionalTable(section.name);
    (this->*section.build)(root.nested(table, section.name));
}

// A second run on the same object is refused at the first record key already stored.
void StaticData::buildAll(const RecordReader& root) {
    for (const Section& section : sections()) buildSection(section, root);
}

std::shared_ptr<const CarModel> StaticData::getCarModelForKey(std::string_view key) const {
    return lookup(m_carsTable, key);
}

std::shared_ptr<const WeaponModel> StaticData::getWeaponModelForKey(std::string_view key) const {
    return lookup(m_weaponTable, key);
}

std::shared_ptr<const LevelModel> StaticData::getLevelForKey(std::string_view key) const {
    return lookup(m_levelTable, key);
}

std::shared_ptr<const PlayerModel> StaticData::getPlayerModel() const {
    return lookup(m_playerTable, "player");
}

std::shared_ptr<const MiscModel> StaticData::getMiscModel() const {
    return lookup(m_miscTable, "misc");
}

// With plans for region 0 from missions 1 and 5, and one for region 2 from mission 1, mission 7 of
// region 3 gets the plan from 5, while mission 7 of region 2 gets its own from 1: a region with a
// plan of its own does not fall back to the shared ones.
std::shared_ptr<const WavePlan> StaticData::getWavePlan(std::string_view levelType, int32_t region,
                                                        int32_t missionNumber) const {
    const auto found = m_wavePlans.find(levelType);
    if (found == m_wavePlans.end()) return nullptr;
    const auto ofRegion = [&](const auto& candidate) { return candidate->region == region; };
    const bool ownPlans = region > 0 && std::any_of(found->second.begin(), found->second.end(), ofRegion);
    const int32_t planRegion = ownPlans ? region : 0;
    std::shared_ptr<const WavePlan> plan;
    for (const auto& candidate : found->second) {
        if (candidate->region != planRegion) continue;
        // Numbers rise within a region's plans, so no later one can match; a mission number below
        // 1 stops at the first plan and gives null. Plans of other regions must be skipped before
        // this test, as their numbers rise separately.
        if (candidate->fromMission > missionNumber) break;
        plan = candidate;
    }
    return plan;
}

// Compares the parsed parts, not a piece of text: "1-standard" is a part of "11-standard-2" too.
int32_t StaticData::getTotalNumberOfPlistLevels(std::string_view levelType, int32_t regionNumber) const {
    int32_t count = 0;
    for (const auto& [key, level] : m_levelTable) {
        const auto parts = Utilities::getMeLevelStruct(key);
        if (parts && parts->regionNumber == regionNumber && parts->levelType == levelType) ++count;
    }
    return count;
}

}  // namespace rg
