#include "engine/input/InputRecorder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/ReferencePixels.h"

namespace rg {

namespace {

// Times and durations are written to a ten-thousandth of a second: readable, and far inside the
// half frame of room every time and duration is given.
double rounded(double seconds) {
    return std::round(seconds * 1e4) / 1e4;
}

// Held past the end of the recording, so a replay that stops where it stopped still has it down.
constexpr double kPastTheEnd = 1.0;

}  // namespace

std::shared_ptr<InputRecorder> InputRecorder::create() {
    return std::shared_ptr<InputRecorder>(new InputRecorder());
}

void InputRecorder::attach(Engine& engine) {
    std::shared_ptr<InputRecorder> self = shared_from_this();
    engine.addSystem(FrameSystem::InputRecord, [self, &engine] {
        self->recordFrame(engine.time().unscaledTime, engine.time().unscaledDeltaTime,
                          Input::appliedEvents());
    });
}

void InputRecorder::recordFrame(double unscaledTime, float unscaledDeltaTime,
                                std::span<const InputEvent> events) {
    ++frame_;
    now_ = unscaledTime;
    delta_ = unscaledDeltaTime;
    // Half a frame before the previous frame began its input: its script phase queues for this one.
    // Events of the very first frame came before any script could run; they go at 0, a frame late.
    const double previousFrame = unscaledTime - unscaledDeltaTime;
    actionTime_ = std::max(0.0, rounded(previousFrame - previousDelta_ * 0.5));
    previousDelta_ = unscaledDeltaTime;
    mouseThisFrame_.reset();
    motionThisFrame_.reset();
    for (OpenFinger& finger : fingers_) finger.moveThisFrame.reset();

    for (const InputEvent& e : events) {
        const bool mouseFinger = e.id == Input::kMouseFingerId;
        switch (e.kind) {
            case InputEventKind::PointerDown:
                if (!mouseFinger) fingerDown(e);
                break;
            case InputEventKind::PointerMove:
                if (OpenFinger* finger = mouseFinger ? nullptr : openFinger(e.id))
                    fingerMove(*finger, e.position);
                break;
            case InputEventKind::PointerUp:
            case InputEventKind::PointerCancel:
                if (!mouseFinger) fingerUp(e);
                break;
            case InputEventKind::KeyDown:
                holdDown(e, InputActionKind::KeyHold);
                break;
            case InputEventKind::MouseButtonDown:
                mouseTo(e.position);
                holdDown(e, InputActionKind::MouseButtonHold);
                break;
            case InputEventKind::KeyUp:
                holdUp(e);
                break;
            case InputEventKind::MouseButtonUp:
                mouseTo(e.position);
                holdUp(e);
                break;
            case InputEventKind::MouseMove:
                mouseTo(e.position);
                break;
            case InputEventKind::MouseMotion:
                mouseBy(e.position);
                break;
        }
    }
}

InputAction& InputRecorder::add(InputActionKind kind) {
    InputAction& action = actions_.emplace_back();
    action.time = actionTime_;
    action.kind = kind;
    mouseThisFrame_.reset();
    motionThisFrame_.reset();
    return action;
}

InputRecorder::OpenFinger* InputRecorder::openFinger(int id) {
    const auto it =
        std::find_if(fingers_.begin(), fingers_.end(), [id](const OpenFinger& f) { return f.id == id; });
    return it == fingers_.end() ? nullptr : &*it;
}

void InputRecorder::fingerDown(const InputEvent& e) {
    if (openFinger(e.id)) return;
    InputAction& press = add(InputActionKind::FingerDown);
    press.finger = "f" + std::to_string(nextFinger_++);
    press.from = windowToReference(e.position);
    fingers_.push_back({e.id, actions_.size() - 1, now_, frame_, e.position, std::nullopt});
}

void InputRecorder::fingerMove(OpenFinger& finger, glm::vec2 to) {
    if (to == finger.at) return;
    finger.at = to;
    // A finger goes down where it is at the end of its first frame: a script cannot move it before
    // its down is applied.
    if (finger.downFrame == frame_) {
        actions_[finger.press].from = windowToReference(to);
        return;
    }
    if (finger.moveThisFrame) {
        actions_[*finger.moveThisFrame].to = windowToReference(to);
        return;
    }
    InputAction& move = add(InputActionKind::FingerMove);
    move.finger = actions_[finger.press].finger;
    move.to = windowToReference(to);
    finger.moveThisFrame = actions_.size() - 1;
}

void InputRecorder::fingerUp(const InputEvent& e) {
    OpenFinger* finger = openFinger(e.id);
    if (!finger) return;
    if (e.kind == InputEventKind::PointerUp) fingerMove(*finger, e.position);
    InputAction& press = actions_[finger->press];
    press.lifts = true;
    press.duration = lastedUntilNow(finger->downAt);
    std::erase_if(fingers_, [id = e.id](const OpenFinger& f) { return f.id == id; });
}

void InputRecorder::holdDown(const InputEvent& e, InputActionKind kind) {
    const auto same = [&e](const OpenHold& h) { return h.downKind == e.kind && h.id == e.id; };
    if (std::any_of(holds_.begin(), holds_.end(), same)) return;
    InputAction& action = add(kind);
    if (kind == InputActionKind::KeyHold) {
        action.key = static_cast<Key>(e.id);
    } else {
        action.button = static_cast<MouseButton>(e.id);
    }
    holds_.push_back({e.kind, e.id, actions_.size() - 1, now_});
}

void InputRecorder::holdUp(const InputEvent& e) {
    const InputEventKind downKind =
        e.kind == InputEventKind::KeyUp ? InputEventKind::KeyDown : InputEventKind::MouseButtonDown;
    const auto it = std::find_if(holds_.begin(), holds_.end(),
                                 [&](const OpenHold& h) { return h.downKind == downKind && h.id == e.id; });
    if (it == holds_.end()) return;
    actions_[it->action].duration = lastedUntilNow(it->downAt);
    holds_.erase(it);
}

void InputRecorder::mouseTo(glm::vec2 position) {
    if (mouse_ == position) return;
    mouse_ = position;
    // Moves of one frame become one, unless a button went down or up between them: its position
    // must stay where the button found it.
    if (mouseThisFrame_) {
        actions_[*mouseThisFrame_].to = windowToReference(position);
        return;
    }
    InputAction& move = add(InputActionKind::MouseMove);
    move.to = windowToReference(position);
    mouseThisFrame_ = actions_.size() - 1;
}

void InputRecorder::mouseBy(glm::vec2 delta) {
    // The motions of one frame become one, as they are read: the frame's sum.
    if (motionThisFrame_) {
        motionSum_ += delta;
        actions_[*motionThisFrame_].to = windowToReference(motionSum_);
        return;
    }
    InputAction& motion = add(InputActionKind::MouseMotion);
    motionSum_ = delta;
    motion.to = windowToReference(delta);
    motionThisFrame_ = actions_.size() - 1;
}

double InputRecorder::lastedUntilNow(double downAt) const {
    // The injector counts a hold from the frame after it went down and lifts it in the first frame
    // whose count reaches its duration; half this frame short of the time held is that frame.
    return std::max(0.0, rounded(now_ - downAt - delta_ * 0.5));
}

std::string InputRecorder::script(std::string_view header) const {
    std::vector<InputAction> actions = actions_;
    for (const OpenHold& hold : holds_)
        actions[hold.action].duration = rounded(now_ - hold.downAt + kPastTheEnd);
    std::string out;
    std::size_t start = 0;
    while (start < header.size()) {
        const std::size_t end = std::min(header.find('\n', start), header.size());
        out += "# ";
        out += header.substr(start, end - start);
        out += '\n';
        start = end + 1;
    }
    for (const InputAction& action : actions) {
        out += formatInputAction(action);
        out += '\n';
    }
    return out;
}

}  // namespace rg
