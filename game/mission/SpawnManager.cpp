/*
 * Runs the waves through StartNextWave(), which is both the starter and the check that a wave is
 * beaten. start() reaches it after a delay; later calls compare the shared death count with the
 * wave's size and return while it is short. Moving on resets the wave's counters, then starts
 * spawnWave(), which reads them between its waits. After the last wave finish() sets done_ and
 * tells the GameManager of the success.
 */
#include "game/mission/SpawnManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/mission/DinoAI.h"
#include "game/mission/GameManager.h"

namespace rg {

namespace {
struct WaveDeaths {
    std::int32_t count = 0;
};
}  // namespace

std::int32_t& SpawnManager::TotalEnemy() {
    return Engine::current().context<WaveDeaths>().count;
}

void SpawnManager::start() {
    _currentWave = -1;
    // Index of the last wave: three waves give 2, no waves give -1, which StartNextWave() takes as
    // finished.
    _totalWaves = static_cast<std::int32_t>(Waves.size()) - 1;
    startRoutine(waitThenStart());
}

Routine SpawnManager::waitThenStart() {
    co_await seconds(kStartDelay);
    StartNextWave();
}

void SpawnManager::StartNextWave() {
    // Must come first: once the last wave is beaten _currentWave equals Waves.size(), which is no
    // valid index.
    if (done_) return;
    std::int32_t size = 0;
    if (_currentWave == -1) {
        _currentWave = 0;
        _totalWaves = static_cast<std::int32_t>(Waves.size()) - 1;
        if (_totalWaves < 0) {
            finish();
            return;
        }
        size = Waves[0].EnemiesPerWave;
    } else {
        if (TotalEnemy() < Waves[static_cast<std::size_t>(_currentWave)].EnemiesPerWave) return;
        // Started before the last-wave test, so the final wave's fall is slowed as well.
        startRoutine(slowMotion());
        ++_currentWave;
        if (_currentWave > _totalWaves) {
            finish();
            return;
        }
        size = Waves[static_cast<std::size_t>(_currentWave)].EnemiesPerWave;
    }
    _enemiesInWaveLeft = 0;
    _spawnedEnemies = 0;
    Enemy = 0;
    targetNumber = 0;
    _totalEnemiesInCurrentWave = size;
    TotalEnemy() = 0;
    // The old routine shares the counters reset above, so it must not go on beside the new one.
    stopRoutine(spawning_);
    spawning_ = startRoutine(spawnWave());
}

void SpawnManager::finish() {
    done_ = true;
    if (GameManager* game = GameManager::instance()) game->LevelEndEvent(true);
}

Routine SpawnManager::spawnWave() {
    while (_spawnedEnemies < _totalEnemiesInCurrentWave) {
        const Wave& wave = Waves[static_cast<std::size_t>(_currentWave)];
        const auto i = static_cast<std::size_t>(Enemy);
        // Stops this wave's spawning for good; the dinosaurs already placed stay.
        if (i >= wave.Enemy.size() || i >= wave.SpawnPoints.size() || !wave.SpawnPoints[i]) {
            log::error("SpawnManager: wave {} of {} has no template or spawn point {}", _currentWave,
                       gameObject().path(), i);
            co_return;
        }
        ++Enemy;
        ++_spawnedEnemies;
        ++_enemiesInWaveLeft;
        const Transform& point = *wave.SpawnPoints[i];
        GameObject& copy = instantiate(wave.Enemy[i], point.position(), point.rotation());
        const auto t = static_cast<std::size_t>(targetNumber);
        DinoAI* dino = copy.getComponent<DinoAI>();
        if (dino && t < target.size() && target[t]) {
            dino->target.reset(&target[t]->transform());
        } else {
            // The dinosaur stays in play and counted even without a target.
            log::warn("SpawnManager: {} has no target {} for {}", gameObject().path(), t, copy.path());
        }
        ++targetNumber;
        co_await seconds(TimeBetweenEnemies);
    }
    co_await nextFrame();
}

Routine SpawnManager::slowMotion() {
    Time::of(gameObject().engine()).hold(kSlowMotionHold, kSlowMotionTimeScale);
    // Real time, because 1.2 s of game time at a scale of 0.2 would last 6 s.
    co_await realSeconds(kSlowMotionSeconds);
    Time::of(gameObject().engine()).release(kSlowMotionHold);
}

void SpawnManager::onDisable() {
    // Its routines stop with it; the slow motion must not stay behind.
    Time::of(gameObject().engine()).release(kSlowMotionHold);
}

void SpawnManager::EnemyDefeated() {
    const std::int32_t before = _enemiesInWaveLeft--;
    // The value before the decrement is 1 for the last dinosaur left. The second test keeps a gap
    // between spawns from passing for the wave's end: with 2 of 3 spawned and both defeated,
    // nothing starts. StartNextWave() still checks the death count itself.
    if (before == 1 && _spawnedEnemies == _totalEnemiesInCurrentWave) StartNextWave();
}

int SpawnManager::wavesBeaten() const {
    // _currentWave equals the waves beaten, except for the -1 before the first, which becomes 0.
    return std::clamp(_currentWave, 0, static_cast<std::int32_t>(Waves.size()));
}

std::string SpawnManager::describe() const {
    const WaveDeaths* deaths = gameObject().engine().findContext<WaveDeaths>();
    return "wave=" + std::to_string(_currentWave) + " spawned=" + std::to_string(_spawnedEnemies) +
           " left=" + std::to_string(_enemiesInWaveLeft) +
           " TotalEnemy=" + std::to_string(deaths ? deaths->count : 0) + (done_ ? " done" : "");
}

}  // namespace rg
