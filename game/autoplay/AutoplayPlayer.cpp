/*
 * Runs the autoplay player one frame at a time. Each update finds the play that accepts the active
 * scene, lets an open advert go first, then gives the play its step and checks that it is getting
 * somewhere. The plays share one set of hands and one last decision, handed to them in a turn
 * built afresh each frame. Retries and leaving are decided here, while each play says what counts
 * as progress and how long to wait.
 */
#include "game/autoplay/AutoplayPlayer.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/autoplay/MenuPlay.h"
#include "game/autoplay/MissionPlay.h"
#include "game/autoplay/ScreenPlay.h"
#include "game/autoplay/StartUpPlay.h"

namespace rg {

AutoplayPlayer::AutoplayPlayer(AutoplaySkill skill)
    : skill_(skill),
      plays_{std::make_unique<StartUpPlay>(), std::make_unique<MenuPlay>(), std::make_unique<MissionPlay>(skill)} {}

// Defined here, where ScreenPlay is a complete type, because destroying the unique_ptrs in
// `plays_` needs it.
AutoplayPlayer::~AutoplayPlayer() = default;

const char* AutoplayPlayer::screen() const {
    return current_ ? current_->name() : "none";
}

ScreenPlay* AutoplayPlayer::playFor(const Scene& active) const {
    // The first play to accept the scene wins, so the order of `plays_` matters if two would.
    for (const auto& play : plays_) {
        if (play->plays(active)) return play.get();
    }
    return nullptr;
}

void AutoplayPlayer::update() {
    const TimeState& time = gameObject().engine().time();
    const double now = time.unscaledTime;
    AutoplayTurn turn(hands_, now, time.time, lastDecision_);
    Scene& scene = SceneManager::of(gameObject().engine()).activeScene();
    ScreenPlay* play = playFor(scene);
    if (play != current_) {
        // A new scene: the fingers of the last one lift, as a player's thumbs leave the glass.
        hands_.releaseAll();
        // Plays are kept and used again when their kind of scene returns, so the one being left
        // gets a retry() now.
        if (current_) current_->retry();
        current_ = play;
        where_.clear();
        since_ = now;
        retries_ = 0;
        if (play) {
            turn.decide("on the {} screen ({}), playing as the {}", play->name(), scene.name(),
                        skillName(skill_));
        }
    }
    if (!play) return;
    // An advert lies over every screen; while one is up the screen below waits for the player.
    if (adverts_.step(gameObject().engine(), turn)) {
        // Time under an advert does not count as being stuck; the screen below gets its full
        // patience afterwards.
        since_ = now;
        return;
    }
    play->step(turn);
    watch(*play, turn);
}

// A screen that stays where it is without headway for longer than its patience is tried again;
// after kRetries tries the player leaves it.
void AutoplayPlayer::watch(ScreenPlay& play, AutoplayTurn& turn) {
    const ScreenProgress progress = play.progress();
    // Either a new place or a changed headway counts as progress and clears the retries.
    if (progress.where != where_ || progress.headway != headway_) {
        where_.assign(progress.where);
        headway_ = progress.headway;
        since_ = turn.now;
        retries_ = 0;
        return;
    }
    const double waited = turn.now - since_;
    if (waited < play.patience(progress.where)) return;
    // Each try gets a full patience of its own: with 20 s, an unchanged screen is retried at about
    // 20, 40 and 60 s and left at 80.
    since_ = turn.now;
    hands_.releaseAll();
    if (retries_ < kRetries) {
        ++retries_;
        ++retriesTotal_;
        log::warn("autoplay: {} has not changed at \"{}\" for {:.0f} s; trying again ({} of {})", play.name(),
                  progress.where, waited, retries_, kRetries);
        play.retry();
        return;
    }
    // Starting again from zero means a screen that survives leave() gets three more tries before
    // the next one.
    retries_ = 0;
    ++left_;
    log::warn("autoplay: {} is stuck at \"{}\"; leaving it", play.name(), progress.where);
    play.leave(turn);
}

void AutoplayPlayer::onDisable() {
    hands_.releaseAll();
}

std::string AutoplayPlayer::describe() const {
    return fmt::format("skill={} screen={} where=\"{}\" taps={} retries={} left={} last=\"{}\"{}{}", skillName(skill_),
                       screen(), where_,
                       hands_.taps(), retriesTotal_, left_, lastDecision_, current_ ? " | " : "",
                       current_ ? current_->describe() : std::string());
}

AutoplayPlayer& installAutoplay(Engine& engine, AutoplaySkill skill) {
    const Engine::CurrentScope scope(engine);
    // An existing player keeps its own skill; the one asked for is ignored.
    if (auto* existing = SceneManager::of(engine).findObjectOfType<AutoplayPlayer>()) return *existing;
    GameObject& holder = createGameObject("Autoplay");
    dontDestroyOnLoad(holder);
    log::info("autoplay: the game plays itself (--autoplay, the {} skill)", skillName(skill));
    return holder.addComponent<AutoplayPlayer>(skill);
}

}  // namespace rg
