// Feeds arbitrary text to the settings reader: it must never crash, and whatever it accepts must
// write out and read back to the same settings.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/SettingsFormat.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto parsed = rg::parseSettings(rg::fuzz::asText(data, size), error);
    if (!parsed) {
        if (error.rfind("line ", 0) != 0) rg::fuzz::fault("rejection without a line", error);
        return 0;
    }
    // Compared as text: a stored NaN never equals itself as a value.
    const std::string written = rg::serializeSettings(*parsed);
    const auto reread = rg::parseSettings(written, error);
    if (!reread || rg::serializeSettings(*reread) != written)
        rg::fuzz::fault("round trip changed the settings", written);
    return 0;
}
