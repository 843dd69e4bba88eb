/*
 * Loads both shipped data files through the game's own builders and, only when both are sound,
 * prints a summary of the static data. The print helpers just read the finished tables; the one
 * judgement they add is the warning for a rifle without a price. A load fault ends the run with
 * its message on the error stream, so a run reports at most one fault.
 */
#include "game/data/DataCheck.h"

#include <map>
#include <ostream>

#include "engine/core/Folders.h"
#include "game/data/DataDocument.h"
#include "game/data/DataLoadError.h"
#include "game/data/GameStateFile.h"
#include "game/data/GameStateLayout.h"
#include "game/data/StaticData.h"
#include "game/data/Utilities.h"

namespace rg {

namespace {

void printVehicles(const StaticData& data, std::ostream& out) {
    out << "Vehicles: " << data.carsTable().size() << "\n";
    for (const auto& [key, car] : data.carsTable()) {
        out << "  " << key << " \"" << car->carName << "\": price " << car->price << ", gold "
            << car->goldPrice << "\n";
    }
}

// Every rifle lists the same upgrade types in the same order, which keeps the lines comparable.
void printRifles(const StaticData& data, std::ostream& out) {
    out << "Rifles: " << data.weaponTable().size() << "\n";
    for (const auto& [key, weapon] : data.weaponTable()) {
        out << "  " << key << " \"" << weapon->nameOfGun << "\": upgrade steps";
        for (const UpgradeType type : kAllUpgradeTypes) {
            out << " " << upgradeTypeName(type) << " " << weapon->howManyUpgradesOfThisType(type);
        }
        out << "\n";
        // A price of 0 is "not sold for that currency", so with both 0 the arsenal never sells it.
        if (weapon->price <= 0 && weapon->goldPrice <= 0)
            out << "  warning: " << key << " has no price in money or gold: the arsenal does not sell it\n";
    }
}

// Groups the missions by region and then by type in ordered maps, so regions print in rising
// number and types alphabetically within each.
void printMissions(const StaticData& data, std::ostream& out) {
    std::map<int32_t, std::map<std::string, int32_t>> counts;
    for (const auto& entry : data.levelTable()) {
        // A level key that cannot be split into region and type is left out of the groups, though
        // the total printed below still counts it.
        if (const auto parts = Utilities::getMeLevelStruct(entry.first)) {
            // Assigned, not added: the call already returns the whole count for that type and
            // region. Five keys of one type in one region store the same number five times under
            // one entry.
            counts[parts->regionNumber][parts->levelType] =
                data.getTotalNumberOfPlistLevels(parts->levelType, parts->regionNumber);
        }
    }
    out << "Missions: " << data.levelTable().size() << "\n";
    for (const auto& [region, types] : counts) {
        out << "  region " << region << ":";
        for (const auto& [type, count] : types) out << " " << type << " " << count;
        out << "\n";
        for (const auto& [type, count] : types) {
            // An opening mission of 0 means there is none to report, so no line is printed for
            // that type.
            if (const int32_t opening = data.getOpeningStandardMission(type, region))
                out << "    " << type << " opens when standard mission " << opening << " is won\n";
        }
    }
}

// Each plan's first mission, its poachers, the size of every wave and each kind's health, so a
// balance pass can see how a type's missions grow.
void printWaves(const StaticData& data, std::ostream& out) {
    out << "Waves:\n";
    for (const auto& [levelType, plans] : data.wavePlanTable()) {
        for (const auto& plan : plans) {
            out << "  " << levelType;
            // A plan whose region is 0 or less prints without a region.
            if (plan->region > 0) out << " of region " << plan->region;
            out << " from " << plan->fromMission << ": " << plan->poachers
                << (plan->poachers == 1 ? " poacher" : " poachers") << ", waves of";
            for (const WaveMix& wave : plan->waves) {
                out << " " << wave.total();
                if (wave.rexes > 0) out << " (" << wave.rexes << (wave.rexes == 1 ? " rex)" : " rexes)");
            }
            out << ", one dinosaur every " << plan->timeBetweenEnemies << " s; health raptor "
                << plan->health.raptor << ", triceratops " << plan->health.triceratops << ", rex "
                << plan->health.rex << "\n";
        }
    }
}

}  // namespace

int runDataCheck(const std::filesystem::path& dataDir, std::ostream& out, std::ostream& err) {
    const std::string staticPath = joinPath(dataDir.string(), StaticData::kFileName);
    const std::string templatePath = joinPath(dataDir.string(), kGameStateFileName);
    // Declared outside the try block because the summary after it reads the loaded tables.
    StaticData data;
    try {
        data.buildAll(RecordReader(readDataDocument(staticPath), staticPath, ""));
        // The parsed table is dropped: only the exception matters here. The static data goes
        // first, so a fault there leaves the template unread in this run.
        parseGameState(readDataBytes(templatePath), templatePath);
    } catch (const DataLoadError& error) {
        err << "Data check failed: " << error.what() << "\n";
        return 1;
    }
    // Nothing reaches `out` before this point, so a failed check leaves no partial summary there.
    out << "Static data: " << staticPath << "\n";
    printVehicles(data, out);
    printRifles(data, out);
    printMissions(data, out);
    printWaves(data, out);
    out << "Saved-state template: " << templatePath << ": every key present\n";
    return 0;
}

}  // namespace rg
