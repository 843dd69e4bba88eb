// ScreenPlay: how the autoplay player plays one kind of screen — the start-up screen, the main
// menu, a mission. The player asks the one whose scene is up to take a step each frame, and
// watches its progress: a screen that stays the same for longer than its patience is retried,
// and after a few retries left.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace rg {

class AutoplayHands;
class Scene;

// Where the game stands on a screen, as the player reads it: a short name for the state ("Missions
// Menu", "briefing", "play") and a count that grows while play makes headway (shots, kills).
struct ScreenProgress {
    std::string_view where;
    std::int64_t headway = 0;
};

// One frame's turn: the hands to act with, the real time now, and the decision log.
class AutoplayTurn {
  public:
    AutoplayTurn(AutoplayHands& hands, double now, double gameTime, std::string& lastDecision)
        : hands(hands), now(now), gameTime(gameTime), lastDecision_(lastDecision) {}

    AutoplayHands& hands;
    const double now;       // real seconds since the engine started: what the player's waits count
    const double gameTime;  // game seconds, as --screenshot and --dump-scene-at count them

    // One line in the log at info level for each decision the player takes, kept for the dump.
    template <typename... Args>
    void decide(fmt::format_string<Args...> text, Args&&... args) {
        lastDecision_ = fmt::format(text, std::forward<Args>(args)...);
        log::info("autoplay {:.1f}s (real {:.1f}s): {}", gameTime, now, lastDecision_);
    }

  private:
    std::string& lastDecision_;
};

class ScreenPlay {
  public:
    virtual ~ScreenPlay() = default;

    virtual const char* name() const = 0;  // "start-up", "menu", "mission"
    // Whether this is the screen for the scene now up.
    virtual bool plays(const Scene& active) const = 0;
    virtual ScreenProgress progress() const = 0;
    // Real seconds the screen may stay at `where` without headway before the player retries.
    virtual double patience(std::string_view where) const = 0;
    // One frame: read the screen and, when it is time, act through the hands.
    virtual void step(AutoplayTurn& turn) = 0;
    // Forget what it was waiting for, so that the next step acts again.
    virtual void retry() {}
    // Give up on where it is stuck: leave for a screen it can get on from.
    virtual void leave(AutoplayTurn& turn) = 0;
    // For the scene dump: `window="Missions Menu" waiting=energy`.
    virtual std::string describe() const = 0;
};

}  // namespace rg
