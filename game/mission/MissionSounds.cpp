/*
 * Plays one-shot clips through a single AudioSource, driven in two ways. Callbacks registered on
 * the guns in awake sound as shots happen, while lateUpdate compares the rifle's state with the
 * last frame's and watches the end menus. Both go through play, which remembers the last clip's
 * path for describe.
 */
#include "game/mission/MissionSounds.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/sounds/SoundPaths.h"
#include "kits/character/EnemyRifle.h"
#include "kits/character/SniperRifle.h"

namespace rg {

MissionSounds::MissionSounds(Parts parts) : parts_(std::move(parts)) {}

void MissionSounds::awake() {
    using namespace soundpaths;
    source_.reset(getComponent<AudioSource>());
    if (!source_) source_.reset(&gameObject().addComponent<AudioSource>());
    shot_ = AudioClip::load(kRifleShot);
    hit_ = AudioClip::load(kBulletFleshHit);
    headShot_ = AudioClip::load(kHeadShotDing);
    zoom_ = AudioClip::load(kScopeZoom);
    reload_ = AudioClip::load(kReload);
    bullet_ = AudioClip::load(kFlyingBullet);
    win_ = AudioClip::load(kWinSting);
    lose_ = AudioClip::load(kLoseSting);
    if (parts_.rifle) {
        parts_.rifle->onShot().add(
            [this](const ShotOutcome& shot) {
                // The shot sounds for every outcome; a head hit adds the ding and a body hit the
                // thud.
                play(shot_);
                if (shot.result == ShotResult::Head) play(headShot_);
                if (shot.result == ShotResult::Body) play(hit_, 0.8f);
            },
            this);
    }
    for (const Ref<EnemyRifle>& rifle : parts_.poachers) {
        if (rifle) rifle->onShot().add([this](const ShotOutcome&) { play(bullet_, 0.6f); }, this);
    }
}

// last_ changes only when a clip is really handed to the source.
void MissionSounds::play(const std::shared_ptr<AudioClip>& clip, float volume) {
    if (!source_ || !clip) return;
    source_->playOneShot(clip, volume);
    last_ = clip->path();
}

void MissionSounds::lateUpdate() {
    if (const SniperRifle* rifle = parts_.rifle.get()) {
        // Any change counts, so the whirr plays on scoping in and on scoping out.
        if (rifle->scoped() != scoped_) {
            scoped_ = rifle->scoped();
            play(zoom_, 0.7f);
        }
        const bool reloading = rifle->feedback().reloading;
        // Only the start of a reload plays, however many frames it lasts.
        if (reloading && !reloading_) play(reload_);
        reloading_ = reloading;
    }
    // ended_ is never cleared, so the sting plays once per component.
    if (ended_) return;
    const bool won = parts_.successMenu && parts_.successMenu->activeInHierarchy();
    const bool lost = parts_.failMenu && parts_.failMenu->activeInHierarchy();
    if (!won && !lost) return;
    ended_ = true;
    play(won ? win_ : lose_);
}

std::string MissionSounds::describe() const {
    return "last=\"" + last_ + "\"";
}

}  // namespace rg
