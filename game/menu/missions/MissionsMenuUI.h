// MissionsMenuUI: the missions window ("Missions Menu") — a row of the region's first nine
// standard missions, the selected mission's briefing, rewards, energy cost and the rifle
// statistics it asks for, the region's progress, and the start control.
//
// The window always opens on the region's current standard mission (the furthest one unlocked)
// with a freshly built button row. Starting: a locked mission offers the current one instead
// ("Level Locked"); a rifle that falls short of what the mission asks opens the requirements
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
class ScrollRect;
class Text;
class missionRecommendations;
struct LevelModel;

class MissionsMenuUI : public Component {
  public:
    static constexpr int kButtonCount = 9;  // the row shows missions 1 to 9
    static constexpr const char* kMissionType = "standard";
    static constexpr const char* kMissionScene = "DinoIsland";  // where the start control plays a mission

    // --- Set in the scene
    Ref<Text> missionText, xpRewardText, moneyRewardText, energyRequirement, levelName;
    Ref<Image> progressBar;            // filled to the region's progress, 0..1
    Ref<Text> missionCompletionLabel;  // "3/22"
    Ref<ScrollRect> levelScroll;       // the buttons are made inside its content
    Prefab levelBtnPrefab;             // one mission button; its root carries an LvlButton
    Ref<missionRecommendations> rec;   // the window's own requirement cells
    Ref<Button> startButton;           // "Start Button": disabled while no mission record is selected
    std::int32_t regionNumber = 1;

    // --- State
    std::shared_ptr<const LevelModel> currentModel;  // the mission shown; null when it has no record
    std::string currentSelectedLevelKey;             // the selected key when the window first started
    std::vector<Ref<LvlButton>> allButtons;          // the buttons made, in order

    // --- Showing a mission
    // Shows the controller's selected mission, or selects and shows `model` when given (the
    // mission of a tapped button). With no record the texts keep what they showed and the
    // start control is disabled.
    void InitMissionInfo(const std::shared_ptr<const LevelModel>& model);
    // Selects and shows the region's current standard mission (the furthest unlocked).
    void standardMissionButtonPressed();
    // A mission-type button: the region's current mission of that type (see missionMenuRegionUI).
    void missionTypeButtonPressed(std::string_view type);
    // The start control (see the top of this file).
    void StartButtonPressed();

    // --- The button row
    void MakeLevelButtons();  // the nine buttons, afresh, named "Level 1" to "Level 9"
    void ClearScrollRect();   // destroys every button made and empties the list
    // 1-based place of the first button whose mission has this name; the number of buttons plus
    // one when none has.
    int GetButtonIndex(const std::string& key) const;
    // Marks exactly the buttons whose mission has the same name as `model` (none for null).
    void SelectCorrectButton(const LevelModel* model);

    // --- Progress: "n/total" from the selected key, the bar at n / total (clamped; 0 without missions)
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
};

}  // namespace rg
