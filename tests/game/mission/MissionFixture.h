// MissionFixture: the start-up services on the shipped data with a temp save folder (StartedGame),
// then a small mission scene "DinoIsland" built from the parts a test asks for, with the objects,
// names and tags the mission components rely on:
//
//   Game                     GameManager
//   Canvas                   GamePlayUIManager; "HUD" (damage bar, pause), "Controls", "Cut Scene",
//                            "Message", "Success Menu", "Fail Menu", "Pause Menu", "Rate Us"
//   Player Camera, Player    the player ("Player", with a motor and a collider)
//   Train                    the train's trigger (TrainHealth) and "Body", tagged "Train"
//   Level <i>                inactive level set-ups: the three named points, "Cut Scene Camera",
//                            "Cut Scene Path", "Enemies" (a SpawnManager when waves are asked for),
//                            "Poacher_Enemy <j>" and "Spawn <j>"
//   Scenery, Slice <j>       the SceneryManager and its pool, each slice with "Enter", "Mid", "Exit"
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "../control/StartedGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "kits/spline/LinearCursorMover.h"
#include "kits/spline/SplinePath.h"

namespace rg {

class ActionPoint;
class GameManager;
class GamePlayUIManager;
class Level;
class SceneryManager;
class SpawnManager;

namespace testing {

struct MissionLayout {
    int levels = 1;
    int enemies = 0;               // "_Enemy" poachers per level, each with 100 health
    std::vector<int> waves;        // the first level's wave sizes
    bool spawner = false;          // a SpawnManager on the first level even without waves
    float cutSceneSeconds = 1000;  // the cut-scene camera's time along its path
    OverflowMode cutSceneOverflow = OverflowMode::Stop;
    int strays = 0;  // dinosaurs "Stray <j>" standing in the scene from the start, as a scene may place them
    int slices = 3;  // pool size
    float sliceSpeed = 0;               // SceneryManager.speedOfSlice
    std::function<void(Scene&)> extra;  // anything more the test needs, built with the scene

    MissionLayout& withLevels(int n) { return set(levels, n); }
    MissionLayout& withEnemies(int n) { return set(enemies, n); }
    MissionLayout& withWaves(std::vector<int> sizes) { return set(waves, std::move(sizes)); }
    MissionLayout& withSpawner() { return set(spawner, true); }
    MissionLayout& withCutScene(float seconds, OverflowMode overflow) {
        cutSceneOverflow = overflow;
        return set(cutSceneSeconds, seconds);
    }
    MissionLayout& withStrays(int n) { return set(strays, n); }
    MissionLayout& withSlices(int n) { return set(slices, n); }
    MissionLayout& withSliceSpeed(float speed) { return set(sliceSpeed, speed); }
    MissionLayout& withExtra(std::function<void(Scene&)> build) { return set(extra, std::move(build)); }

  private:
    template <class T, class V>
    MissionLayout& set(T& field, V value) {
        field = std::move(value);
        return *this;
    }
};

// A small dinosaur: DinoAI with an animator on the five flags, a kinematic-switch rigid body and
// two colliders tagged "Dino" ("Object06" and "head"); no navigation agent, so it stands where it
// is put unless a test moves it.
Prefab testDinosaur(std::string name = "Raptor");

class MissionTest : public StartedGame {
  protected:
    // Loads the data, selects `missionKey` as the missions window would, loads the mission scene
    // and runs its first frame (GameManager's start: the cut scene begins).
    void play(MissionLayout layout = {}, const std::string& missionKey = "1-standard-1");

    GameObject& object(const std::string& path);
    template <class T>
    T& get(const std::string& path) {
        T* found = object(path).getComponent<T>();
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    GameManager& game();
    GamePlayUIManager& ui();
    Level& level(int index = 0);

    // A finger on the UI object's centre, then a few frames for the click to land.
    void tap(const std::string& path);
    // The cut-scene camera arrives at the end of its path (its mover then ends the cut scene).
    void endCutScene();
    // Through the briefing: the cut scene ends, the message comes (3 s later) and is dismissed.
    void startPlaying();
    // A shot of `damage` at the named enemy of the current level, as the kit delivers it.
    void shootEnemy(int index, float damage = 100);
    // Moves by real time, whatever holds game time.
    void advanceReal(double seconds) { runner->advanceSeconds(seconds, TimeBase::Real); }
    double gameTime() const { return runner->gameTime(); }

    MissionLayout layout;
};

}  // namespace testing
}  // namespace rg
