// LvlButton: one mission button of the missions window, made from a template when the window
// opens: its caption, one of its thumbnails (chosen at random each time it is shown), a lock mark
// while the mission is locked and a selection mark while it is the mission shown.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rg {

class Image;
class MissionsMenuUI;
class Text;
struct LevelModel;

class LvlButton : public Component {
  public:
    // --- Set in the template
    std::vector<Ref<Image>> LevelImage;  // the thumbnails; one shows at a time
    Ref<Text> levelName;                 // "Level 3"
    Ref<GameObject> lockSprite, selectedSprite;

    // --- Set when the button is made
    Ref<MissionsMenuUI> menuUI;
    std::shared_ptr<const LevelModel> model;  // null when the mission has no record
    std::string missionKey;                   // "1-standard-3"

    // Sets the button up for mission `index` of region 1's standard missions.
    void InitCell(std::int32_t index);
    // The button's click: the window shows its mission.
    void ButtonClicked();

    bool unlocked() const { return isLevelUnlocked; }
    std::int32_t index() const { return myIndex; }

    void onEnable() override;
    std::string describe() const override;  // `key=1-standard-3 unlocked=true selected=false`

  private:
    bool isLevelUnlocked = true;
    std::int32_t myIndex = 0;
};

}  // namespace rg
