#include "game/mission/GameManager.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Slider.h"
#include "game/ads/AdsManager.h"
#include "game/control/GlobalGameController.h"
#include "game/data/GlobalDataHandler.h"
#include "game/mission/Briefing.h"
#include "game/mission/CurrentInstance.h"
#include "game/mission/DinoAI.h"
#include "game/mission/GamePlayUIManager.h"
#include "game/mission/KillCam.h"
#include "game/mission/Level.h"
#include "game/mission/MissionMenu.h"
#include "game/mission/Objective.h"
#include "game/mission/SceneryManager.h"
#include "kits/ads/AdsService.h"
#include "kits/character/CharacterEvents.h"
#include "kits/character/CharacterMotor.h"

namespace rg {

GameManager* GameManager::instance() {
    return currentInstance<GameManager>();
}

Transform* GameManager::SceneryStartPoint() const {
    return currentLevel ? currentLevel->sceneryStartPoint.get() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Loaded: the level that belongs to the selected mission

void GameManager::awake() {
    Engine& engine = gameObject().engine();
    SingleInstance<GameManager>::adopt(*this);

    CharacterEvents& kit = CharacterEvents::of(engine);
    kit.playerShotFired.add([this](ShotResult result) { addPlayerShot(result); }, this);
    kit.playerDamaged.add([this](float damage) { addDamageTaken(damage); }, this);

    const GlobalGameController& game = GlobalGameController::Instance();
    const int count = static_cast<int>(allLevelPrefabs.size());
    if (count == 0) {
        log::error("GameManager: {} has no level set-ups; back to the main menu", gameObject().path());
        hasLevels_ = false;
        SceneManager::loadScene("MainMenu");
        return;
    }
    currentLevelNum = ((game.getSelectedLevelInInt() - 1) % count + count) % count;
}

void GameManager::start() {
    if (!hasLevels_) return;
    const bool advert = AdsManager::Instance().missionStarting(GlobalGameController::Instance().getSelectedLevel());
    if (DamageTakingSlider) DamageTakingSlider->setValue(kFullTrain);
    LevelEnd = false;
    if (advert) {
        startRoutine(cutSceneAfterTheAdvert());
    } else {
        CutSceneStart();
    }
}

// The advert never covers the cut scene: the camera sets off once the player has closed it.
Routine GameManager::cutSceneAfterTheAdvert() {
    co_await until([] {
        const AdsService* ads = AdsService::sharedInstance();
        return !ads || !ads->overlay();
    });
    CutSceneStart();
}

void GameManager::onDestroy() {
    // The pause belongs to this mission: it never outlives it into the next scene.
    Time::release(kPauseHold);
}

// ---------------------------------------------------------------------------------------------
// Cut scene and briefing

void GameManager::CutSceneStart() {
    setActive(CutScenePanal, true);
    setActive(UIPanal, false);
    setActive(InputPanal, false);
    setActive(PlayerCamara, false);
    if (characterMotor) {
        // The callback holds a Ref and tests it, so a death reported when the manager is gone does
        // nothing.
        characterMotor->onDied = [self = Ref<GameManager>(this)] {
            if (self) self->PlayerDied();
        };
    }
    // SceneryStartPoint reads currentLevel, so it has to be set before the scenery is initialised
    // below.
    currentLevel = allLevelPrefabs[static_cast<std::size_t>(currentLevelNum)];
    if (!currentLevel) {
        log::error("GameManager: level set-up {} of {} is missing", currentLevelNum, gameObject().path());
        return;
    }
    phase_ = Phase::CutScene;
    currentLevel->gameObject().setActive(true);
    if (SceneryManager* scenery = SceneryManager::instance()) scenery->InitSceneryManager(currentLevelNum);
}

void GameManager::CutSceneEnd() {
    if (!currentLevel) return;
    setActive(CutScenePanal, false);
    setActive(UIPanal, true);
    setActive(InputPanal, true);
    setActive(PlayerCamara, true);
    currentLevel->CutSceneEnd();
    // Only a running cut scene moves on to the briefing; a mission that has already ended stays
    // ended.
    if (phase_ == Phase::CutScene) phase_ = Phase::Briefing;
    startRoutine(briefing());
}

void GameManager::answerBriefing(bool ok) {
    GlobalGameController& game = GlobalGameController::Instance();
    if (ok) {
        game.keepMissionEnergy();
        return;
    }
    // CANCEL: nothing has been played yet, so the mission is left as if it was never started.
    log::info("the briefing was cancelled: leaving the mission for the missions window");
    game.refundMissionEnergy();
    MissionMenu::leaveForMissionsWindow();
}

// The record is read when the briefing is due, not when the scene is built: a mission scene
// started on its own gets its record once the data has loaded, a few seconds in. What the log
// says here is what the mission then does.
Routine GameManager::briefing() {
    co_await seconds(kBriefingDelay);
    GlobalGameController& game = GlobalGameController::Instance();
    briefingShown_ = true;
    if (!game.selectedLevel) {
        log::warn("GameManager: mission \"{}\" has no record: no briefing, no reward, nothing unlocked",
                  game.getSelectedLevel());
        game.keepMissionEnergy();  // played on without a briefing to cancel
        co_return;
    }
    const std::string text = briefingText(game.getSelectedLevel(), *game.selectedLevel,
                                          currentObjective(*this).kind, Input::controlDevice());
    if (GamePlayUIManager* ui = GamePlayUIManager::instance())
        ui->ShowMessage(kBriefingHeading, text, true, [](bool ok) { answerBriefing(ok); });
}

// ---------------------------------------------------------------------------------------------
// Counting

std::int32_t GameManager::kills() const {
    const int enemies = currentLevel ? currentLevel->HowManyEnemiesAreDead() : 0;
    return enemies + dinosKilled_;
}

void GameManager::AnEnemyDied(bool areAllEnemiesDead) {
    totalKills = kills();
    // The last poacher down opens the pad: a kill worth seeing again.
    if (areAllEnemiesDead && !LevelEnd && killCam) killCam->ask({});
}

void GameManager::ADinoDied() {
    ++dinosKilled_;
    totalKills = kills();
}

void GameManager::addDamageTaken(float damage) {
    if (LevelEnd || !std::isfinite(damage)) return;
    totalDamageTaken += static_cast<std::int32_t>(std::trunc(damage));
}

void GameManager::addPlayerShot(ShotResult result) {
    if (LevelEnd) return;
    ++totalBulletsFired;
    if (result == ShotResult::Body || result == ShotResult::Head) ++totalHits;
    if (result == ShotResult::Head) ++totalHeadShots;
}

int GameManager::accuracyPercent() const {
    return totalBulletsFired > 0 ? static_cast<int>(std::lround(100.0 * totalHits / totalBulletsFired)) : 0;
}

// A contact lowers the bar while it is above 0; the contact that finds it at 0 or below fails
// the mission. So a bar at v with d a contact has ceil(v / d) contacts left before the failing
// one.
int GameManager::contactsLeft() const {
    if (!DamageTakingSlider) return 0;
    const float value = DamageTakingSlider->value();
    if (!(value > 0.0f)) return 0;
    const float step = currentLevel ? currentLevel->damageAmount : 0.0f;
    if (!(step > 0.0f)) return contactsWhenWhole();
    return static_cast<int>(std::ceil(value / step - 1e-4f));
}

int GameManager::contactsWhenWhole() const {
    const float step = currentLevel ? currentLevel->damageAmount : 0.0f;
    return step > 0.0f ? static_cast<int>(std::ceil(kFullTrain / step - 1e-4f)) : 1;
}

// ---------------------------------------------------------------------------------------------
// The end

void GameManager::LevelEndEvent(bool isSuccess) {
    if (LevelEnd) return;
    LevelEnd = true;
    phase_ = Phase::Ended;
    totalKills = kills();

    GlobalGameController& game = GlobalGameController::Instance();
    // The unlock, the XP and the pay reach the save together or not at all.
    const GlobalDataHandler::SaveBatch oneSave(GlobalDataHandler::Instance());
    totalMissionReward = 0;
    totalXpReward = 0;
    if (isSuccess && game.selectedLevel) {
        totalMissionReward = game.selectedLevel->levelMoneyReward;
        totalXpReward = game.selectedLevel->levelXpReward;
        GlobalDataHandler::Instance().setMissionTypeLockStatus(game.getSelectedLevel());
        game.addToXp(totalXpReward);
    }
    game.setMoney(totalMissionReward);
    AdsManager::Instance().missionFinished();
    const auto showEndMenu = [isSuccess] {
        if (GamePlayUIManager* ui = GamePlayUIManager::instance()) ui->ShowGameEndUI(isSuccess);
    };
    // A won mission's last kill is replayed first; the money is paid and saved already.
    if (isSuccess && killCam) {
        killCam->ask(showEndMenu);
    } else {
        showEndMenu();
    }
}

void GameManager::PlayerDied() {
    LevelEndEvent(false);
}

void GameManager::DamagTaking() {
    if (LevelEnd || !DamageTakingSlider) return;
    trainBitten_.invoke();
    Slider& bar = *DamageTakingSlider;
    if (bar.value() > 0) {
        bar.setValue(bar.value() - (currentLevel ? currentLevel->damageAmount : 0.0f));
        return;
    }
    LevelEndEvent(false);
    if (DinoAI* last = DinoAI::Instence()) last->StopAttacking();
}

bool GameManager::TogglePause() {
    isPaused = !isPaused;
    if (isPaused) {
        Time::hold(kPauseHold, kPausedTimeScale);
    } else {
        Time::release(kPauseHold);
    }
    return isPaused;
}

// ---------------------------------------------------------------------------------------------
// Dump

GameManager::Phase GameManager::phase() const {
    // Play is never stored in phase_; it is worked out here. Until the message has been shown the
    // answer is briefing, which covers the delay, and afterwards it depends on whether the message
    // box is still active. Without an interface it goes straight to play.
    if (phase_ != Phase::Briefing || !briefingShown_) return phase_;
    const GamePlayUIManager* ui = GamePlayUIManager::instance();
    const bool messageUp = ui && ui->messageUI && ui->messageUI->activeInHierarchy();
    return messageUp ? Phase::Briefing : Phase::Play;
}

std::string GameManager::describe() const {
    static constexpr const char* kPhaseNames[] = {"loaded", "cutscene", "briefing", "play", "ended"};
    return "level=" + std::to_string(currentLevelNum) + " state=" + kPhaseNames[static_cast<int>(phase())] +
           " LevelEnd=" + (LevelEnd ? "true" : "false") + " kills=" + std::to_string(totalKills) +
           " shots=" + std::to_string(totalBulletsFired) + " damage=" + std::to_string(totalDamageTaken) +
           " reward=" + std::to_string(totalMissionReward) + " paused=" + (isPaused ? "true" : "false") +
           " hits=" + std::to_string(totalHits) + " heads=" + std::to_string(totalHeadShots) +
           " xp=" + std::to_string(totalXpReward);
}

}  // namespace rg
