#include "game/mission/GameManager.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "game/audio/AdsManager.h"
#include "game/control/GlobalGameController.h"
#include "game/data/GlobalDataHandler.h"
#include "game/mission/CurrentInstance.h"
#include "game/mission/DinoAI.h"
#include "game/mission/GamePlayUIManager.h"
#include "game/mission/Level.h"
#include "game/mission/MissionMenu.h"
#include "game/mission/SceneryManager.h"
#include "kits/ads/AdsService.h"
#include "kits/character/CharacterEvents.h"
#include "kits/character/CharacterMotor.h"

namespace rg {

namespace {
void setActive(const Ref<GameObject>& object, bool active) {
    if (object) object->setActive(active);
}
}  // namespace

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
    // The figures are final once the mission has ended: a poacher's last shot under the end
    // menu is not the mission's.
    kit.shotFired.add(
        [this] {
            if (!LevelEnd) ++totalBulletsFired;
        },
        this);
    kit.playerDamaged.add([this](float damage) { addDamageTaken(damage); }, this);

    const GlobalGameController& game = GlobalGameController::Instance();
    if (!game.selectedLevel)
        log::warn("GameManager: mission \"{}\" has no record: no briefing, no reward, nothing unlocked",
                  game.getSelectedLevel());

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
        characterMotor->onDied = [self = Ref<GameManager>(this)] {
            if (self) self->PlayerDied();
        };
    }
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

Routine GameManager::briefing() {
    co_await seconds(kBriefingDelay);
    const GlobalGameController& game = GlobalGameController::Instance();
    const std::string text = game.selectedLevel ? game.selectedLevel->levelMessage : std::string();
    if (GamePlayUIManager* ui = GamePlayUIManager::instance())
        ui->ShowMessage(kBriefingHeading, text, true, [](bool ok) { answerBriefing(ok); });
    briefingShown_ = true;
}

// ---------------------------------------------------------------------------------------------
// Counting

std::int32_t GameManager::kills() const {
    const int enemies = currentLevel ? currentLevel->HowManyEnemiesAreDead() : 0;
    return enemies + dinosKilled_;
}

void GameManager::AnEnemyDied(bool /*areAllEnemiesDead*/) {
    totalKills = kills();
}

void GameManager::ADinoDied() {
    ++dinosKilled_;
    totalKills = kills();
}

void GameManager::addDamageTaken(float damage) {
    if (std::isfinite(damage)) totalDamageTaken += static_cast<std::int32_t>(std::trunc(damage));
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
    if (isSuccess && game.selectedLevel) {
        totalMissionReward = game.selectedLevel->levelMoneyReward;
        GlobalDataHandler::Instance().setMissionTypeLockStatus(game.getSelectedLevel());
        game.addToXp(game.selectedLevel->levelXpReward);
    }
    game.setMoney(totalMissionReward);
    AdsManager::Instance().missionFinished();
    if (GamePlayUIManager* ui = GamePlayUIManager::instance()) ui->ShowGameEndUI(isSuccess);
}

void GameManager::PlayerDied() {
    LevelEndEvent(false);
}

void GameManager::DamagTaking() {
    if (LevelEnd || !DamageTakingSlider) return;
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
           " reward=" + std::to_string(totalMissionReward) + " paused=" + (isPaused ? "true" : "false");
}

}  // namespace rg
