#include "game/mission/KillCam.h"

#include <cmath>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/control/MissionOptions.h"
#include "game/mission/DinoAI.h"
#include "kits/character/CharacterHealth.h"
#include "kits/character/SniperRifle.h"

namespace rg {

namespace {

constexpr float kChase = 1.6f;    // the camera rides this far behind the bullet
constexpr float kAbove = 0.35f;   // and this far above its line
constexpr float kStandOff = 4.5f;    // on the target: this far back along the shot
constexpr float kHoldAbove = 1.4f;   // and this far above it
constexpr float kBodyHeight = 0.6f;  // the camera looks at the body this high over its feet
constexpr float kOrbit = 0.5f;     // radians it turns round the target while it holds

// The shot struck a dinosaur or a character and left it dead.
bool killed(const ShotOutcome& shot) {
    if (shot.result != ShotResult::Body && shot.result != ShotResult::Head) return false;
    const GameObject* target = shot.hit.target.get();
    if (!target) return false;
    if (const DinoAI* dino = target->getComponent<DinoAI>()) return !dino->IsAlive;
    if (const CharacterHealth* health = target->getComponent<CharacterHealth>()) return health->isDead();
    return false;
}

// A pointer or key went down this frame: the player wants the game back.
bool skipAsked() {
    for (const InputEvent& e : Input::appliedEvents()) {
        if (e.kind == InputEventKind::PointerDown || e.kind == InputEventKind::MouseButtonDown ||
            e.kind == InputEventKind::KeyDown)
            return true;
    }
    return false;
}

}  // namespace

void KillCam::awake() {
    if (!rifle) return;
    rifle->onShot().add(
        [this](const ShotOutcome& shot) {
            if (!killed(shot)) return;
            const Camera* eye = rifle ? rifle->camera() : nullptr;
            from_ = eye ? eye->transform().position() : rifle->transform().position();
            to_ = shot.end;
            victim_ = shot.hit.target;
            killAt_ = Time::of(gameObject().engine()).timeAsDouble();
        },
        this);
}

void KillCam::ask(std::function<void()> then) {
    if (playing() || phase_ == Phase::Asked) {
        // One replay at a time; a second ask waits for the same end.
        if (then) {
            auto first = std::move(then_);
            then_ = [first = std::move(first), then = std::move(then)] {
                if (first) first();
                then();
            };
        }
        return;
    }
    then_ = std::move(then);
    if (!MissionOptions::read(Settings::instance()).killCam) {
        finish();
        return;
    }
    phase_ = Phase::Asked;
    askedAt_ = Time::of(gameObject().engine()).timeAsDouble();
}

void KillCam::begin() {
    log::info("kill cam: the killing shot again, {:.0f} m from the rifle to the target", glm::length(to_ - from_));
    phase_ = Phase::Flying;
    age_ = 0.0f;
    Time::of(gameObject().engine()).hold(kTimeHold, kTimeScale);
    if (rifle) rifle->setScoped(false);
    hidControls_ = controls && controls->activeSelf();
    if (hidControls_) controls->setActive(false);
    setActive(playerCamera, false);
    if (camera) camera->setTag("MainCamera");
    setActive(camera, true);
    setActive(bullet, true);
    setActive(overlay, true);
    place(0.0f);
}

void KillCam::skip() {
    if (playing()) finish();
}

void KillCam::finish() {
    const bool wasPlaying = playing();
    phase_ = Phase::Idle;
    if (wasPlaying) {
        Time::of(gameObject().engine()).release(kTimeHold);
        setActive(bullet, false);
        setActive(overlay, false);
        setActive(camera, false);
        if (camera) camera->setTag("Untagged");
        setActive(playerCamera, true);
        if (hidControls_) setActive(controls, true);
        hidControls_ = false;
    }
    if (auto then = std::move(then_)) {
        then_ = nullptr;
        then();
    }
}

// The bullet flies from the rifle to the hit in kFlightSeconds with the camera riding behind it;
// then the camera stands off the target and turns slowly round it.
void KillCam::place(float seconds) {
    const glm::vec3 line = to_ - from_;
    const float length = glm::length(line);
    const glm::vec3 forward = length > 1e-3f ? line / length : glm::vec3(0.0f, 0.0f, 1.0f);
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    if (phase_ == Phase::Flying) {
        const float t = std::min(1.0f, seconds / kFlightSeconds);
        // Quick off the muzzle, slowing as it nears the target.
        const float eased = 1.0f - (1.0f - t) * (1.0f - t);
        const glm::vec3 at = from_ + line * eased;
        if (bullet) {
            bullet->transform().setPosition(at);
            bullet->transform().lookAt(to_ + forward);
        }
        if (camera) {
            camera->transform().setPosition(at - forward * kChase + up * kAbove);
            camera->transform().lookAt(at + forward * 2.0f);
        }
        return;
    }
    // On the body as it falls (the point struck is empty air once it has).
    const glm::vec3 target = victim_ ? victim_->transform().position() + up * kBodyHeight : to_;
    const float turn = kOrbit * std::min(1.0f, seconds / kHoldSeconds);
    glm::vec3 back = -forward;
    back.y = 0.0f;
    back = glm::length(back) > 1e-3f ? glm::normalize(back) : glm::vec3(0.0f, 0.0f, -1.0f);
    const glm::vec3 side = glm::normalize(glm::cross(up, back));
    const glm::vec3 offset = (back * std::cos(turn) + side * std::sin(turn)) * kStandOff + up * kHoldAbove;
    setActive(bullet, false);
    if (camera) {
        camera->transform().setPosition(target + offset);
        camera->transform().lookAt(target);
    }
}

void KillCam::lateUpdate() {
    if (phase_ == Phase::Asked) {
        // The kill that made the mission ask came in the same frame; its shot is heard after the
        // hit has done its work, so the choice waits for this late update.
        // Only over the player's own view: never over the cut scene.
        const bool playersView = playerCamera && playerCamera->activeInHierarchy();
        if (rifle && playersView && killAt_ >= askedAt_) {
            begin();
        } else {
            finish();
        }
        return;
    }
    if (!playing()) return;
    if (skipAsked()) {
        finish();
        return;
    }
    age_ += Time::of(gameObject().engine()).unscaledDeltaTime();
    if (phase_ == Phase::Flying && age_ >= kFlightSeconds) {
        phase_ = Phase::Holding;
        age_ = 0.0f;
    } else if (phase_ == Phase::Holding && age_ >= kHoldSeconds) {
        finish();
        return;
    }
    place(age_);
}

void KillCam::onDestroy() {
    Time::of(gameObject().engine()).release(kTimeHold);
}

std::string KillCam::describe() const {
    static constexpr const char* kNames[] = {"idle", "asked", "flying", "holding"};
    return fmt::format("state={} shot={:.1f}m", kNames[static_cast<int>(phase_)], glm::length(to_ - from_));
}

}  // namespace rg
