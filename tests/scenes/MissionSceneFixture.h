// MissionSceneFixture: the game started headless on the shipped data, a mission selected as the
// missions window selects it, and its mission scene loaded — then driven as a player would: the
// cut scene watched to its end, the briefing tapped away, the controls tapped by object path.
#pragma once

#include <string>

#include "tests/scenes/BootFixture.h"

namespace rg {

class GameManager;
class Level;
class SceneryManager;

class MissionSceneFixture : public BootFixture {
  protected:
    // Starts the game, waits for its data, selects `key` and loads `scene`; the scene's first
    // frame has run (the cut scene has begun).
    void playMission(const std::string& key = "1-standard-1", const std::string& scene = "DinoIsland");

    GameManager& game();
    Level& level();  // the level set-up being played
    SceneryManager& scenery();
    // Runs until the cut-scene camera reaches the end of its path (at most 20 s of game time).
    void watchTheCutScene();
    // Then until the briefing comes up, and taps its OK.
    void readTheBriefing();
    // Runs until `done` or `seconds` of game time pass; false when the time runs out.
    template <class Done>
    bool runUntil(double seconds, Done done) {
        for (double t = 0; t < seconds; t += 1.0 / 60.0) {
            run().step();
            if (done()) return true;
        }
        return false;
    }
    std::string sceneName_ = "DinoIsland";
};

}  // namespace rg
