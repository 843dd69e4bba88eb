/*
 * Turns the timed actions of a parsed script into calls on InputInjector. load() reads a file and
 * hands its text to fromText(), which parses it and builds the player; attach() hooks runDue()
 * into the engine's frame, and runDue() passes due actions to perform(). Script positions stay in
 * reference pixels until their action runs. Problems from reading, parsing and playing alike go
 * through report(), which lets later actions play on.
 */
#include "engine/ui/InputScriptPlayer.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PrintableText.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TapObject.h"

namespace rg {

namespace {

static_assert(Canvas::kReferenceWidth == kReferenceWidth && Canvas::kReferenceHeight == kReferenceHeight,
              "scripts speak the canvas's reference pixels");

// Fingers of a hold stand in a row across the screen's centre, a thumb's width apart.
std::vector<glm::vec2> holdPoints(int fingers) {
    constexpr double kSpacing = 150.0;
    std::vector<glm::vec2> points;
    // Starts half the row's width left of the centre: 3 fingers begin at 960 - 150 * 2 * 0.5 = 810
    // and stand at 810, 960 and 1110; a single finger stands at 960.
    const double first = kReferenceWidth * 0.5 - kSpacing * (fingers - 1) * 0.5;
    for (int i = 0; i < fingers; ++i)
        points.push_back(referenceToWindow({first + kSpacing * i, kReferenceHeight * 0.5}));
    return points;
}

}  // namespace

InputScriptPlayer::InputScriptPlayer(InputScript script, std::string sourceName)
    : script_(std::move(script)), source_(std::move(sourceName)) {
    for (const InputScriptError& error : script_.errors) report(error.line, error.message);
}

std::shared_ptr<InputScriptPlayer> InputScriptPlayer::fromText(std::string_view text,
                                                               std::string sourceName) {
    return std::shared_ptr<InputScriptPlayer>(
        new InputScriptPlayer(parseInputScript(text), std::move(sourceName)));
}

std::shared_ptr<InputScriptPlayer> InputScriptPlayer::load(const std::filesystem::path& file) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    std::string problem;
    std::string text;
    if (ec) {
        problem = "cannot read the input script: " + ec.message();
    } else if (size > kMaxScriptBytes) {
        problem = "input script larger than " + std::to_string(kMaxScriptBytes) + " bytes";
    } else {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        // An empty file passes: inserting no characters sets the fail bit on `bytes`, not on `in`.
        // A file that did not open is caught here.
        if (!in) problem = "cannot read the input script";
        text = bytes.str();
    }
    auto player = fromText(problem.empty() ? std::string_view(text) : std::string_view(), file.string());
    if (!problem.empty()) player->report(0, problem);
    return player;
}

void InputScriptPlayer::report(int line, const std::string& message) {
    std::string where = source_;
    if (line > 0) where += ":" + std::to_string(line);
    // Messages quote the script's own words, which must not reach the terminal as control codes.
    errors_.push_back(printable(where + ": " + message));
    log::error("{}", errors_.back());
}

void InputScriptPlayer::attach(Engine& engine) {
    std::shared_ptr<InputScriptPlayer> self = shared_from_this();
    // The captured `self` keeps the player alive after the caller drops its pointer; the engine is
    // held by reference only.
    engine.addSystem(FrameSystem::InputScript, [self, &engine] { self->runDue(engine.time().unscaledTime); });
}

void InputScriptPlayer::runDue(double now) {
    // Stops at the first action that is not due, so the actions must be sorted by time. After a
    // long frame it catches up: at now = 1.2, actions timed 1.0 and 1.1 run in order in this one
    // call and one timed 1.5 waits. next_ moves on before perform() runs, so no action is played
    // twice.
    while (next_ < script_.actions.size() && script_.actions[next_].time <= now)
        perform(script_.actions[next_++]);
}

void InputScriptPlayer::perform(const InputAction& action) {
    switch (action.kind) {
        case InputActionKind::TapObject:
            if (const std::string problem = tapObject(action.path); !problem.empty())
                report(action.line, problem);
            return;
        case InputActionKind::TapPoint:
            InputInjector::tap(referenceToWindow(action.from));
            return;
        case InputActionKind::Drag:
            InputInjector::drag(referenceToWindow(action.from), referenceToWindow(action.to),
                                static_cast<float>(action.duration));
            return;
        case InputActionKind::KeyPress:
            InputInjector::pressKey(action.key);
            return;
        case InputActionKind::KeyHold:
            InputInjector::holdKey(action.key, static_cast<float>(action.duration));
            return;
        case InputActionKind::Hold:
            InputInjector::hold(holdPoints(action.fingers), static_cast<float>(action.duration));
            return;
        case InputActionKind::FingerDown:
            pressFinger(action);
            return;
        case InputActionKind::FingerMove:
            if (const int id = fingerDown(action.finger)) {
                InputInjector::moveFinger(id, referenceToWindow(action.to),
                                          static_cast<float>(action.duration));
            } else {
                report(action.line, "finger '" + action.finger + "' is not down");
            }
            return;
        case InputActionKind::FingerUp:
            if (const int id = fingerDown(action.finger)) {
                InputInjector::releaseFinger(id);
            } else {
                report(action.line, "finger '" + action.finger + "' is not down");
            }
            return;
        case InputActionKind::MouseMove:
            InputInjector::moveMouse(referenceToWindow(action.to));
            return;
        case InputActionKind::MouseMotion:
            InputInjector::moveMouseBy(referenceToWindow(action.to));
            return;
        case InputActionKind::MouseButtonHold:
            InputInjector::holdMouseButton(action.button, static_cast<float>(action.duration));
            return;
    }
}

void InputScriptPlayer::pressFinger(const InputAction& action) {
    if (fingerDown(action.finger)) {
        report(action.line, "finger '" + action.finger + "' is already down");
        return;
    }
    glm::vec2 at = referenceToWindow(action.from);
    if (!action.path.empty()) {
        std::string problem;
        const auto centre = uiObjectCentre(action.path, problem);
        if (!centre) {
            report(action.line, problem);
            return;
        }
        at = *centre;
    }
    const int id = InputInjector::pressFinger(at, action.lifts ? static_cast<float>(action.duration) : -1.0f);
    // A name may be used again once its finger has lifted. The old entry must go, because
    // fingerDown() stops at the first match and would find the old id.
    std::erase_if(fingers_, [&](const auto& named) { return named.first == action.finger; });
    fingers_.emplace_back(action.finger, id);
}

int InputScriptPlayer::fingerDown(const std::string& name) const {
    for (const auto& [named, id] : fingers_) {
        // An entry outlives its finger, since a timed press ends without a FingerUp action, so the
        // injector is asked whether the id is still down.
        if (named == name) return InputInjector::fingerDown(id) ? id : 0;
    }
    return 0;
}

}  // namespace rg
