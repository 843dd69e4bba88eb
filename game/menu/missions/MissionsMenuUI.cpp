/*
 * Runs the missions window: choosing a region, paging through its mission buttons, showing a
 * mission and starting it. The game controller keeps the selection under a region-type-number key;
 * selecting writes it there with setThisLevel, and InitMissionInfo reads the record back into
 * currentModel, which the labels, the marks and the start control follow. showRegion leads through
 * standardMissionButtonPressed to a new page of buttons, and a button's click comes back to
 * InitMissionInfo with its record. Starting tests the lock first, then the rifle, and hands over
 * to the navigator or offers the furthest mission instead.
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
#include "game/menu/missions/missionMenuRegionUI.h"
#include "game/menu/missions/missionRecommendations.h"
#include "game/menu/shell/MainMenuUINavigator.h"
#include "game/menu/shell/SelectedButtonManager.h"

namespace rg {

namespace {

constexpr std::string_view kTutorialKey = "TutorialCompleted";

void setLabel(const Ref<Text>& label, std::string text) {
    if (Text* t = label.get()) t->setText(std::move(text));
}

std::int32_t standardCount(std::int32_t region) {
    return GlobalDataHandler::Instance().getTotalNumberOfPlistLevels(MissionsMenuUI::kMissionType, region);
}

// A region the save does not list reads as unlocked with no progress: it is not open.
bool regionOpen(std::int32_t region) {
    const GlobalDataHandler& data = GlobalDataHandler::Instance();
    return !data.getMissionTypeLockStatus(region, MissionsMenuUI::kMissionType) &&
           data.getMissionTypeNumber(region, MissionsMenuUI::kMissionType) >= 1;
}

// The region's current standard mission: the furthest reached, or the first of a locked region.
std::int32_t currentStandardMission(std::int32_t region) {
    if (!regionOpen(region)) return 1;
    const std::int32_t reached =
        GlobalDataHandler::Instance().getMissionTypeNumber(region, MissionsMenuUI::kMissionType);
    return std::max(reached, 1);
}

// Pages count from 0 and missions from 1: with nine buttons, mission 9 is on page 0 and mission 10
// on page 1.
std::int32_t pageOf(std::int32_t mission) {
    return std::max(mission - 1, 0) / MissionsMenuUI::kButtonCount;
}

}  // namespace

// --- Lifecycle

void MissionsMenuUI::awake() {
    // The sound manager outlives this window, so it asks through a handle that reads empty once
    // the window is gone.
    SoundManager::Instance(gameObject().engine()).areRequirementsMet = [window = Ref<MissionsMenuUI>(this)] {
        // The window or its cells may be gone by the time of a call; the answer is then no.
        const MissionsMenuUI* w = window.get();
        const missionRecommendations* cells = w ? w->rec.get() : nullptr;
        return cells && cells->areRequirementsMet;
    };
}

void MissionsMenuUI::onEnable() {
    Settings& settings = Settings::of(gameObject().engine());
    // Opening this window is what marks the tutorial as completed; the setting is written only
    // while it is not yet 1.
    if (settings.getInt(kTutorialKey) != 1) settings.setInt(kTutorialKey, 1);
    startRoutine(SelectButtonAgain(0.2f));
    MakeRegionButtons();
    // Comes after the region buttons are made, because it sets their lock and selection marks.
    showRegion(furthestOpenRegion());
}

void MissionsMenuUI::start() {
    if (ScrollRect* row = levelScroll.get()) row->onEndDrag().add([this] { swipeEnded(); }, this);
    currentSelectedLevelKey = GlobalGameController::Instance(gameObject().engine()).getSelectedLevel();
    InitMissionInfo(nullptr);
}

// --- Regions

std::int32_t MissionsMenuUI::regionCount() {
    // Regions are taken to be numbered from 1 without gaps: with missions in 1, 2 and 4 the count
    // stops at 2.
    std::int32_t regions = 0;
    while (standardCount(regions + 1) > 0) ++regions;
    return regions;
}

std::int32_t MissionsMenuUI::furthestOpenRegion() {
    // Region 1 is the answer even when no region is open. A closed region does not end the search:
    // with 1 and 3 open out of three, the result is 3.
    std::int32_t furthest = 1;
    for (std::int32_t region = 2; region <= regionCount(); ++region) {
        if (regionOpen(region)) furthest = region;
    }
    return furthest;
}

// The lock query reads the opposite way round when it is given a mission number: true then means
// the mission is open, while the query without a number, in regionOpen, is true for a locked type.
// The region is tested first, so a mission in a closed region does not count as open.
bool MissionsMenuUI::isStandardMissionOpen(std::int32_t region, std::int32_t number) {
    return regionOpen(region) &&
           GlobalDataHandler::Instance().getMissionTypeLockStatus(region, kMissionType, number);
}

void MissionsMenuUI::showRegion(std::int32_t region) {
    // Set before the rest, as the marks, the selection and the page are worked out from
    // regionNumber.
    regionNumber = std::max(region, 1);
    if (missionMenuRegionUI* types = regionTypes.get()) {
        types->region = regionNumber;
        types->initRegionalButtons(regionNumber);
    }
    showRegionChoice();
    standardMissionButtonPressed();
}

void MissionsMenuUI::MakeRegionButtons() {
    // Made once: the regions come from the static data, which does not change while the game runs.
    const std::int32_t regions = regionCount();
    if (!regionButtons.empty() && regionButtons.size() == static_cast<std::size_t>(regions)) return;
    for (const Ref<GameObject>& button : regionButtons) {
        if (GameObject* b = button.get()) destroy(*b);
    }
    regionButtons.clear();
    RectTransform* row = regionRow.get();
    // One region offers no choice.
    if (!row || !regionBtnPrefab.build || regions < 2) return;
    for (std::int32_t region = 1; region <= regions; ++region) {
        GameObject& made = instantiate(regionBtnPrefab, row);
        made.setName(fmt::format("Region {}", region));
        if (Button* button = made.getComponent<Button>())
            button->onClick().add([this, region] { showRegion(region); }, this);
        if (GameObject* caption = made.find("Caption")) {
            if (Text* text = caption->getComponent<Text>()) text->setText(fmt::format("REGION {}", region));
        }
        regionButtons.emplace_back(made);
    }
}

void MissionsMenuUI::showRegionChoice() {
    for (std::size_t i = 0; i < regionButtons.size(); ++i) {
        GameObject* button = regionButtons[i].get();
        if (!button) continue;
        const auto region = static_cast<std::int32_t>(i) + 1;
        setActive(button->find("Lock"), !regionOpen(region));
        setActive(button->find("Selected"), region == regionNumber);
    }
}

// --- Showing a mission

void MissionsMenuUI::standardMissionButtonPressed() {
    if (SelectedButtonManager* keeper = SelectedButtonManager::Instance(gameObject().engine()))
        keeper->OnClickedButton();
    // The order matters from here on: the selection is written first, then the page that holds it,
    // then that page's buttons, and last the details, whose selection mark needs the buttons to be
    // there.
    const std::int32_t current = currentStandardMission(regionNumber);
    selectStandardMission(current);
    // A reached number past the last mission must not lead to a page that does not exist: with 27
    // missions and 28 reached, page 3 is cut back to 2, the last.
    page = std::min(pageOf(current), pageCount() - 1);
    MakeLevelButtons();
    InitMissionInfo(nullptr);
}

void MissionsMenuUI::missionTypeButtonPressed(std::string_view type) {
    if (type == kMissionType) {
        standardMissionButtonPressed();
        return;
    }
    // Other types get no buttons in the row: the number reached is selected directly, and the row
    // stays as it is.
    const std::int32_t number =
        GlobalDataHandler::Instance(gameObject().engine()).getMissionTypeNumber(regionNumber, type);
    GlobalGameController::Instance(gameObject().engine())
        .setThisLevel(fmt::format("{}-{}-{}", regionNumber, type, number));
    InitMissionInfo(nullptr);
}

void MissionsMenuUI::selectStandardMission(std::int32_t number) {
    GlobalGameController::Instance(gameObject().engine())
        .setThisLevel(fmt::format("{}-{}-{}", regionNumber, kMissionType, number));
}

void MissionsMenuUI::InitMissionInfo(const std::shared_ptr<const LevelModel>& model) {
    GlobalGameController& game = GlobalGameController::Instance(gameObject().engine());
    currentModel = game.selectedLevel;
    // A tapped button's record becomes the mission shown, and its number, found through the
    // button, is written back as the selection, so that the start control tests the same mission.
    // The row holds only standard missions, hence the standard key.
    if (model) {
        currentModel = model;
        selectStandardMission(GetButtonIndex(model->levelName));
    }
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
    if (const MainMenuUINavigator* nav = MainMenuUINavigator::Instance(gameObject().engine())) {
        // The pop-up is filled here even while it is hidden: startUnlockedMission only switches it
        // on, without filling it.
        if (const GameObject* pop = nav->missionRecPop.get()) {
            if (auto* requirements = pop->getComponent<MissionRequirementsPop>())
                requirements->initYourCells(mission, rifle);
        }
    }
    setCompletionText();
    // Needed for each mission shown: startUnlockedMission and the sound manager's question read
    // areRequirementsMet from these cells.
    if (missionRecommendations* cells = rec.get()) cells->initYourCells(mission, rifle);
}

// --- Starting

void MissionsMenuUI::StartButtonPressed() {
    // The control is disabled then; a scripted press finds nothing to start either.
    if (!currentModel) return;
    // The type and number for the lock test come from the controller's selection, not from
    // currentModel.
    const LevelName& selected = GlobalGameController::Instance(gameObject().engine()).levelNameStruct;
    const bool standard = selected.levelType == kMissionType;
    const bool open =
        standard ? isStandardMissionOpen(regionNumber, selected.levelNumber)
                 : GlobalDataHandler::Instance(gameObject().engine())
                       .getMissionTypeLockStatus(regionNumber, selected.levelType, selected.levelNumber);
    if (open) {
        startUnlockedMission(standard);
        return;
    }
    offerFurthestMission();
}

void MissionsMenuUI::offerFurthestMission() {
    MainMenuUINavigator* nav = MainMenuUINavigator::Instance(gameObject().engine());
    if (!nav) return;
    // The pop-up names what YES plays: the furthest mission reached, in the furthest open region.
    const std::int32_t region = furthestOpenRegion();
    // The same calculation as in standardMissionButtonPressed, so the mission named here is the
    // one showRegion selects on YES.
    const std::int32_t number = currentStandardMission(region);
    const auto mission = GlobalDataHandler::Instance(gameObject().engine())
                             .getLevelForKey(fmt::format("{}-{}-{}", region, kMissionType, number));
    const std::string where = region == regionNumber ? fmt::format("Level {}", number)
                                                     : fmt::format("Region {}, Level {}", region, number);
    const std::string name = mission ? fmt::format(", \"{}\"", mission->levelName) : std::string();
    // On YES, showing the region selects its current mission, and the second press then starts
    // from there. The window is held through a Ref and looked up at that moment, since it may be
    // gone by then. The confirm window is hidden first, as the start may open another pop-up.
    nav->showConfirmPopup(
        fmt::format("Level Locked\nYES plays {}{}.", where, name),
        [self = Ref<MissionsMenuUI>(this), nav, region] {
            nav->hideConfirmWindow();
            if (MissionsMenuUI* window = self.get()) {
                window->showRegion(region);
                window->StartButtonPressed();
            }
        },
        [nav] { nav->hideConfirmWindow(); });
}

void MissionsMenuUI::startUnlockedMission(bool standard) {
    MainMenuUINavigator* nav = MainMenuUINavigator::Instance(gameObject().engine());
    if (!nav) return;
    const missionRecommendations* cells = rec.get();
    // A car mission does not depend on the rifle, and a window without requirement cells has
    // nothing to refuse it by. If there is no pop-up to show, the mission starts even when the
    // rifle falls short.
    const bool rifleReady = currentModel->isCarLevel || !cells || cells->areRequirementsMet;
    if (!rifleReady) {
        // The pop-up shows what falls short and lets the player start all the same.
        if (GameObject* pop = nav->missionRecPop.get()) {
            pop->setActive(true);
            return;
        }
    }
    nav->startSelectedMission(standard ? kMissionScene : "");
}

// --- The button row

void MissionsMenuUI::ClearScrollRect() {
    // The whole object goes, not just its LvlButton. The list is emptied at once, so that no later
    // search runs into the old buttons.
    for (const Ref<LvlButton>& button : allButtons) {
        if (LvlButton* b = button.get()) destroy(b->gameObject());
    }
    allButtons.clear();
}

std::int32_t MissionsMenuUI::pageCount() const {
    // Rounded up: 20 missions at nine to a page give (20 + 8) / 9 = 3 pages. A region without
    // missions still has one page, which keeps the clamp in showPage valid.
    return std::max(1, (standardCount(regionNumber) + kButtonCount - 1) / kButtonCount);
}

void MissionsMenuUI::showPage(std::int32_t pageIndex) {
    page = std::clamp(pageIndex, 0, pageCount() - 1);
    MakeLevelButtons();
    // Turning the page leaves the selected mission alone; only its mark is set again, because the
    // buttons are new.
    SelectCorrectButton(currentModel.get());
}

void MissionsMenuUI::swipeEnded() {
    const ScrollRect* row = levelScroll.get();
    const RectTransform* content = row ? row->content() : nullptr;
    if (!content) return;
    // The page fills the row, so a drag only stretches it past an edge; it springs back as the
    // page turns.
    const float pulled = content->anchoredPosition().x;
    // Pulling left gives a negative position and turns forward, pulling right turns back; a
    // shorter pull does nothing.
    if (pulled <= -kSwipeDistance) nextPage();
    if (pulled >= kSwipeDistance) previousPage();
}

void MissionsMenuUI::showPageControls() {
    // page counts from 0 while the label counts from 1: page 0 of 3 reads 1/3 and disables the
    // previous control.
    if (Button* previous = previousPageButton.get()) previous->setInteractable(page > 0);
    if (Button* next = nextPageButton.get()) next->setInteractable(page + 1 < pageCount());
    setLabel(pageLabel, fmt::format("{}/{}", page + 1, pageCount()));
}

void MissionsMenuUI::MakeLevelButtons() {
    ClearScrollRect();
    showPageControls();
    const ScrollRect* scroll = levelScroll.get();
    RectTransform* content = scroll ? scroll->content() : nullptr;
    if (!content || !levelBtnPrefab.build) {
        log::error("{}: no scroll content or button template for the mission buttons", gameObject().path());
        return;
    }
    // Without missions in the data the page still has its nine buttons, which find no records.
    const int missions = standardCount(regionNumber);
    const int first = page * kButtonCount + 1;
    // The last page may be short: with 20 missions, page 2 has first = 19 and last = 20.
    const int last = missions > 0 ? std::min(first + kButtonCount - 1, missions) : first + kButtonCount - 1;
    for (int index = first; index <= last; ++index) {
        GameObject& made = instantiate(levelBtnPrefab, content);
        // Each button by its own name, so a script can tap "Level 6".
        made.setName(fmt::format("Level {}", index));
        LvlButton* button = made.getComponent<LvlButton>();
        if (!button) {
            log::error("{}: the button template \"{}\" has no LvlButton", gameObject().path(),
                       levelBtnPrefab.name);
            destroy(made);
            return;
        }
        button->menuUI = this;
        button->InitCell(regionNumber, index);
        allButtons.emplace_back(button);
    }
}

int MissionsMenuUI::GetButtonIndex(const std::string& key) const {
    for (const Ref<LvlButton>& ref : allButtons) {
        const LvlButton* button = ref.get();
        // key is a record's levelName here, not the region-type-number key; buttons without a
        // record are passed over.
        if (button && button->model && button->model->levelName == key) return button->index();
    }
    return page * kButtonCount + static_cast<int>(allButtons.size()) + 1;
}

void MissionsMenuUI::SelectCorrectButton(const LevelModel* model) {
    for (const Ref<LvlButton>& ref : allButtons) {
        const LvlButton* button = ref.get();
        if (!button) continue;
        // Compared by name, not by pointer, so a separate copy of the same record still matches.
        const bool selected = model && button->model && button->model->levelName == model->levelName;
        if (GameObject* mark = button->selectedSprite.get()) mark->setActive(selected);
    }
}

// --- Progress

void MissionsMenuUI::setCompletionText() {
    const auto parts =
        Utilities::getMeLevelStruct(GlobalGameController::Instance(gameObject().engine()).getSelectedLevel());
    if (!parts) return;
    // The region's progress, not the mission looked at: tapping a locked mission changes nothing.
    const GlobalDataHandler& data = GlobalDataHandler::Instance(gameObject().engine());
    const int total = data.getTotalNumberOfPlistLevels(parts->levelType, parts->regionNumber);
    const bool open = !data.getMissionTypeLockStatus(parts->regionNumber, parts->levelType);
    const int reached = open ? data.getMissionTypeNumber(parts->regionNumber, parts->levelType) : 0;
    setLabel(missionCompletionLabel, formatNumber(reached, 0) + "/" + formatNumber(total, 0));
    // The bar agrees with the label: n of total, never past either end.
    const float fill =
        total > 0 ? std::clamp(static_cast<float>(reached) / static_cast<float>(total), 0.0f, 1.0f) : 0.0f;
    // With 5 reached of 20 the bar fills to 0.25; a total of 0 gives an empty bar instead of a
    // division by zero.
    if (Image* bar = progressBar.get()) bar->setFillAmount(fill);
}

Routine MissionsMenuUI::SelectButtonAgain(float delay) {
    co_await seconds(delay);
    // The keeper is looked up after the wait, not before it, as it may be gone by then.
    if (SelectedButtonManager* keeper = SelectedButtonManager::Instance(gameObject().engine()))
        keeper->ManualUpdate();
}

std::string MissionsMenuUI::describe() const {
    return fmt::format("selected={} shown=\"{}\" buttons={} region={}/{} ({}) page={}/{}",
                       GlobalGameController::Instance(gameObject().engine()).getSelectedLevel(),
                       currentModel ? currentModel->levelName : std::string("none"), allButtons.size(),
                       regionNumber, regionCount(), regionOpen(regionNumber) ? "open" : "locked", page + 1,
                       pageCount());
}

}  // namespace rg
