// PlayerModel: the player section of the static data; the game reads nothing from it.
#pragma once

#include <string>

#include "game/data/RecordReader.h"

namespace rg {

struct PlayerModel {
    std::string playerKey = "player";

    // Reads nothing from the section: the record only marks that the section was loaded.
    void initWithDic(const RecordReader& dic);
};

}  // namespace rg
