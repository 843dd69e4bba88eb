/*
 * Reads one wave plan from its table, refusing values outside the plan's bounds, and sums up its
 * waves. initWithDic fills the fields in turn and throws at the first fault, so a plan whose
 * reading threw is only partly filled and should be dropped. The two size methods work from the
 * waves held and give 0 while there are none.
 */
#include "game/data/WavePlan.h"

#include <algorithm>
#include <string>

#include "game/data/AmountRange.h"

namespace rg {

namespace {

// Zero passes here, since a plan may have no poachers and a wave may lack a kind.
int32_t countWithin(const RecordReader& dic, std::string_view key, int32_t most) {
    const int32_t count = dic.integer(key);
    if (count < 0 || count > most)
        dic.fail(key, std::to_string(count) + " is outside 0.." + std::to_string(most));
    return count;
}

}  // namespace

int32_t WavePlan::largestWave() const {
    int32_t largest = 0;
    for (const WaveMix& wave : waves) largest = std::max(largest, wave.total());
    return largest;
}

int32_t WavePlan::totalDinosaurs() const {
    int32_t total = 0;
    for (const WaveMix& wave : waves) total += wave.total();
    return total;
}

void WavePlan::initWithDic(const RecordReader& dic) {
    region = dic.optionalInteger("region", 0);
    if (region < 0) dic.fail("region", "regions are numbered from 1 (0 or none: every region)");
    fromMission = dic.integer("fromMission");
    if (fromMission < 1) dic.fail("fromMission", "missions are numbered from 1");
    poachers = countWithin(dic, "poachers", kMostPoachers);
    timeBetweenEnemies = dic.textDecimal("spawnSeconds");
    // The negated comparison refuses NaN as well as 0 and negatives.
    if (!(timeBetweenEnemies > 0.0f)) dic.fail("spawnSeconds", "should be above 0 seconds");

    health.raptor = amountWithin(dic, "raptorHealth", dic.integer("raptorHealth"), 1, kMostDinosaurHealth);
    health.triceratops =
        amountWithin(dic, "triceratopsHealth", dic.integer("triceratopsHealth"), 1, kMostDinosaurHealth);
    health.rex = amountWithin(dic, "rexHealth", dic.integer("rexHealth"), 1, kMostDinosaurHealth);

    const plist::ListPtr list = dic.list("waves");
    if (list->empty() || list->size() > static_cast<std::size_t>(kMostWaves))
        dic.fail("waves", "should hold 1.." + std::to_string(kMostWaves) + " waves, holds " +
                              std::to_string(list->size()));
    // Reading into a plan that already has waves replaces them instead of adding to them.
    waves.clear();
    for (std::size_t i = 0; i < list->size(); ++i) {
        const RecordReader wave = dic.element(*list, i, "waves", "");
        WaveMix mix;
        mix.raptors = countWithin(wave, "raptors", kMostDinosaursInAWave);
        mix.triceratops = countWithin(wave, "triceratops", kMostDinosaursInAWave);
        mix.rexes = countWithin(wave, "rexes", kMostDinosaursInAWave);
        // Each kind can pass its own check and the sum still be too large: 10 + 10 + 5 is 25,
        // above 24.
        if (mix.total() < 1 || mix.total() > kMostDinosaursInAWave)
            wave.fail("", "sends " + std::to_string(mix.total()) + " dinosaurs; a wave sends 1.." +
                              std::to_string(kMostDinosaursInAWave));
        waves.push_back(mix);
    }
}

}  // namespace rg
