/*
 * Keeps the window in step with the mission selected in the game controller, which holds the
 * selection; this class keeps only the record on show. Each change of mission ends in
 * InitMissionInfo, which refreshes the marks, texts, requirement cells and progress together.
 * Starting then passes through the lock test and the rifle test before the navigator takes over.
 * The button row must exist before a mission is picked from it, since records are matched to
 * buttons by level name and a button's place gives the mission number.
 */
#include "game/menu/missions/MissionsMenuUI.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Culture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/control/GlobalGameController.h"
#include "game/data/GlobalDataHandler.h"
#include "game/data/LevelModel.h"
#include "game/data/Utilities.h"
#include "game/menu/missions/LvlButton.h"
#include "game/menu/missions/MissionRequirementsPop.h"
#include "game/menu/missions/missionRecommendations.h"
#include "game/menu/shell/MainMenuUINavigator.h"
#include "game/menu/shell/SelectedButtonManager.h"

namespace rg {

namespace {

constexpr std::string_view kTutorialKey = "TutorialCompleted";

void setLabel(const Ref<Text>& label, std::string text) {
    if (Text* t = label.get()) t->setText(std::move(text));
}

}  // namespace

// --- Lifecycle

void MissionsMenuUI::awake() {
    // The sound manager outlives this window, so it asks through a handle that reads empty once
    // the window is gone.
    SoundManager::Instance().areRequirementsMet = [window = Ref<MissionsMenuUI>(this)] {
        const MissionsMenuUI* w = window.get();
        const missionRecommendations* cells = w ? w->rec.get() : nullptr;
        return cells && cells->areRequirementsMet;
    };
}

void MissionsMenuUI::onEnable() {
    Settings& settings = Settings::instance();
    // Opening this window is what marks the tutorial as completed; the setting is written only if
    // it is not already 1.
    if (settings.getInt(kTutorialKey) != 1) settings.setInt(kTutorialKey, 1);
    startRoutine(SelectButtonAgain(0.2f));
    ClearScrollRect();
    // Made before the selection below, which marks one of these buttons; in the other order no
    // button would be marked.
    MakeLevelButtons();
    standardMissionButtonPressed();
}

void MissionsMenuUI::start() {
    // Keeps the key as it stands after onEnable has made its selection.
    currentSelectedLevelKey = GlobalGameController::Instance().getSelectedLevel();
    InitMissionInfo(nullptr);
}

// --- Showing a mission

void MissionsMenuUI::standardMissionButtonPressed() {
    if (SelectedButtonManager* keeper = SelectedButtonManager::Instance()) keeper->OnClickedButton();
    selectStandardMission(GlobalDataHandler::Instance().getMissionTypeNumber(regionNumber, kMissionType));
    InitMissionInfo(nullptr);
}

// Types other than the standard one have no buttons in this row, so their key is set directly and
// the record is then read back from the controller.
void MissionsMenuUI::missionTypeButtonPressed(std::string_view type) {
    if (type == kMissionType) {
        standardMissionButtonPressed();
        return;
    }
    const std::int32_t number = GlobalDataHandler::Instance().getMissionTypeNumber(regionNumber, type);
    GlobalGameController::Instance().setThisLevel(fmt::format("{}-{}-{}", regionNumber, type, number));
    InitMissionInfo(nullptr);
}

void MissionsMenuUI::selectStandardMission(std::int32_t number) {
    GlobalGameController::Instance().setThisLevel(
        fmt::format("{}-{}-{}", regionNumber, kMissionType, number));
}

// A null model means "show what the controller has selected". A given model comes from a button
// and also changes the selection: the record of the third button selects standard mission 3.
void MissionsMenuUI::InitMissionInfo(const std::shared_ptr<const LevelModel>& model) {
    GlobalGameController& game = GlobalGameController::Instance();
    currentModel = game.selectedLevel;
    if (model) {
        currentModel = model;
        selectStandardMission(GetButtonIndex(model->levelName));
    }
    // Done before the early return below, so that a mission without a record clears the old mark
    // instead of leaving it on another button.
    SelectCorrectButton(currentModel.get());
    // Nothing to start without a record; the texts keep what they said.
    if (Button* start = startButton.get()) start->setInteractable(currentModel != nullptr);
    if (!currentModel) {
        log::warn("{}: the selected mission {} has no record", gameObject().path(), game.getSelectedLevel());
        return;
    }
    const LevelModel& mission = *currentModel;
    setLabel(missionText, mission.levelMessage);
    setLabel(xpRewardText, formatNumber(mission.levelXpReward, 0) + "XP");
    setLabel(moneyRewardText, formatNumber(mission.levelMoneyReward, 0));
    setLabel(energyRequirement, std::to_string(mission.energyRequired));
    setLabel(levelName, mission.levelName);

    // Before a rifle is equipped nothing the mission asks is met.
    const WeaponState none;
    const WeaponState& rifle = game.equippedWeaponState ? *game.equippedWeaponState : none;
    // The pop-up is filled here even while it is hidden, because startUnlockedMission only
    // activates it.
    if (const MainMenuUINavigator* nav = MainMenuUINavigator::Instance()) {
        if (const GameObject* pop = nav->missionRecPop.get()) {
            if (auto* requirements = pop->getComponent<MissionRequirementsPop>())
                requirements->initYourCells(mission, rifle);
        }
    }
    setCompletionText();
    // The start test and the sound manager both read areRequirementsMet from these cells, so they
    // have to be refreshed with each mission shown.
    if (missionRecommendations* cells = rec.get()) cells->initYourCells(mission, rifle);
}

// --- Starting

void MissionsMenuUI::StartButtonPressed() {
    // The control is disabled then; a scripted press finds nothing to start either.
    if (!currentModel) return;
    // A standard mission is judged by its button's place in the row, another type by its number.
    const LevelName& selected = GlobalGameController::Instance().levelNameStruct;
    const bool standard = selected.levelType == kMissionType;
    // A standard record that matches no button gives one more than the number of buttons, and the
    // lock test is then asked about that number.
    const int number = standard ? GetButtonIndex(currentModel->levelName) : selected.levelNumber;
    // True means unlocked, so this branch starts the mission and the code below handles a locked
    // one.
    if (GlobalDataHandler::Instance().getMissionTypeLockStatus(regionNumber, selected.levelType, number)) {
        startUnlockedMission(standard);
        return;
    }
    MainMenuUINavigator* nav = MainMenuUINavigator::Instance();
    if (!nav) return;
    nav->showConfirmPopup(
        "Level Locked",
        [self = Ref<MissionsMenuUI>(this), nav] {
            // Hidden first, since the second start attempt may open this same confirmation again;
            // hiding it afterwards would close the new one.
            nav->hideConfirmWindow();
            if (MissionsMenuUI* window = self.get()) {
                // Moves the selection to the standard mission the data handler names, so the start
                // that follows judges that mission and not the locked one. The window is reached
                // through a handle because it may be gone by the time the player answers.
                window->standardMissionButtonPressed();
                window->StartButtonPressed();
            }
        },
        [nav] { nav->hideConfirmWindow(); });
}

void MissionsMenuUI::startUnlockedMission(bool standard) {
    MainMenuUINavigator* nav = MainMenuUINavigator::Instance();
    if (!nav) return;
    const missionRecommendations* cells = rec.get();
    // Car missions skip the rifle test, and so does a window without recommendation cells. The
    // sound manager's question in awake is answered the other way when the cells are missing: not
    // met.
    const bool rifleReady = currentModel->isCarLevel || !cells || cells->areRequirementsMet;
    if (!rifleReady) {
        // The pop-up shows what falls short and lets the player start all the same.
        if (GameObject* pop = nav->missionRecPop.get()) {
            // The start is now left to the pop-up's own control. If there is no pop-up, the
            // mission starts below even though the rifle falls short.
            pop->setActive(true);
            return;
        }
    }
    nav->startSelectedMission(standard ? kMissionScene : "");
}

// --- The button row

void MissionsMenuUI::ClearScrollRect() {
    for (const Ref<LvlButton>& button : allButtons) {
        if (LvlButton* b = button.get()) destroy(b->gameObject());
    }
    // Emptied along with the objects so that a rebuilt row counts its places from 1 again;
    // leftover entries would shift what GetButtonIndex returns.
    allButtons.clear();
}

void MissionsMenuUI::MakeLevelButtons() {
    ClearScrollRect();
    const ScrollRect* scroll = levelScroll.get();
    RectTransform* content = scroll ? scroll->content() : nullptr;
    if (!content || !levelBtnPrefab.build) {
        log::error("{}: no scroll content or button template for the mission buttons", gameObject().path());
        return;
    }
    // Counts from 1 because the index goes into the mission key; GetButtonIndex adds 1 to its list
    // position to match.
    for (int index = 1; index <= kButtonCount; ++index) {
        GameObject& made = instantiate(levelBtnPrefab, content);
        // Each button by its own name, so a script can tap "Level 6".
        made.setName(fmt::format("Level {}", index));
        LvlButton* button = made.getComponent<LvlButton>();
        if (!button) {
            log::error("{}: the button template \"{}\" has no LvlButton", gameObject().path(),
                       levelBtnPrefab.name);
            // Removes the unusable copy and gives up, since further copies of the same template
            // would fail in the same way.
            destroy(made);
            return;
        }
        // The button's click does nothing without this link back to the window.
        button->menuUI = this;
        button->InitCell(index);
        allButtons.emplace_back(button);
    }
}

// Returns the 1-based place of the first button whose record has this level name. Buttons without
// a record never match but still count as places. With no match the result is one past the row: 11
// for ten buttons.
int MissionsMenuUI::GetButtonIndex(const std::string& key) const {
    for (std::size_t i = 0; i < allButtons.size(); ++i) {
        const LvlButton* button = allButtons[i].get();
        if (button && button->model && button->model->levelName == key) return static_cast<int>(i) + 1;
    }
    return static_cast<int>(allButtons.size()) + 1;
}

// Sets every button's mark, on or off, so the previous selection needs no separate clearing; a
// null model turns them all off.
void MissionsMenuUI::SelectCorrectButton(const LevelModel* model) {
    for (const Ref<LvlButton>& ref : allButtons) {
        const LvlButton* button = ref.get();
        if (!button) continue;
        const bool selected = model && button->model && button->model->levelName == model->levelName;
        if (GameObject* mark = button->selectedSprite.get()) mark->setActive(selected);
    }
}

// --- Progress

void MissionsMenuUI::setCompletionText() {
    const std::string& key = GlobalGameController::Instance().getSelectedLevel();
    const auto parts = Utilities::getMeLevelStruct(key);
    // A key that cannot be split leaves the label and bar as they were.
    if (!parts) return;
    const int total =
        GlobalDataHandler::Instance().getTotalNumberOfPlistLevels(parts->levelType, parts->regionNumber);
    // The number as written in the key: "03" stays "03".
    const std::string number = key.substr(key.rfind('-') + 1);
    // For "1-standard-3" with 12 missions in total the label reads "3/12" and the bar fills to
    // 0.25. Mission 14 of 12 would fill it to 1, and a total of 0 leaves it empty instead of
    // dividing by zero.
    setLabel(missionCompletionLabel, number + "/" + std::to_string(total));
    // The bar agrees with the label: n of total, never past either end.
    const float fill =
        total > 0 ? std::clamp(static_cast<float>(parts->levelNumber) / static_cast<float>(total), 0.0f, 1.0f)
                  : 0.0f;
    if (Image* bar = progressBar.get()) bar->setFillAmount(fill);
}

Routine MissionsMenuUI::SelectButtonAgain(float delay) {
    co_await seconds(delay);
    // Looked up after the wait, so a keeper that went away in the meantime is not used.
    if (SelectedButtonManager* keeper = SelectedButtonManager::Instance()) keeper->ManualUpdate();
}

std::string MissionsMenuUI::describe() const {
    // Prints the controller's key and the shown record's name side by side, because the two are
    // held separately and the record may be missing.
    return fmt::format(
        "selected={} shown=\"{}\" buttons={} region={}", GlobalGameController::Instance().getSelectedLevel(),
        currentModel ? currentModel->levelName : std::string("none"), allButtons.size(), regionNumber);
}

}  // namespace rg
