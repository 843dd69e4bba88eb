/*
 * Builds a small but complete mission scene in code and gives the tests the means to drive it.
 * play() stores the wanted layout, starts a new run, registers the scenes and loads the mission,
 * and the scene's builder then reads the stored layout. The builder makes the interface first,
 * then the player, the train and the game, then the levels that are wired to them, and last the
 * scenery and the extras. From there endCutScene() and startPlaying() carry the mission forward,
 * and each expects the state that play() leaves. The objects' names form a contract: tests and
 * helpers reach them by path.
 */
#include "MissionFixture.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TapObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "game/mission/ActionPoint.h"
#include "game/mission/DinoAI.h"
#include "game/mission/GameManager.h"
#include "game/mission/GamePlayUIManager.h"
#include "game/mission/Level.h"
#include "game/mission/MessageUI.h"
#include "game/mission/MissionMenu.h"
#include "game/mission/MissionPauseMenu.h"
#include "game/mission/RateUsPop.h"
#include "game/mission/SceneryManager.h"
#include "game/mission/SpawnManager.h"
#include "game/mission/TrainHealth.h"
#include "game/mission/TriggerThrower.h"
#include "kits/character/CharacterHealth.h"
#include "kits/character/CharacterMotor.h"
#include "kits/character/HitDelivery.h"
#include "kits/spline/SplinePath.h"

namespace rg::testing {

namespace {

GameObject& child(GameObject& parent, std::string name, glm::vec3 at = glm::vec3(0.0f)) {
    GameObject& o = createGameObject(std::move(name), &parent.transform());
    o.transform().setLocalPosition(at);
    return o;
}

GameObject& trigger(GameObject& parent, std::string name, glm::vec3 at, glm::vec3 size, std::string tag) {
    GameObject& o = child(parent, std::move(name), at);
    o.setTag(std::move(tag));
    o.addComponent<BoxCollider>(size).setTrigger(true);
    return o;
}

// UI objects in a row, so a tap on one lands on it alone.
GameObject& uiObject(GameObject& parent, std::string name, int slot) {
    // Slots are 160 units apart and the objects 140 wide, which leaves a gap of 20. Slot 0 is
    // centred at -800 and slot 9 at 640, inside a canvas 1920 wide. Slots 11 and 12 come to 960
    // and 1120, at the edge and beyond it, so they suit only labels that nobody taps.
    GameObject& o = createUiObject(std::move(name), parent);
    rectTransformOf(o)->place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-800.0f + 160.0f * slot, 0.0f},
                              {140, 140});
    return o;
}

Text& label(GameObject& parent, std::string name, int slot) {
    Text& text = uiObject(parent, std::move(name), slot).addComponent<Text>();
    // Panels reuse the same slots, so a label may lie over another panel's button. The message's
    // "OK" and the menus' "Shots" share slot 2, and a test taps "OK" with the pause menu open; a
    // label that caught taps would be in the way.
    text.setRaycastTarget(false);
    return text;
}

// The target is held by reference, so it must live as long as the button can be pressed. T is
// deduced from the target and from the handler, and the two must name the same class.
template <class T>
GameObject& button(GameObject& parent, std::string name, int slot, T& target, void (T::*handler)()) {
    GameObject& o = uiObject(parent, std::move(name), slot);
    o.addComponent<Image>(glm::vec4(1.0f));
    o.addComponent<Button>().onClick().add([&target, handler] { (target.*handler)(); }, &target);
    return o;
}

