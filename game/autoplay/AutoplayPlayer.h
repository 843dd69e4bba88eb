// AutoplayPlayer: a player that plays the game by itself, through the same input a person gives —
// taps on the controls it sees, drags on the aim pad, the stick, the fire and zoom buttons, all
// through the input injector. It reads the game's state to decide (which window is open, where
// the dinosaurs are, what the HUD says) but never changes it and never calls a handler.
//
// Round the loop: it answers the consent question, goes to the missions window, starts the
// selected mission (through the requirements pop-up when that appears, refilling energy through
// the energy prompt or waiting for it), dismisses the briefing, shoots the nearest dinosaur or
// poacher, walks to the end point once the level's enemies are down, and from the end menu goes
// back to the missions window for the next mission.
//
// Every decision is one info line in the log ("autoplay: ..."); its state is in the scene dump.
// Every wait has a limit: a screen that does not change for too long is logged and tried again,
// and after three tries left for one it can get on from. Its only chance is the human skill's
// reaction and aim error (AutoplaySkill.h), drawn from the run's seed, so a run with a fixed seed
// plays the same way every time.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/autoplay/AdvertPlay.h"
#include "game/autoplay/AutoplayHands.h"
#include "game/autoplay/AutoplaySkill.h"

namespace rg {

class AutoplayTurn;
class Engine;
class Scene;
class ScreenPlay;

class AutoplayPlayer : public Component {
  public:
    static constexpr int kRetries = 3;  // tries on a screen that does not change, before leaving it

    explicit AutoplayPlayer(AutoplaySkill skill = AutoplaySkill::Bot);
    ~AutoplayPlayer() override;

    AutoplaySkill skill() const { return skill_; }

    // --- What it has done
    int taps() const { return hands_.taps(); }
    int retries() const { return retriesTotal_; }
    int screensLeft() const { return left_; }
    const std::string& lastDecision() const { return lastDecision_; }
    // The screen it plays now ("start-up", "menu", "mission"), or "none".
    const char* screen() const;

    void update() override;
    void onDisable() override;  // lets go of every finger
    // `skill=bot screen=mission where=play taps=14 retries=0 last="fire at Raptor 2 (31 m)" | mission: ...`
    std::string describe() const override;

  private:
    ScreenPlay* playFor(const Scene& active) const;
    void watch(ScreenPlay& play, AutoplayTurn& turn);

    AutoplaySkill skill_;
    AutoplayHands hands_;
    AdvertPlay adverts_;
    std::array<std::unique_ptr<ScreenPlay>, 3> plays_;
    ScreenPlay* current_ = nullptr;
    std::string lastDecision_;
    std::string where_;       // where the current screen stood when it last changed
    std::int64_t headway_ = 0;
    double since_ = 0.0;      // real time of that change
    int retries_ = 0;         // retries since then
    int retriesTotal_ = 0;
    int left_ = 0;
};

// Puts a player of `skill` on a holder kept across scene loads in `engine`; it starts playing at
// the next frame. Installing twice keeps the first player.
AutoplayPlayer& installAutoplay(Engine& engine, AutoplaySkill skill = AutoplaySkill::Bot);

}  // namespace rg
