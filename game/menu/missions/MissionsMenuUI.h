// MissionsMenuUI: the missions window ("Missions Menu") — a region's standard missions in pages
// of nine buttons, the region choice, the selected mission's briefing, rewards, energy cost and
// the rifle statistics it asks for, the region's progress, and the start control.
//
// The window always opens on the furthest open region, on the page of its current standard
// mission (the furthest one reached), that mission selected, with a freshly built button row.
// Region 1 is open from the start; each next region opens once every standard mission of the one
// before is won. A locked region can be looked at: its missions show locked and its mission types
// are covered. Starting: a locked mission offers the furthest one reached instead, and the
// pop-up names it; a rifle that falls short of what the mission asks opens the requirements
// pop-up, where the player may still start; otherwise the navigator starts it, testing and
// spending its energy there. Standard missions play in "DinoIsland", the other types in the scene
// their level key names. With no record for the selected mission the start control is disabled.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

namespace rg {

class Button;
class Image;
class LvlButton;
class RectTransform;
class ScrollRect;
class Text;
class missionMenuRegionUI;
class missionRecommendations;
struct LevelModel;

class MissionsMenuUI : public Component {
  public:
    static constexpr int kButtonCount = 9;  // missions on one page: 1 to 9, 10 to 18, ...
    static constexpr const char* kMissionType = "standard";
    static constexpr const char* kMissionScene = "DinoIsland";  // where the start control plays a mission
    // Reference pixels the row must be pulled sideways, and let go, to turn a page.
    static constexpr float kSwipeDistance = 60.0f;

    // --- Set in the scene
    Ref<Text> missionText, xpRewardText, moneyRewardText, energyRequirement, levelName;
    Ref<Image> progressBar;            // filled to the region's progress, 0..1
    Ref<Text> missionCompletionLabel;  // "3/22"
    Ref<ScrollRect> levelScroll;       // the buttons are made inside its content
    Prefab levelBtnPrefab;             // one mission button; its root carries an LvlButton
    Ref<missionRecommendations> rec;   // the window's own requirement cells
    Ref<Button> startButton;           // "Start Button": disabled while no mission record is selected
    Ref<Button> previousPageButton, nextPageButton;  // disabled on the first and the last page
    Ref<Text> pageLabel;                             // "2/3"; may be absent
    Ref<RectTransform> regionRow;                    // the region buttons are made inside it
    // One region button: its root carries a Button, its children "Caption" (a Text), "Lock" (shown
    // while the region is locked) and "Selected" (shown while it is the region shown).
    Prefab regionBtnPrefab;
    Ref<missionMenuRegionUI> regionTypes;  // the shown region's mission types and lock image
    std::int32_t regionNumber = 1;         // the region shown
    std::int32_t page = 0;                 // the page shown, from 0

    // --- State
    std::shared_ptr<const LevelModel> currentModel;  // the mission shown; null when it has no record
    std::string currentSelectedLevelKey;             // the selected key when the window first started
    std::vector<Ref<LvlButton>> allButtons;          // the page's buttons, in order
    std::vector<Ref<GameObject>> regionButtons;      // one per region, region 1 first

    // --- Regions (from the static data and the saved progress)
    static std::int32_t regionCount();         // regions with standard missions, counted from 1
    static std::int32_t furthestOpenRegion();  // the last region whose standard missions are open
    // Whether standard mission `number` of `region` may be played: the region is open and its
    // progress has reached the mission.
    static bool isStandardMissionOpen(std::int32_t region, std::int32_t number);

    // --- Showing a mission
    // Shows the controller's selected mission, or selects and shows `model` when given (the
    // mission of a tapped button). With no record the texts keep what they showed and the
    // start control is disabled.
    void InitMissionInfo(const std::shared_ptr<const LevelModel>& model);
    // Selects and shows the region's current standard mission (the furthest reached; mission 1
    // of a locked region) on its page.
    void standardMissionButtonPressed();
    // A region button: shows the region, on the page of its current mission, that mission selected.
    void showRegion(std::int32_t region);
    // A mission-type button: the region's current mission of that type (see missionMenuRegionUI).
    void missionTypeButtonPressed(std::string_view type);
    // The start control (see the top of this file).
    void StartButtonPressed();

    // --- The button row
    // The page's buttons, afresh, named after their missions ("Level 10" to "Level 18" on page 2);
    // the last page has fewer than nine.
    void MakeLevelButtons();
    void ClearScrollRect();  // destroys every button made and empties the list
    // The page controls: the page shown changes, the selected mission stays.
    void showPage(std::int32_t pageIndex);  // kept within the region's pages
    void nextPage() { showPage(page + 1); }
    void previousPage() { showPage(page - 1); }
    std::int32_t pageCount() const;  // at least 1
    // The row was let go after a drag: pulled far enough left, the next page; right, the previous.
    void swipeEnded();
    // The mission number of the first button whose mission has this name; one past the page's
    // last mission when none has.
    int GetButtonIndex(const std::string& key) const;
    // Marks exactly the buttons whose mission has the same name as `model` (none for null).
    void SelectCorrectButton(const LevelModel* model);

    // --- Progress: "n/total", n the furthest mission reached of the selected mission's region and
    // type (0 while that type is locked), the bar at n / total (clamped; 0 without missions).
    void setCompletionText();
    // After `delay` seconds the selected-button keeper selects its button again.
    Routine SelectButtonAgain(float delay);

    void awake() override;
    void onEnable() override;
    void start() override;
    std::string describe() const override;

  private:
    void selectStandardMission(std::int32_t number);
    void startUnlockedMission(bool standard);
    void offerFurthestMission();
    void MakeRegionButtons();
    void showPageControls();
    void showRegionChoice();
};

}  // namespace rg
