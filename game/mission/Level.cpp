/*
 * Takes a level from its cut scene to its last death. awake leaves the cut scene on and the
 * spawners off, and ties the path's end to the GameManager's CutSceneEnd. Level::CutSceneEnd swaps
 * the two, places the player, looks up the points and gathers the enemies. From then on each
 * enemy's onDied leads to EnemyDied, which reports the death, refills the active set and schedules
 * the clean-up. The number of dead is counted afresh from the enemies' health each time.
 */
#include "game/mission/Level.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/mission/ActionPoint.h"
#include "game/mission/GameManager.h"
#include "kits/character/CharacterHealth.h"
#include "kits/spline/LinearCursorMover.h"

namespace rg {

namespace {

// A null reference or an object without health counts as dead, so a destroyed enemy cannot hold
// the level up. The comparison expects health to stop at zero, not to go below it.
bool isDead(const Ref<GameObject>& enemy) {
    const CharacterHealth* health = enemy ? enemy->getComponent<CharacterHealth>() : nullptr;
    return !health || std::abs(health->health()) <= std::numeric_limits<float>::min();
}

// Goes depth first, parents before their children. That fixes the list order, which decides who
// starts active and who comes in next. The search also goes on below a match.
void collectEnemies(GameObject& object, std::vector<Ref<GameObject>>& out) {
    for (GameObject& child : object.children()) {
        if (child.name().find(Level::kEnemyMark) != std::string::npos) {
            if (child.getComponent<CharacterHealth>()) {
                out.emplace_back(child);
            } else {
                log::warn("Level: enemy {} has no CharacterHealth and is left out", child.path());
            }
        }
        collectEnemies(child, out);
    }
}
}  // namespace

void Level::awake() {
    setActive(CutSceneCamara, true);
    setActive(CutScenePath, true);
    setActive(EnemyManager, false);
    endTheCutSceneWithThePath();
}

void Level::endTheCutSceneWithThePath() {
    LinearCursorMover* mover = CutScenePath ? CutScenePath->getComponent<LinearCursorMover>() : nullptr;
    if (!mover) {
        log::warn("Level: {} has no cut-scene path with a cursor mover; its cut scene cannot end",
                  gameObject().path());
        return;
    }
    // A mover that stops at its end says so once; cycling and ping-pong movers never do.
    mover->onPathEnd().add(
        [] {
            if (GameManager* game = GameManager::instance()) game->CutSceneEnd();
        },
        this);
}

void Level::CutSceneEnd() {
    setActive(CutSceneCamara, false);
    setActive(CutScenePath, false);
    setActive(EnemyManager, true);

    GameManager* game = GameManager::instance(gameObject().engine());
    if (game && game->player && starPoint) game->player->transform().setPosition(starPoint->position());

    refreshPoint(starPoint, startPointName);
    refreshPoint(endPoint, endPointName);
    refreshPoint(sceneryStartPoint, sceneryStartPointName);
    gatherEnemies();
}

void Level::refreshPoint(Ref<Transform>& point, const char* childName) {
    GameObject* child = gameObject().find(childName);
    if (child) {
        point.reset(&child->transform());
    } else {
        log::warn("Level: {} has no child \"{}\"; the point set in the scene stays", gameObject().path(),
                  childName);
    }
}

void Level::gatherEnemies() {
    allCurrentLevelEnemies.clear();
    collectEnemies(gameObject(), allCurrentLevelEnemies);
    // The handler holds a Ref and tests it, so an enemy that dies after the level has gone does
    // not call into it.
    const std::function<void()> died = [self = Ref<Level>(this)] {
        if (self) self->EnemyDied();
    };
    // No null test is needed on the health: collectEnemies lists only objects that have one.
    for (const Ref<GameObject>& enemy : allCurrentLevelEnemies)
        enemy->getComponent<CharacterHealth>()->onDied = died;
    // With six enemies, indices 5, 4 and 3 are switched off and 0 to 2 stay; with three or fewer
    // the loop does not run.
    for (std::size_t i = allCurrentLevelEnemies.size(); i > static_cast<std::size_t>(maxNumberOfEnemies); --i)
        allCurrentLevelEnemies[i - 1]->setActive(false);
}

void Level::EnemyDied() {
    const bool all = AreAllEnemiesDead();
    if (GameManager* game = GameManager::instance(gameObject().engine())) game->AnEnemyDied(all);
    refill();
    if (all && endPoint) {
        if (ActionPoint* point = endPoint->getComponent<ActionPoint>()) point->ShowPointerAnimation();
    }
    // Each death restarts the delay, so the bodies go together, five seconds after the latest
    // death.
    cancelInvoke(cleanUp_);
    cleanUp_ = invoke([this] { putAwayTheDead(); }, kCleanUpDelay);
}

void Level::refill() {
    // The enemies are taken as if they died in list order: the next three after the dead come
    // in. One that already died out of turn stays down.
    const std::size_t dead = static_cast<std::size_t>(HowManyEnemiesAreDead());
    // Each death moves the window on by one. If index 1 of six dies first, the window is 1 to 3: 1
    // is skipped as dead, 2 is already up and 3 comes in. Near the end of the list, min keeps the
    // window inside it.
    const std::size_t end = std::min(dead + maxNumberOfEnemies, allCurrentLevelEnemies.size());
    for (std::size_t i = dead; i < end; ++i) {
        const Ref<GameObject>& enemy = allCurrentLevelEnemies[i];
        // Inactive alone is not enough: a body that putAwayTheDead switched off would be brought
        // back.
        if (enemy && !enemy->activeSelf() && !isDead(enemy)) enemy->setActive(true);
    }
}

void Level::putAwayTheDead() {
    for (const Ref<GameObject>& enemy : allCurrentLevelEnemies) {
        if (enemy && isDead(enemy)) enemy->setActive(false);
    }
}

int Level::HowManyEnemiesAreDead() const {
    return static_cast<int>(
        std::count_if(allCurrentLevelEnemies.begin(), allCurrentLevelEnemies.end(), isDead));
}

bool Level::AreAllEnemiesDead() const {
    return std::all_of(allCurrentLevelEnemies.begin(), allCurrentLevelEnemies.end(), isDead);
}

std::string Level::describe() const {
    // Bodies count as active until they are put away, so this can exceed the number still alive.
    const auto active = std::count_if(allCurrentLevelEnemies.begin(), allCurrentLevelEnemies.end(),
                                      [](const Ref<GameObject>& e) { return e && e->activeSelf(); });
    return "enemies=" + std::to_string(allCurrentLevelEnemies.size()) +
           " dead=" + std::to_string(HowManyEnemiesAreDead()) + " active=" + std::to_string(active);
}

}  // namespace rg
