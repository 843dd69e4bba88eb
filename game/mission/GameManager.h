// GameManager: runs one mission — picks the level set-up that belongs to the selected mission,
// plays its cut scene, hands control to the player, counts what happens and ends the mission
// once, with success or failure: pays the reward, unlocks the next mission, opens the end menu.
//
// An interstitial advert may come first (AdsManager decides); the cut scene waits until it closes.
//
// Mission states: loaded (level chosen) -> cut scene (from the first start until the camera
// reaches the end of its path) -> briefing (3 s later the message holds the game until it is
// dismissed) -> play -> ended (the end menu, until one of its buttons changes the scene).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "kits/character/Shot.h"

namespace rg {

class Engine;

class CharacterMotor;
class GameObject;
class KillCam;
class Level;
class Slider;
class Transform;

class GameManager : public Component {
  public:
    static constexpr const char* kPauseHold = "pause";  // the pause menu's hold on game time
    // A paused mission stands still: nothing moves, bites, spawns or counts until it resumes. The
    // menus over it run on real time.
    static constexpr float kPausedTimeScale = 0.0f;
    static constexpr float kBriefingDelay = 3.0f;  // game seconds after the cut scene
    static constexpr const char* kBriefingHeading = "Important Information";
    static constexpr float kFullTrain = 100.0f;  // the damage bar's value at the start

    // --- Set in the scene
    Ref<Slider> DamageTakingSlider;  // the train's damage bar (range 0 to 100 expected)
    Ref<GameObject> UIPanal;         // the in-mission HUD
    Ref<GameObject> InputPanal;      // the touch controls
    Ref<GameObject> CutScenePanal;   // the overlay shown during the cut scene
    Ref<GameObject> PlayerCamara;
    Ref<CharacterMotor> characterMotor;       // the player character's motor
    std::vector<Ref<Level>> allLevelPrefabs;  // every level set-up, all inactive at load
    Ref<GameObject> player;                   // moved to the level's start point
    Ref<KillCam> killCam;                     // may be absent: the end menu then comes at once

    // --- The mission
    std::int32_t currentLevelNum = 0;  // index into allLevelPrefabs
    Ref<Level> currentLevel;           // from the cut scene's start
    bool isPaused = false;
    bool LevelEnd = false;                // set by the first end of the mission; nothing ends it again
    std::int32_t totalKills = 0;          // gathered enemies and dinosaurs killed
    std::int32_t totalDamageTaken = 0;    // whole points of damage the player took
    std::int32_t totalBulletsFired = 0;   // the player's own shots (the poachers' are not counted)
    std::int32_t totalMissionReward = 0;  // money paid for this mission
    std::int32_t totalHits = 0;           // the player's shots that struck a body or a head
    std::int32_t totalHeadShots = 0;      // of those, the ones on a head
    std::int32_t totalXpReward = 0;       // experience paid for this mission
    // The figures stop at the mission's end: shots and damage after it are not counted.

    // An engine's mission manager (the one made last), or null.
    // instance() reads the current engine's.
    static GameManager* instance(Engine& engine);
    static GameManager* instance();
    // Where new scenery slices go: the current level's point, or null while no level is current.
    Transform* SceneryStartPoint() const;

    // --- The mission's steps
    void CutSceneStart();
    // The cut-scene camera reached the end of its path. Nothing before the cut scene started.
    void CutSceneEnd();
    // A gathered enemy of the current level died; `areAllEnemiesDead` after that death.
    void AnEnemyDied(bool areAllEnemiesDead);
    // A dinosaur died: it counts as a kill.
    void ADinoDied();
    // Ends the mission. Only the first call counts: a later end, the player's death or a train
    // contact changes nothing. Success pays the mission's money and XP and unlocks the next
    // mission; failure pays nothing (both save).
    void LevelEndEvent(bool isSuccess);
    // Flips the pause (a hold of game time at 0) and returns the new state.
    bool TogglePause();
    // One dinosaur contact with the train: the damage bar goes down by the level's amount; a
    // contact when it is empty fails the mission. Either way, while the mission runs, it is a
    // bite: trainBitten() tells (the camera shakes).
    void DamagTaking();
    Event<>& trainBitten() { return trainBitten_; }
    // The player character died: the mission fails.
    void PlayerDied();
    // Damage the player took, counted in whole points (truncated towards zero).
    void addDamageTaken(float damage);
    // One of the player's shots, with what it did.
    void addPlayerShot(ShotResult result);
    // The player's hits in percent of their shots, 0 before the first shot.
    int accuracyPercent() const;
    // The train's damage bar in contacts: how many more bites it takes before the one that fails
    // the mission (0: the next contact fails it), and how many it took when whole.
    int contactsLeft() const;
    int contactsWhenWhole() const;

    void awake() override;
    void start() override;
    void onDestroy() override;
    // `level=0 state=play LevelEnd=false kills=3 shots=12 damage=7 reward=0 paused=false hits=5
    // heads=2 xp=0`
    std::string describe() const override;

  private:
    enum class Phase { Loaded, CutScene, Briefing, Play, Ended };

    Routine cutSceneAfterTheAdvert();
    Routine briefing();
    // The briefing's answer: OK plays the mission; CANCEL leaves it with its energy given back.
    static void answerBriefing(bool ok);
    std::int32_t kills() const;
    Phase phase() const;

    Phase phase_ = Phase::Loaded;
    bool briefingShown_ = false;
    bool hasLevels_ = true;
    std::int32_t dinosKilled_ = 0;
    Event<> trainBitten_;
};

}  // namespace rg
