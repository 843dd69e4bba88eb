// Fuzzes the property-list reader, and through it the writer: whatever the reader accepts must
// write out, read back as an equal tree and write out again as the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/plist/PlistReader.h"
#include "engine/plist/PlistWriter.h"

namespace {

[[noreturn]] void fault(const char* what, const std::string& detail) {
    std::fprintf(stderr, "plist_fuzz: %s: %s\n", what, detail.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const rg::plist::ParseResult parsed =
        rg::plist::parseDocument(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed) {
        if (parsed.error.rfind("line ", 0) != 0) fault("rejection without a line", parsed.error);
        return 0;
    }

    std::string written;
    try {
        written = rg::plist::writeDocument(*parsed.root);
    } catch (const rg::plist::WriteError& error) {
        fault("accepted a tree the writer refuses", error.what());
    }
    const rg::plist::ParseResult reread = rg::plist::parseDocument(written);
    if (!reread) fault("cannot read back what was written", reread.error);
    if (!(rg::plist::Value(reread.root) == rg::plist::Value(parsed.root)))
        fault("round trip changed the tree", written);
    if (rg::plist::writeDocument(*reread.root) != written) fault("second write differs", written);
    return 0;
}
