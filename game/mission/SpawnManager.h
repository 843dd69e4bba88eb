// SpawnManager: brings a level's dinosaurs in waves. Four seconds after the level's enemy-manager
// object comes on (when the cut scene ends) the first wave spawns, one dinosaur every
// TimeBetweenEnemies; when a wave's deaths reach its size the next wave starts at once, and when
// the last wave is beaten the mission ends with success. After that the spawner is done.
//
// Spawner: idle -> waiting 4 s -> wave k spawning -> wave k waiting for deaths -> wave k + 1 ...
// -> done. Only one wave spawns at a time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/mission/Wave.h"

namespace rg {

class Engine;

class GameObject;

class SpawnManager : public Component {
  public:
    static constexpr float kStartDelay = 4.0f;  // game seconds before the first wave
    // The last kill of a wave slows the game to a fifth for 1.2 s of real time: long and deep
    // enough that the player sees the wave fall (a quarter for half a second went unnoticed).
    static constexpr const char* kSlowMotionHold = "slow motion";
    static constexpr float kSlowMotionTimeScale = 0.2f;
    static constexpr float kSlowMotionSeconds = 1.2f;

    // --- Set in the scene
    std::vector<Ref<GameObject>> target;  // the i-th dinosaur of every wave chases the i-th entry
    std::vector<Wave> Waves;              // in order
    float TimeBetweenEnemies = 2;         // game seconds between two spawns

    // --- The current wave
    std::int32_t _totalEnemiesInCurrentWave = 0;  // its size
    std::int32_t _enemiesInWaveLeft = 0;          // spawned minus defeated (EnemyDefeated)
    std::int32_t _spawnedEnemies = 0;
    std::int32_t _currentWave = -1;  // -1 before the first wave
    std::int32_t _totalWaves = 0;    // index of the last wave
    std::int32_t Enemy = 0;          // next template and spawn point within the wave
    std::int32_t targetNumber = 0;   // next entry of target

    // Dinosaur deaths counted in the current wave, one count per engine: every DinoAI adds to it,
    // whoever placed the dinosaur. Without an engine: the current engine's count.
    static std::int32_t& TotalEnemy(Engine& engine);
    static std::int32_t& TotalEnemy();

    // The first call begins wave 0; later calls (every dinosaur death) begin the next wave once
    // the current one is beaten. Nothing once the spawner is done.
    void StartNextWave();
    // Another way to count one dinosaur down; the scene may call it.
    void EnemyDefeated();
    // Waves beaten so far: 0 until the first is, Waves.size() once the last is.
    int wavesBeaten() const;

    void start() override;
    void onDisable() override;
    // `wave=1 spawned=2 left=2 TotalEnemy=1`
    std::string describe() const override;

  private:
    Routine waitThenStart();
    Routine spawnWave();
    Routine slowMotion();
    void finish();

    RoutineHandle spawning_;
    bool done_ = false;
};

}  // namespace rg
