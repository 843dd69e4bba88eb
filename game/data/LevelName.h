// LevelName: the parts of a level key such as "1-standard-3".
#pragma once

#include <cstdint>
#include <string>

namespace rg {

struct LevelName {
    std::string levelName;     // the whole level key
    std::string levelType;     // "standard", "boss", "driving", "support", "mayor"
    int32_t regionNumber = 0;  // from 1
    int32_t levelNumber = 0;   // from 1 within the region and type

    bool operator==(const LevelName&) const = default;
};

}  // namespace rg
