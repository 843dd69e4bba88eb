// Feeds arbitrary bytes to the static-data readers: the property-list parse, then every section
// builder with its records. The text is either refused with a DataLoadError naming the file, or
// the records it built answer every lookup the menus make of them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "game/data/DataDocument.h"
#include "game/data/DataLoadError.h"
#include "game/data/StaticData.h"
#include "game/data/Utilities.h"
#include "game/data/WeaponState.h"

using rg::fuzz::fault;

namespace {

const std::string kFileName(rg::StaticData::kFileName);

// Every step a rifle counts can be looked up, and the arsenal's fully upgraded preview adds them.
void checkRifle(const std::shared_ptr<const rg::WeaponModel>& rifle) {
    for (const rg::UpgradeType type : rg::kAllUpgradeTypes) {
        const std::int32_t steps = rifle->howManyUpgradesOfThisType(type);
        for (std::int32_t step = 1; step <= steps; ++step) {
            if (rifle->getUpgradeModelForKey(type, step) == nullptr)
                fault("a counted step is missing", rifle->gunKey);
        }
        if (rifle->isUpgradeValid(type, steps + 1)) fault("a step past the last one is valid", rifle->gunKey);
    }
    rg::WeaponState preview;
    preview.myWeaponModel = rifle;
    preview.getMaxUpgradedStats();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rg::StaticData records;
    try {
        records.buildAll(
            rg::RecordReader(rg::parseDataDocument(rg::fuzz::asText(data, size), kFileName), kFileName, ""));
    } catch (const rg::DataLoadError& error) {
        if (error.file() != kFileName) fault("a refusal names another file", error.what());
        rg::fuzz::expectPrintable(error.what(), "a refusal");
        return 0;
    }

    for (const auto& [key, car] : records.carsTable()) {
        if (records.getCarModelForKey(key) != car) fault("a vehicle is not found by its key", key);
    }
    for (const auto& [key, rifle] : records.weaponTable()) {
        if (records.getWeaponModelForKey(key) != rifle) fault("a rifle is not found by its key", key);
        checkRifle(rifle);
    }
    for (const auto& [key, mission] : records.levelTable()) {
        if (records.getLevelForKey(key) != mission) fault("a mission is not found by its key", key);
        const auto parts = rg::Utilities::getMeLevelStruct(key);
        if (parts && records.getTotalNumberOfPlistLevels(parts->levelType, parts->regionNumber) < 1)
            fault("a mission's own region and type count none", key);
    }
    return 0;
}
