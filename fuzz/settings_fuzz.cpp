// Feeds arbitrary text to the settings reader: it must never crash, and whatever it accepts must
// write out and read back to the same settings.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/SettingsFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto parsed = rg::parseSettings(text, error);
    if (!parsed) return 0;
    // Compared as text: a stored NaN never equals itself as a value.
    const std::string written = rg::serializeSettings(*parsed);
    const auto reread = rg::parseSettings(written, error);
    if (!reread || rg::serializeSettings(*reread) != written) std::abort();
    return 0;
}
