// MiscModel: the miscellaneous section of the static data; the game reads nothing from it.
#pragma once

#include <string>

#include "game/data/RecordReader.h"

namespace rg {

struct MiscModel {
    std::string miscModelKey = "misc";

    // Reads nothing from the section: the record only marks that the section was loaded.
    void initWithDic(const RecordReader& dic);
};

}  // namespace rg
