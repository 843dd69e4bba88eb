// Utilities: level keys to records and back, upgrade codes to types and back, time texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/data/LevelName.h"
#include "game/data/UpgradeType.h"

namespace rg {

class Utilities {
  public:
    using UpgradeType = rg::UpgradeType;

    // --- Level keys ---
    // Splits "1-standard-3" into region 1, type "standard", number 3 and the key itself. Nothing for
    // a key that is not exactly three parts with a decimal region and number.
    static std::optional<LevelName> getMeLevelStruct(std::string_view levelKey);
    // "region-type-number" from the record's parts (its levelName is not read).
    static std::string getLevelNameForStruct(LevelName lvlNameStruct);

    // --- Upgrade codes ---
    // The type whose code equals the text exactly; any other text, "nv" and "sp" included, is Muzzle.
    static UpgradeType getTypeOfUpgradeEnum(std::string_view upgradeKey);
    // The type's code; nothing for a value outside the six.
    static std::optional<std::string_view> getUniqueIdForUpgradeType(UpgradeType upgrade);

    // --- Time texts ---
    // Seconds as a clock text in one of the fixed formats ("#00:00" gives "01:05" for 65.37);
    // "error" for a format we do not know.
    static std::string FloatToTime(float toConvert, std::string_view format);
};

}  // namespace rg
