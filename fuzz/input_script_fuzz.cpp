// Feeds arbitrary bytes to the input-script parser: it must never crash, what it reports must hold
// together (every action and error on a real line, actions in time order, values in range), and
// every action it read, written back as its line, must read as the same action again.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/input/InputScript.h"
#include "fuzz/FuzzCheck.h"

namespace {

bool sameWhenWrittenBack(const rg::InputAction& a) {
    const rg::InputScript again = rg::parseInputScript(rg::formatInputAction(a));
    if (!again.errors.empty() || again.actions.size() != 1) return false;
    const rg::InputAction& b = again.actions.front();
    return b.time == a.time && b.kind == a.kind && b.path == a.path && b.from == a.from && b.to == a.to &&
           b.duration == a.duration && b.key == a.key && b.button == a.button && b.fingers == a.fingers &&
           b.finger == a.finger && b.lifts == a.lifts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = rg::fuzz::asText(data, size);
    const rg::InputScript script = rg::parseInputScript(text);
    const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    double previous = 0.0;
    for (const rg::InputAction& action : script.actions) {
        if (action.line < 1 || action.line > lines) std::abort();
        if (!(action.time >= previous) || action.time > rg::kMaxScriptSeconds) std::abort();
        if (!(action.duration >= 0.0) || action.duration > rg::kMaxScriptSeconds) std::abort();
        if (!std::isfinite(action.from.x) || !std::isfinite(action.from.y) || !std::isfinite(action.to.x) ||
            !std::isfinite(action.to.y))
            std::abort();
        if (action.fingers < 1 || action.fingers > rg::kMaxScriptFingers) std::abort();
        const bool named = action.kind == rg::InputActionKind::FingerDown ||
                           action.kind == rg::InputActionKind::FingerMove ||
                           action.kind == rg::InputActionKind::FingerUp;
        if (named != !action.finger.empty() || action.finger.size() > rg::kMaxFingerNameLength) std::abort();
        if (action.lifts && action.kind != rg::InputActionKind::FingerDown) std::abort();
        if (!sameWhenWrittenBack(action)) std::abort();
        previous = action.time;
    }
    for (const rg::InputScriptError& error : script.errors) {
        if (error.line < 1 || error.line > lines || error.message.empty()) std::abort();
    }
    return 0;
}
