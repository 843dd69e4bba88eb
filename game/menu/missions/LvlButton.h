// LvlButton: one mission button of the missions window, made from a template when the window
// shows a page: its caption, one of its thumbnails (by day, or by night for a night mission), a
// lock mark while the mission is locked and a selection mark while it is the mission shown.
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

// One thumbnail of a mission button and the time of day it shows.
struct LevelThumbnail {
    Ref<Image> image;
    bool night = false;
};

class LvlButton : public Component {
  public:
    // --- Set in the template
    std::vector<LevelThumbnail> LevelImage;  // the thumbnails; one shows at a time
    Ref<Text> levelName;                 // "Level 3"
    Ref<GameObject> lockSprite, selectedSprite;

    // --- Set when the button is made
    Ref<MissionsMenuUI> menuUI;
    std::shared_ptr<const LevelModel> model;  // null when the mission has no record
    std::string missionKey;                   // "1-standard-3"

    // Sets the button up for standard mission `index` of `region`. It is unlocked while the
    // region's standard missions are open and the region's progress has reached it.
    void InitCell(std::int32_t region, std::int32_t index);
    // The button's click: the window shows its mission.
    void ButtonClicked();

    bool unlocked() const { return isLevelUnlocked; }
    std::int32_t index() const { return myIndex; }

    // Shows a thumbnail of the mission's time of day, the mission number picking among several
    // (a mission without a record counts as a day mission; with none of its time, the first).
    void onEnable() override;
    std::string describe() const override;  // `key=1-standard-3 unlocked=true selected=false night=false`

  private:
    bool night() const;  // the mission plays at night
    void showThumbnail();

    bool isLevelUnlocked = true;
    std::int32_t myIndex = 0;
};

}  // namespace rg
