#include "scenes/mission/LevelSetups.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/mission/ActionPoint.h"
#include "game/mission/EnemyManager.h"
#include "game/mission/GameManager.h"
#include "game/mission/Level.h"
#include "game/mission/MissionLayers.h"
#include "game/mission/PoacherStream.h"
#include "game/mission/SpawnManager.h"
#include "game/mission/StreamingStartPoint.h"
#include "game/world/MissionLook.h"
#include "game/world/ProgressRing.h"
#include "kits/character/CharacterHealth.h"
#include "kits/character/EnemyRifle.h"
#include "kits/spline/LinearCursorMover.h"
#include "kits/spline/SplinePath.h"
#include "scenes/mission/Dinosaurs.h"
#include "scenes/mission/MissionChoice.h"
#include "scenes/mission/SceneryPool.h"
#include "scenes/mission/TrainRig.h"
#include "scenes/models/HumanModel.h"
#include "scenes/models/MissionProps.h"

namespace rg {

namespace {

using namespace trainLayout;

// One stage: how its cut scene flies, where the dinosaurs come from and where the sniper goes.
struct Setup {
    std::array<glm::vec3, 5> flight;  // the cut-scene camera's path, world space
    glm::vec3 focus;                  // what the camera keeps in view
    float seconds;                    // the flight's length
    float fromDegrees, toDegrees;  // the arc round the train the dinosaurs come from (0 is ahead, 90 right)
    float startZ, endZ;            // the sniper's start and the end point, along the roofs
};

constexpr std::array<Setup, kLevelSetupCount> kSetups = {{
    // Dawn run-in: down the line from far ahead, past the locomotive to the rear wagon.
    {{{{38, 24, 105}, {22, 13, 52}, {10, 6, 20}, {7, 5, 0}, {3, 6.5f, -15}}},
     {0, 2, -2},
     9.0f,
     100.0f,
     250.0f,
     -8.0f,
     1.6f},
    // Valley sweep: round the left side from behind the hills.
    {{{{-75, 32, -45}, {-48, 19, 8}, {-24, 9, 24}, {-11, 6, 8}, {-3, 6.5f, -13}}},
     {0, 2.5f, 0},
     9.5f,
     200.0f,
     320.0f,
     1.6f,
     -8.4f},
    // High pass: from high behind the train, dropping over the wagons.
    {{{{0, 62, -125}, {12, 36, -62}, {13, 17, -26}, {6, 8, -15}, {2, 6.5f, -14}}},
     {0, 2, 2},
     8.5f,
     130.0f,
     230.0f,
     -8.0f,
     1.6f},
    // Low flank: skimming the meadow along the right side, front to back.
    {{{{32, 2.5f, 62}, {15, 2.2f, 26}, {9, 2.4f, 0}, {10, 3.5f, -24}, {3, 6.5f, -15}}},
     {0, 2, 0},
     9.0f,
     40.0f,
     160.0f,
     1.6f,
     -8.4f},
    // Ridge view: from a far ridge on the left, pushing in on the sniper's wagon.
    {{{{-115, 42, 62}, {-62, 26, 30}, {-26, 11, 4}, {-9, 6.5f, -7}, {-3, 6.5f, -14}}},
     {0, 2.5f, -4},
     10.0f,
     180.0f,
     300.0f,
     -8.0f,
     1.6f},
}};

constexpr float kDamagePerContact = 4.0f;
constexpr int kEndPointSeconds = 5;
constexpr float kEndPointScale = 0.42f;  // the pad fits a wagon roof

GameObject& child(GameObject& parent, std::string name, glm::vec3 at = glm::vec3(0.0f)) {
    GameObject& o = createGameObject(std::move(name), &parent.transform());
    o.transform().setPosition(at);
    return o;
}

glm::vec3 onTheRoof(float z) {
    return {0.0f, kRoofTop, z};
}

void buildCutScene(GameObject& root, Level& level, const Setup& setup, const MissionLook& look) {
    GameObject& camera = child(root, "Cut Scene Camera", setup.flight.front());
    camera.setTag("MainCamera");
    Camera& lens = camera.addComponent<Camera>();
    lens.setFieldOfView(50.0f);
    dressCamera(lens, look);
    camera.addComponent<AudioListener>();
    GameObject& focus = child(root, "Cut Scene Focus", setup.focus);
    camera.transform().lookAt(setup.focus);

    GameObject& path = child(root, "Cut Scene Path");
    const SplinePath& spline =
        path.addComponent<SplinePath>(std::vector<glm::vec3>(setup.flight.begin(), setup.flight.end()));
    LinearCursorMover& mover = path.addComponent<LinearCursorMover>();
    mover.setSpeed(spline.length() / setup.seconds);
    mover.setOverflow(OverflowMode::Stop);
    mover.setCarried(&camera.transform());
    mover.setFacing(CursorFacing::AtTarget);
    mover.setLookTarget(&focus.transform());
    level.CutSceneCamara = camera;
    level.CutScenePath = path;
}

void buildEndStage(GameObject& root, Level& level, const Setup& setup, GameManager& game) {
    GameObject& point = buildEndPoint(Level::endPointName, &root.transform());
    point.transform().setPosition(onTheRoof(setup.endZ));
    point.transform().setLocalScale(glm::vec3(kEndPointScale));
    BoxCollider& reach = point.addComponent<BoxCollider>(glm::vec3(4.2f, 6.0f, 5.5f), glm::vec3(0, 2.5f, 0));
    reach.setTrigger(true);
    reach.setLayer(missionLayer::kPoint);
    ActionPoint& action = point.addComponent<ActionPoint>();
    action.timeToComplete = kEndPointSeconds;
    if (GameObject* pointer = point.find("pointer")) action.attentionImage = *pointer;
    if (GameObject* ring = point.find("progress")) {
        if (ProgressRing* fill = ring->getComponent<ProgressRing>())
            action.progressImage = ProgressFill(*fill);
    }
    action.ProgressComplete.add([&game] { game.LevelEndEvent(true); }, &game);
    level.endPoint = point.transform();
}

// Spawn points round the train in the set-up's arc, out on the ground the dinosaurs can run on,
// facing the train: wave `wave`'s i-th point.
glm::vec3 spawnAt(const Setup& setup, int wave, int i, int count) {
    const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.5f;
    const float wobble = 7.0f * std::sin(static_cast<float>(wave * 5 + i) * 1.7f);
    const float degrees = setup.fromDegrees + (setup.toDegrees - setup.fromDegrees) * t + wobble;
    const float radius =
        56.0f + 5.0f * static_cast<float>((i + wave) % 3) + 2.0f * static_cast<float>(wave % 4);
    const float a = glm::radians(degrees);
    return {radius * std::sin(a), 0.0f, radius * std::cos(a)};
}

// The wave's dinosaurs in the order they come: triceratops spread among the raptors, the rex last.
std::vector<DinoKind> orderOf(const WaveMix& mix) {
    std::vector<DinoKind> order;
    const int herd = mix.raptors + mix.triceratops;
    int heavies = 0;
    for (int i = 0; i < herd; ++i) {
        const bool heavy = (i + 1) * mix.triceratops / herd > heavies;
        heavies += heavy ? 1 : 0;
        order.push_back(heavy ? DinoKind::Triceratops : DinoKind::Raptor);
    }
    order.insert(order.end(), static_cast<std::size_t>(mix.rexes), DinoKind::Rex);
    return order;
}

// The skins the dinosaurs wear: tints over their own colours, so a pack is not a row of twins.
std::vector<MaterialPtr> dinosaurSkins() {
    std::vector<MaterialPtr> skins;
    for (const glm::vec4 tint : {glm::vec4(1.0f), glm::vec4(0.88f, 0.92f, 0.8f, 1.0f),
                                 glm::vec4(1.0f, 0.9f, 0.8f, 1.0f), glm::vec4(0.82f, 0.82f, 0.88f, 1.0f)}) {
        skins.push_back(
            std::make_shared<const Material>(Material{"dinosaur skin", tint, glm::vec3(0.0f), false}));
    }
    return skins;
}

void buildWaves(GameObject& root, Level& level, const Setup& setup, const MissionChoice& mission,
                const TrainRig& train, int index) {
    GameObject& enemies = child(root, "EnemyManager");
    enemies.addComponent<EnemyManager>().allMaterials = dinosaurSkins();
    SpawnManager& spawner = enemies.addComponent<SpawnManager>();
    spawner.TimeBetweenEnemies = mission.plan->timeBetweenEnemies;
    // The i-th dinosaur of a wave runs at the i-th target; the set-ups share the targets out
    // differently round the train.
    const int targets = static_cast<int>(train.targets.size());
    for (int i = 0; i < mission.plan->largestWave(); ++i) {
        spawner.target.emplace_back(*train.targets[static_cast<std::size_t>((i * 5 + index * 3) % targets)]);
    }
    GameObject& points = child(root, "Spawn Points");
    int w = 0;
    for (const WaveMix& mix : mission.plan->waves) {
        Wave wave;
        wave.EnemiesPerWave = mix.total();
        const std::vector<DinoKind> order = orderOf(mix);
        for (int i = 0; i < mix.total(); ++i) {
            wave.Enemy.push_back(dinosaurPrefab(order[static_cast<std::size_t>(i)]));
            GameObject& point = child(points, "Spawn " + std::to_string(w + 1) + "." + std::to_string(i + 1),
                                      spawnAt(setup, w, i, mix.total()));
            point.transform().lookAt({0.0f, 0.0f, 0.0f});
            wave.SpawnPoints.emplace_back(point.transform());
        }
        spawner.Waves.push_back(std::move(wave));
        ++w;
    }
    level.EnemyManager = enemies;
}

// The poachers wait on both sides of the line, some way out, spread down it. They come with the
// level's other enemies, under its enemy-manager object, when the cut scene ends.
void buildPoachers(GameObject& enemies, const MissionChoice& mission) {
    GameObject& group = child(enemies, "Poachers");
    const float health = mission.level ? static_cast<float>(mission.level->criminalHp) : 10.0f;
    for (int k = 0; k < mission.plan->poachers; ++k) {
        const float side = k % 2 == 0 ? 1.0f : -1.0f;
        const float x = side * (17.0f + 6.0f * static_cast<float>((k / 2) % 3));
        const float z = 70.0f - 38.0f * static_cast<float>(k % 3);
        GameObject& poacher = buildPoacher("Poacher_Enemy " + std::to_string(k + 1), k, &group.transform());
        poacher.addComponent<CharacterHealth>(health);
        EnemyRifle& rifle = poacher.addComponent<EnemyRifle>();
        rifle.damage = 4.0f;
        rifle.fireInterval = 3.0f;
        rifle.reactionDelay = 1.5f;
        rifle.spreadDegrees = 2.5f;
        rifle.mask = missionLayer::kShotMask;
        poacher.addComponent<PoacherStream>(x, z);
    }
}

Level& buildSetup(int index, const MissionChoice& mission, const MissionLook& look, const TrainRig& train,
                  float scenerySpeed, GameManager& game) {
    const Setup& setup = kSetups[static_cast<std::size_t>(index)];
    GameObject& root = createGameObject("Level " + std::to_string(index + 1));
    root.setActive(false);
    Level& level = root.addComponent<Level>();
    level.damageAmount = kDamagePerContact;
    level.starPoint = child(root, Level::startPointName, onTheRoof(setup.startZ)).transform();
    buildEndStage(root, level, setup, game);
    GameObject& start = child(root, Level::sceneryStartPointName);
    start.addComponent<StreamingStartPoint>(firstSliceZ(scenerySpeed), streamStartZ(scenerySpeed));
    level.sceneryStartPoint = start.transform();
    buildCutScene(root, level, setup, look);
    buildWaves(root, level, setup, mission, train, index);
    buildPoachers(*level.EnemyManager, mission);
    return level;
}

}  // namespace

std::vector<Level*> buildLevelSetups(const MissionChoice& mission, const MissionLook& look,
                                     const TrainRig& train, float scenerySpeed, GameManager& game) {
    std::vector<Level*> levels;
    for (int i = 0; i < kLevelSetupCount; ++i) {
        Level& level = buildSetup(i, mission, look, train, scenerySpeed, game);
        game.allLevelPrefabs.emplace_back(level);
        levels.push_back(&level);
    }
    return levels;
}

}  // namespace rg
