/*
 * Converts between Weather values and their data words; weatherWithin compares a record's text
 * with what weatherName returns, so reading and naming share one spelling.
 */
#include "game/data/Weather.h"

#include <array>
#include <string>

#include <fmt/format.h>

#include "engine/core/PrintableText.h"

namespace rg {

namespace {

constexpr std::array kWeathers{Weather::Clear, Weather::Rain, Weather::Mist};

}  // namespace

std::string_view weatherName(Weather weather) {
    switch (weather) {
        case Weather::Clear:
            return "clear";
        case Weather::Rain:
            return "rain";
        case Weather::Mist:
            return "mist";
    }
    // Reached only by a value cast from outside the three enumerators; the switch returns for each
    // of those.
    return "clear";
}

Weather weatherWithin(const RecordReader& dic, std::string_view key) {
    if (!dic.presence(key)) return Weather::Clear;
    const std::string word = dic.text(key);
    for (const Weather weather : kWeathers) {
        if (word == weatherName(weather)) return weather;
    }
    dic.fail(key, fmt::format("\"{}\" is not one of clear, rain, mist", printable(word)));
}

}  // namespace rg
