// LoadingScreenUIHandler: the loading screen — a full-screen picture of the valley by day, or by
// night for a night mission (the selected mission's `isNightMission`), and one tip about playing
// drawn at random.
//
// In the main menu it is the window shown from a mission's start until the mission's scene
// replaces the menu, and it never hides itself there. In a mission scene it is shown as the scene
// opens and hides at once, or, when the scene lays a car path ("CarPathManager"), after
// delayTimeForCarLoading seconds, so the vehicle has settled on the path when the player sees it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rg {

class Text;

class LoadingScreenUIHandler : public Component {
  public:
    static constexpr float kMaxCarLoadingDelay = 10.0f;  // seconds; the delay is kept within 0..this

    std::vector<std::string> recLines;  // the tips, filled when the screen is created

    // --- Set in the scene
    Ref<GameObject> nightImage, dayImage;
    Ref<Text> recText;
    float delayTimeForCarLoading = 2.0f;

    // Hides the screen (the car path's delay has passed).
    void delayTimeForSceneLoading();

    void awake() override;
    void onEnable() override;
    std::string describe() const override;  // `scene="MainMenu" picture=day tip="..."`

  private:
    std::string loadingScreenName;  // the loaded scene when the screen was last shown
};

}  // namespace rg