GameObject& panel(GameObject& canvas, std::string name, bool active) {
    GameObject& o = createUiObject(std::move(name), canvas);
    // Anchors at opposite corners with no extra size stretch the panel over the whole canvas, so
    // slots are counted from the same centre in each panel.
    rectTransformOf(o)->place({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    o.setActive(active);
    return o;
}

// Menu has to be MissionMenu or a class derived from it, as the labels and handlers used here are
// MissionMenu's. The success, fail and pause menus thus get the same children under the same
// names.
template <class Menu>
Menu& endMenu(GameObject& canvas, std::string name) {
    GameObject& o = panel(canvas, std::move(name), false);
    Menu& menu = o.addComponent<Menu>();
    menu.HeadingText = label(o, "Heading", 0);
    menu.enemyKilled = label(o, "Kills", 1);
    menu.bulletsFired = label(o, "Shots", 2);
    menu.damageTaken = label(o, "Damage", 3);
    menu.totalReward = label(o, "Reward", 4);
    menu.accuracy = label(o, "Accuracy", 10);
    menu.headShots = label(o, "Head Shots", 11);
    menu.xpEarned = label(o, "XP", 12);
    // The cast is needed for the pause menu: with a MissionPauseMenu as the target and a handler
    // of MissionMenu, T would be deduced as two different types and the call would not compile.
    button(o, "Replay", 5, static_cast<MissionMenu&>(menu), &MissionMenu::BtnReplayPressed);
    button(o, "Next", 6, static_cast<MissionMenu&>(menu), &MissionMenu::BtnNextPressed);
    button(o, "Gun Shop", 7, static_cast<MissionMenu&>(menu), &MissionMenu::GunShopPressed);
    button(o, "Main Menu", 8, static_cast<MissionMenu&>(menu), &MissionMenu::GoToMainMenu);
    menu.doubleRewardButton =
        button(o, "Double Reward", 9, static_cast<MissionMenu&>(menu), &MissionMenu::DoubleRewardPressed);
    return menu;
}

void buildInterface(Scene&) {
    GameObject& canvas = createCanvas("Canvas");
    GamePlayUIManager& ui = canvas.addComponent<GamePlayUIManager>();

    GameObject& hud = panel(canvas, "HUD", true);
    GameObject& bar = uiObject(hud, "Damage Bar", 0);
    bar.addComponent<Slider>().setRange(0, 100);
    button(hud, "Pause", 1, ui, &GamePlayUIManager::TogglePauseMenuPressed);
    panel(canvas, "Controls", true);
    // The panels start the opposite way round from what the cut scene needs: this one off, the HUD
    // and the controls on. A test that finds them right during the cut scene has seen the game
    // switch them.
    panel(canvas, "Cut Scene", false);

    GameObject& box = panel(canvas, "Message", false);
    MessageUI& message = box.addComponent<MessageUI>();
    message.heading = label(box, "Heading", 0);
    message.content = label(box, "Content", 1);
    button(box, "OK", 2, message, &MessageUI::OkPressed);
    button(box, "Cancel", 3, message, &MessageUI::CancelPressed);
    ui.messageUI = box;
    ui.message = message;

    ui.missionSuccessMenu = endMenu<MissionMenu>(canvas, "Success Menu").gameObject();
    ui.missionFailMenu = endMenu<MissionMenu>(canvas, "Fail Menu").gameObject();
    MissionPauseMenu& pause = endMenu<MissionPauseMenu>(canvas, "Pause Menu");
    ui.pauseMenu = pause.gameObject();

    GameObject& rate = panel(canvas, "Rate Us", false);
    RateUsPop& pop = rate.addComponent<RateUsPop>();
    button(rate, "Rate", 0, pop, &RateUsPop::RateButtonPressed);
    button(rate, "Cancel", 1, pop, &RateUsPop::CancelButtonPressed);
    ui.rateUsPop = rate;
}

GameObject& buildLevel(int index, const MissionLayout& layout, GameObject& train, GameManager& game) {
    GameObject& root = createGameObject("Level " + std::to_string(index));
    // Each level starts inactive, so only the one the game picks for the mission comes on.
    root.setActive(false);
    Level& level = root.addComponent<Level>();
    // The points take their names from Level's own constants, because Level looks for its children
    // by these names when the cut scene ends and logs the ones it cannot find.
    level.starPoint = child(root, Level::startPointName, {2, 0, 0}).transform();
    GameObject& end = child(root, Level::endPointName, {0, 0, 30});
    end.addComponent<BoxCollider>(glm::vec3(4, 2, 4)).setTrigger(true);
    ActionPoint& point = end.addComponent<ActionPoint>();
    point.timeToComplete = 5;
    point.attentionImage = child(end, "Pointer", {0, 3, 0});
    Image& ring = child(end, "Ring").addComponent<Image>();
    ring.setFillAmount(0);
    point.progressImage = ring;
    // This link is what wins a mission by standing on the pad: once the point's progress is
    // complete, the game gets a successful end.
    point.ProgressComplete.add([&game] { game.LevelEndEvent(true); }, &game);
    level.endPoint = end.transform();
    level.sceneryStartPoint = child(root, Level::sceneryStartPointName, {0, 0, 240}).transform();
    GameObject& camera = child(root, "Cut Scene Camera");
    GameObject& path = child(root, "Cut Scene Path");
    const SplinePath& spline =
        path.addComponent<SplinePath>(std::vector<glm::vec3>{{0, 40, -120}, {0, 20, -20}});
    LinearCursorMover& mover = path.addComponent<LinearCursorMover>();
    // The speed follows from the path, so the camera needs cutSceneSeconds to reach the end
    // however long the path is: about 102 units in 2 seconds make about 51 a second. The seconds
    // must not be zero.
    mover.setSpeed(spline.length() / layout.cutSceneSeconds);
    mover.setOverflow(layout.cutSceneOverflow);
    mover.setCarried(&camera.transform());
    level.CutSceneCamara = camera;
    level.CutScenePath = path;
    GameObject& enemies = child(root, "Enemies");
    level.EnemyManager = enemies;
    // The poachers hang on the level's root beside the "Enemies" object and not under it.
    // shootEnemy() finds them by the number in the name, which the tests also take as their place
    // in the level's list.
    for (int j = 0; j < layout.enemies; ++j) {
        child(root, "Poacher_Enemy " + std::to_string(j), {-10.0f - j, 0, 20})
            .addComponent<CharacterHealth>(100.0f);
    }
    // Only the first level can have a spawner. Asking for one without waves gives a SpawnManager
    // with no waves and no targets.
    if (index == 0 && (layout.spawner || !layout.waves.empty())) {
        SpawnManager& spawner = enemies.addComponent<SpawnManager>();
        // Targets, dinosaurs and spawn points are all made in the number of the largest wave. With
        // waves of 1 and 3, each wave gets three dinosaurs and three points, while EnemiesPerWave
        // stays 1 for the first.
        int most = 0;
        for (int size : layout.waves) most = std::max(most, size);
        for (int j = 0; j < most; ++j) {
            spawner.target.emplace_back(train);
        }
        for (std::size_t w = 0; w < layout.waves.size(); ++w) {
            Wave wave;
            wave.EnemiesPerWave = layout.waves[w];
            for (int j = 0; j < most; ++j) {
                wave.Enemy.push_back(testDinosaur("Raptor " + std::to_string(w) + "." + std::to_string(j)));
                wave.SpawnPoints.emplace_back(child(root,
                                                    "Spawn " + std::to_string(w) + "." + std::to_string(j),
                                                    {20.0f + 5 * j, 0, 60})
                                                  .transform());
            }
            spawner.Waves.push_back(std::move(wave));
        }
    }
    return root;
}

void buildScenery(const MissionLayout& layout) {
    SceneryManager& scenery = createGameObject("Scenery").addComponent<SceneryManager>();
    scenery.speedOfSlice = layout.sliceSpeed;
    for (int j = 0; j < layout.slices; ++j) {
        GameObject& slice = createGameObject("Slice " + std::to_string(j));
        // The slices stand 200 units apart, each one unit lower than the last: the first at z =
        // -500, the second at z = -700 and y = -1. The differing height tells them apart by
        // position alone.
        slice.transform().setPosition(glm::vec3(0, -1.0f * j, -500.0f - 200.0f * j));
        // The slice slides towards -z, so its entry is its far -z end.
        trigger(slice, "Enter", {0, 0, -55}, {40, 10, 2}, "Enter").addComponent<TriggerThrower>();
        trigger(slice, "Mid", {0, 0, 0}, {40, 10, 2}, "Mid").addComponent<TriggerThrower>();
        trigger(slice, "Exit", {0, 0, 55}, {40, 10, 2}, "Exit").addComponent<TriggerThrower>();
        // Slices start inactive and are handed over in the order of their numbers, so a slice in
        // view has been brought in by the scenery's manager.
        slice.setActive(false);
        scenery.allMySlices.emplace_back(slice);
    }
}

// The order matters: the canvas must exist before it is looked up below, and the train and the
// game before the levels, which take references to both.
void buildMission(Scene& scene, const MissionLayout& layout) {
    buildInterface(scene);
    GameObject& camera = createGameObject("Player Camera");
    GameObject& player = createGameObject("Player");
    player.setTag("Player");
    player.addComponent<BoxCollider>(glm::vec3(0.6f, 1.8f, 0.6f));
    CharacterMotor& motor = player.addComponent<CharacterMotor>();

    GameObject& train = createGameObject("Train");
    train.addComponent<BoxCollider>(glm::vec3(4, 4, 30)).setTrigger(true);
    train.addComponent<TrainHealth>();
    // The train has two boxes: a trigger on the root, beside TrainHealth, and a smaller solid one
    // on this child. The "Train" tag is on the child only, so code that asks for the tag meets the
    // body and not the root.
    GameObject& body = child(train, "Body");
    body.setTag("Train");
    body.addComponent<BoxCollider>(glm::vec3(3, 3, 28));

    GameManager& game = createGameObject("Game").addComponent<GameManager>();
    for (int i = 0; i < layout.levels; ++i)
        game.allLevelPrefabs.emplace_back(*buildLevel(i, layout, train, game).getComponent<Level>());
    GameObject& canvas = *scene.find("Canvas");
    game.DamageTakingSlider = canvas.find("HUD/Damage Bar")->getComponent<Slider>();
    game.UIPanal = canvas.find("HUD");
    game.InputPanal = canvas.find("Controls");
    game.CutScenePanal = canvas.find("Cut Scene");
    game.PlayerCamara = camera;
    game.characterMotor = motor;
    game.player = player;

    buildScenery(layout);
    // Strays are placed in the scene itself and not under a level, which keeps them out of the
    // level's enemies.
    for (int i = 0; i < layout.strays; ++i)
        instantiate(testDinosaur("Stray " + std::to_string(i)), glm::vec3(-50.0f - 5 * i, 0, 80),
                    glm::quat());
    // The extra step comes last, so it can find and change whatever was built before it.
    if (layout.extra) layout.extra(scene);
}

}  // namespace

Prefab testDinosaur(std::string name) {
    return Prefab{std::move(name), [](GameObject& root) {
                      // The controller is static, so it is built when the first dinosaur appears
                      // and then shared by all of them, across the runs of one test program as
                      // well. It is const because a change for one would reach the rest.
                      static const auto controller = AnimatorController::build({
                          .name = "Test Dino",
                          .parameters = {"Walk", "Run", "Attack", "Idle", "Die"},
                          .states = {{.name = "Idle"}},
                      });
                      root.addComponent<Animator>(controller);
                      root.addComponent<Rigidbody>();
                      for (const char* part : {"Object06", "head"}) {
                          GameObject& o = createGameObject(part, &root.transform());
                          o.setTag("Dino");
                          o.addComponent<BoxCollider>(glm::vec3(1.0f));
                      }
                      root.addComponent<DinoAI>();
                  }};
}

void MissionTest::play(MissionLayout wanted, const std::string& missionKey) {
    // The layout is stored in the fixture because the scene's builder runs again on each load: a
    // replay from a menu builds the same mission once more. References to objects taken before
    // such a load, or before another play(), must not be used after it.
    layout = std::move(wanted);
    newRun();
    loaded();
    Screen::setSize(1920, 1080);
    installUi(runner->engine());
    runner->registerScene("MainMenu", 1, [](Scene&) {});
    runner->registerScene("DinoIsland", 20, [this](Scene& scene) { buildMission(scene, layout); });
    // The mission is chosen before the scene is loaded, since the game reads the choice while it
    // opens. The single step after the load runs the mission's first frame, so tests begin with
    // the cut scene already set up.
    GlobalGameController::Instance().setThisLevel(missionKey);
    runner->loadScene("DinoIsland");
    runner->step();
}

GameObject& MissionTest::object(const std::string& path) {
    // Inactive objects are found as well, which the many checks for something switched off depend
    // on.
    GameObject* found = runner->find(path);
    EXPECT_NE(found, nullptr) << path;
    return *found;
}

GameManager& MissionTest::game() {
    return get<GameManager>("Game");
}

GamePlayUIManager& MissionTest::ui() {
    return get<GamePlayUIManager>("Canvas");
}

Level& MissionTest::level(int index) {
    return get<Level>("Level " + std::to_string(index));
}

void MissionTest::tap(const std::string& path) {
    // An empty text means the tap landed; any other text is shown with the failure. The assertion
    // leaves only this function, so the test itself goes on. The three frames afterwards give a
    // scene change started by the button time to happen.
    ASSERT_EQ(tapObject(path), "");
    runner->step(3);
}

void MissionTest::endCutScene() {
    GameObject& path = object(game().currentLevel->gameObject().name() + "/Cut Scene Path");
    // The camera is put at the end of its path and one frame lets the game notice that it has
    // stopped. This works with a path that stops at its end; one that cycles or turns back would
    // keep the cut scene going. There must be a current level.
    path.getComponent<LinearCursorMover>()->setDistance(path.getComponent<SplinePath>()->length());
    runner->step();
}

void MissionTest::startPlaying() {
    endCutScene();
    runner->advanceSeconds(GameManager::kBriefingDelay + 0.01);
    // The button's handler is called directly, so no tap has to land. When this returns, a little
    // more game time than the briefing's delay has gone by, which matters to tests that count
    // seconds.
    get<MessageUI>("Canvas/Message").OkPressed();
    runner->step();
}

void MissionTest::shootEnemy(int index, float damage) {
    const std::string name =
        game().currentLevel->gameObject().name() + "/Poacher_Enemy " + std::to_string(index);
    HitRecord hit;
    hit.damage = damage;
    // The hit goes straight to the poacher and no gun is fired, so the mission's count of the
    // player's shots does not change, while the death still counts as a kill.
    deliverHit(hit, object(name));
}

}  // namespace rg::testing
