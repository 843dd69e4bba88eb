// Fuzzes the property-list reader, and through it the writer: whatever the reader accepts must
// write out, read back as an equal tree and write out again as the same bytes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/plist/PlistReader.h"
#include "engine/plist/PlistWriter.h"
#include "fuzz/FuzzCheck.h"

using rg::fuzz::fault;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const rg::plist::TablePtr parsed = rg::plist::parseDocument(rg::fuzz::asText(data, size), error);
    if (!parsed) {
        if (error.rfind("line ", 0) != 0) fault("rejection without a line", error);
        return 0;
    }

    const std::optional<std::string> written = rg::plist::writeDocument(*parsed, error);
    if (!written) fault("accepted a tree the writer refuses", error);
    const rg::plist::TablePtr reread = rg::plist::parseDocument(*written, error);
    if (!reread) fault("cannot read back what was written", error);
    if (!(rg::plist::Value(reread) == rg::plist::Value(parsed)))
        fault("round trip changed the tree", *written);
    if (rg::plist::writeDocument(*reread, error) != written) fault("second write differs", *written);
    return 0;
}
