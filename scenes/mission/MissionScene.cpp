/*
 * Assembles a mission scene from its parts and lists the names such scenes are loaded by. The
 * chosen mission decides the look and the ground speed, which are passed on to the builders that
 * need them. Each rig feeds later ones: the train carries the player, the player goes to the
 * GameManager and the HUD, and the HUD's canvas serves the kill cam and the sounds. The calls
 * therefore cannot be reordered freely.
 */
#include "scenes/mission/MissionScene.h"

#include "kits/character/SniperCamera.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Scene.h"
#include "engine/core/Settings.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/mission/GameManager.h"
#include "game/mission/GamePlayUIManager.h"
#include "game/mission/Level.h"
#include "game/mission/MissionLayers.h"
#include "game/mission/MissionSounds.h"
#include "game/world/Headlamp.h"
#include "game/world/ImpactEffects.h"
#include "game/world/MissionLook.h"
#include "game/world/MissionSky.h"
#include "game/world/RainStreaks.h"
#include "kits/character/CharacterMotor.h"
#include "kits/character/EnemyRifle.h"
#include "kits/character/SniperCamera.h"
#include "kits/character/SniperRifle.h"
#include "scenes/mission/KillCamRig.h"
#include "scenes/mission/LevelSetups.h"
#include "scenes/mission/MissionChoice.h"
#include "scenes/mission/MissionHud.h"
#include "scenes/mission/MissionWorld.h"
#include "scenes/mission/PlayerRig.h"
#include "scenes/mission/SceneryPool.h"
#include "scenes/mission/TrainRig.h"

namespace rg {

namespace {

// Regions and mission numbers the catalogue answers for: more than the shipped data lists, so a
// balance pass can add missions without touching the scenes. The content check keeps the data
// within them.
constexpr int kSceneRegions = 5;
constexpr int kSceneMissionsPerType = 40;
constexpr int kSharedScenes = 19;  // driving and support missions share the scenes of 1..19
// These words go into the scene names as they stand, and missionSceneNames compares against two of
// them to pick the shorter range.
constexpr const char* kMissionTypes[] = {"standard", "boss", "driving", "support", "mayor"};

// Gathers the rifles once, so the levels must be complete by then; the pointers are used unchecked
// and must not be null.
std::vector<Ref<EnemyRifle>> poacherRifles(const std::vector<Level*>& levels) {
    std::vector<Ref<EnemyRifle>> rifles;
    for (Level* level : levels) {
        for (EnemyRifle* rifle : level->gameObject().getComponentsInChildren<EnemyRifle>(true))
            rifles.emplace_back(*rifle);
    }
    return rifles;
}

}  // namespace

void buildMissionScene(Scene& scene) {
    setUpMissionLayers(PhysicsWorld::of(scene.engine()));
    const MissionChoice mission = chooseMission(scene);
    const MissionLook look = withWeather(mission.isNight() ? nightLook() : dayLook(), mission.weather());
    // Zero also changes the scenery's layout: the pool then opens with two slices on each side of
    // the first instead of three behind it.
    const float speed = mission.isSupport() ? 0.0f : sceneryLayout::kSpeed;

    const Light& sun = buildMissionLight(look);
    buildMissionSky(look, sun, mission.windNumber(), speed);
    if (look.weather == Weather::Rain) buildRain();
    buildStillGround();
    const TrainRig train = buildTrainRig();
    train.headlamp.setLit(look.headlampLit);
    const PlayerRig player = buildPlayerRig(train.train, look);

    GameManager& game = createGameObject("Game").addComponent<GameManager>();
    game.player = player.player;
    game.characterMotor = player.motor;
    game.PlayerCamara = player.camera;
    if (SniperCamera* eye = player.camera.getComponent<SniperCamera>())
        game.trainBitten().add([eye] { eye->shake(); }, eye);
    const std::vector<Level*> levels = buildLevelSetups(mission, look, train, speed, game);

    buildSceneryPool(speed);
    if (mission.isSupport()) buildWorkSite();
    if (mission.isDriving()) buildEscort(train.train, speed);

    const MissionHud hud = buildMissionHud(mission, player, game);
    buildKillCam(look, player, hud.canvas, hud.cover, game);
    // The setting is read once, while the scene is built; when absent it counts as on, and only 0
    // turns it off.
    createGameObject("Impacts").addComponent<ImpactEffects>(player.rifle,
                                                            Settings::instance().getInt("blood", 1) != 0);
    // Used below without a check: the canvas must carry this component, with both end menus
    // already built.
    const GamePlayUIManager* ui = hud.canvas.getComponent<GamePlayUIManager>();
    GameObject& sounds = createGameObject("Mission Sounds");
    sounds.addComponent<AudioSource>();
    sounds.addComponent<MissionSounds>(MissionSounds::Parts{player.rifle, poacherRifles(levels),
                                                            ui->missionSuccessMenu, ui->missionFailMenu});
    // Must stay after the still ground and the train, whose plate and body the bake starts from.
    buildNavigationArea();
}

// Each region gives 3 x 40 + 2 x 19 = 158 names, so five regions and the opening name make 791.
std::vector<std::string> missionSceneNames() {
    std::vector<std::string> names{kMissionSceneName};
    for (int region = 1; region <= kSceneRegions; ++region) {
        // Copied into a std::string so that the comparisons below test the text, not the pointers.
        for (const std::string type : kMissionTypes) {
            const bool shared = type == "driving" || type == "support";
            for (int n = 1; n <= (shared ? kSharedScenes : kSceneMissionsPerType); ++n)
                names.push_back(std::to_string(region) + "-" + type + "-" + std::to_string(n));
        }
    }
    return names;
}

}  // namespace rg
