// IntroScene: where the game starts — the persistent services, the title over the dusk valley, the
// loading bar and the consent panel.
//
//   IntroScene
//     GlobalDataHandler, GlobalGameController, GlobalEnergyHandler, AdsManager   (kept across loads)
//     EventSystem
//     Canvas                          IntroSceneUIController, GDPRDialogue
//       Valley                        the backdrop (SceneWidgets.h)
//       Title, Tagline
//       Save Notice                   shown when a damaged save was replaced
//       Loading Bar/Fill              myFillImage
//       Status                        "Loading…", "Ready" or the load fault
//       Consent Panel/Title, Body, Agree, Decline
#pragma once

#include "engine/core/Scene.h"

namespace rg {

inline constexpr const char* kIntroSceneName = "IntroScene";

void buildIntroScene(Scene& scene);

}  // namespace rg
