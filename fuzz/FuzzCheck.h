// FuzzCheck: what every fuzz target does when its parser breaks a promise, and the promises they share.
// Include it once in each target: it also sets up the run.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/PrintableText.h"

namespace rg::fuzz {

// Stops the run as a finding: libFuzzer keeps the input that got here as a crash file.
[[noreturn]] inline void fault(std::string_view what, std::string_view detail) {
    std::fprintf(stderr, "fuzz finding: %.*s: %s\n", static_cast<int>(what.size()), what.data(),
                 printable(detail).c_str());
    std::abort();
}

// A message that quotes outside text must reach the log and the screen with its control
// characters escaped, whatever the text held.
inline void expectPrintable(std::string_view message, std::string_view where) {
    if (printable(message) != message) fault(std::string(where) + " quotes control characters raw", message);
}

// The input as text, as a parser of a file or a line sees it.
inline std::string_view asText(const unsigned char* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace rg::fuzz

// libFuzzer calls this once before the first input. The parsers log what they refuse, which at
// thousands of inputs a second would only slow the search and bury its findings.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rg::log::logger().set_level(spdlog::level::off);
    return 0;
}
