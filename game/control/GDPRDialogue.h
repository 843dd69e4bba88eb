// GDPRDialogue: the consent panel for personalised adverts, and the move on from the start-up scene.
//
// On a run after the player agreed, the panel is hidden at once. Otherwise it stays until answered;
// agreeing is remembered under "GDPRShown", declining is not, so the question comes back on the
// next run. Either way the advert provider starts with the answer, and the main menu opens 10 s
// after it — never before the game data is announced, since the menu shows that data; when the
// data never arrives (a fault of a data file) the start-up screen stays with the fault on it.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace rg {

class GameObject;

class GDPRDialogue : public Component {
  public:
    static constexpr std::string_view kConsentKey = "GDPRShown";
    static constexpr float kSceneChangeDelay = 10.0f;  // game seconds after the answer
    static constexpr int kNextSceneBuildIndex = 1;

    Ref<GameObject> panel;  // the consent panel, on display until answered

    // The panel's buttons: true for agree, false for decline.
    void ButtonPressed(bool consent);

    // --- State
    bool sceneChangeStarted() const { return m_sceneChange.id != 0; }
    // Game seconds left until the main menu opens (0 once due, also while it waits for the
    // data); negative while the question is not answered.
    float secondsUntilSceneChange() const;
    bool dataLoaded() const { return m_dataLoaded; }

    void awake() override;
    void start() override;
    std::string describe() const override;

  private:
    void answer(bool consent);
    Routine sceneChange();

    bool m_dataLoaded = false;
    RoutineHandle m_sceneChange;
    double m_sceneChangeAt = 0;  // game time the main menu is due
};

}  // namespace rg
