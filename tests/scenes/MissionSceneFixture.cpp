/*
 * Brings a mission scene to the state a test wants and hands out its managers. playMission comes
 * first, since it stores the scene name from which the later steps build their object paths; the
 * accessors then look the managers up afresh at each call.
 */
#include "tests/scenes/MissionSceneFixture.h"

#include "engine/core/SceneManager.h"
#include "game/control/GlobalGameController.h"
#include "game/data/GlobalDataHandler.h"
#include "game/mission/GameManager.h"
#include "game/mission/Level.h"
#include "game/mission/MessageUI.h"
#include "game/mission/SceneryManager.h"

namespace rg {

void MissionSceneFixture::playMission(const std::string& key, const std::string& scene) {
    sceneName_ = scene;
    startGame();
    ASSERT_TRUE(runUntil(15.0, [] { return GlobalDataHandler::Instance().isReady; }));
    advance(6.0);  // the loaded notification comes 5 s after the data is ready
    // Selected before the scene loads, as the scene picks its level set-up from this key.
    GlobalGameController::Instance().setThisLevel(key);
    ASSERT_TRUE(SceneManager::loadScene(scene));
    run().step(2);
    ASSERT_EQ(activeSceneName(), scene);
}

GameManager& MissionSceneFixture::game() {
    GameManager* manager = GameManager::instance();
    // A throw, because gtest's ASSERT macros cannot be used in a function that returns a value.
    if (!manager) throw std::runtime_error("no GameManager");
    return *manager;
}

Level& MissionSceneFixture::level() {
    Level* current = game().currentLevel.get();
    if (!current) throw std::runtime_error("no current level");
    return *current;
}

SceneryManager& MissionSceneFixture::scenery() {
    SceneryManager* manager = SceneryManager::instance();
    if (!manager) throw std::runtime_error("no SceneryManager");
    return *manager;
}

void MissionSceneFixture::watchTheCutScene() {
    // For the first set-up this gives "DinoIsland/Level 1/Cut Scene Camera".
    const std::string camera = sceneName_ + "/" + level().gameObject().name() + "/Cut Scene Camera";
    ASSERT_TRUE(runUntil(20.0, [&] { return !object(camera).activeSelf(); })) << "the cut scene never ended";
}

void MissionSceneFixture::readTheBriefing() {
    watchTheCutScene();
    const std::string box = sceneName_ + "/Canvas/Message";
    ASSERT_TRUE(runUntil(5.0, [&] { return object(box).activeSelf(); })) << "no briefing";
    tap(box + "/Panel/OK");
}

}  // namespace rg
