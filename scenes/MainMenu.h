// MainMenu: the menu scene — the train standing in the valley with the camera drifting slowly, the
// top bar with energy, player level, money and gold over it, and the "Main Menu" window with the
// equipped rifle and vehicle and the selected mission.
//
//   MainMenu
//     Main Camera, Sun, Environment, Valley, Train      the backdrop (see ValleyBackdrop)
//     EventSystem
//     Canvas
//       Top Bar/Energy, Level, Money, Gold      each with "Icon", "Value" and "Caption"
//       Main Menu/Title, Rifle, Vehicle, Mission, Level Progress/Fill
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace rg {

class Image;
class Text;

inline constexpr const char* kMainMenuSceneName = "MainMenu";

void buildMainMenu(Scene& scene);

// Keeps the menu's texts in step with GlobalGameController, every frame, so a balance changed by
// any window or reward shows at once.
class MainMenuReadout : public Component {
  public:
    Ref<Text> energy, level, money, gold;
    Ref<Text> rifle, vehicle, mission;
    Ref<Image> levelProgress;

    void update() override;
};

}  // namespace rg
