// IntroSceneUIController: the start-up screen's progress bar, its status line and the save notice.
//
// The bar follows GlobalDataHandler's loadingBarValue with a short tween for every change, and
// keeps moving through the data's announcement wait: from the value reached when the tables are
// complete it fills steadily towards full over GlobalDataHandler::kAnnounceDelay, so it never
// stands still while the player waits. The status line says "Loading…" until the data is
// announced ("Ready"), and then counts down the seconds until the main menu opens once the consent
// question is answered ("Ready: the menu opens in 3 s"). When loading stopped on a fault of a data
// file it shows that fault (file, record, key) instead and the screen stays, since the game cannot
// run on data it could not read. When a missing or damaged save was replaced during loading, the
// notice tells the player so, and whether their last good save came back.
#pragma once

#include <cstdint>
#include <string>

#include <glm/vec4.hpp>

#include "engine/core/ExpiringSingleton.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace rg {

class GDPRDialogue;
class GlobalDataHandler;
class Image;
class Text;

class IntroSceneUIController : public ExpiringSingleton<IntroSceneUIController> {
  public:
    static constexpr float kBarTweenSeconds = 0.2f;
    // How far towards full the announcement wait takes the bar; the announcement fills the rest.
    static constexpr float kWaitFillShare = 0.9f;

    Ref<Image> myFillImage;         // the bar whose fill shows the progress; may be absent
    int32_t sceneToLoadNumber = 1;  // the scene list position after start-up, as the scene records it;
                                    // the consent panel makes the change
    Ref<Text> statusText;           // loading status or the load fault; may be absent
    Ref<Text> noticeText;           // the recovered-save notice; may be absent
    glm::vec4 faultColor{1.0f, 0.0f, 0.0f, 1.0f};  // the status and bar colour once loading failed
    Ref<GDPRDialogue> sceneChange;  // the wait for the main menu, counted down once announced; may be absent

    // The data has been announced (GlobalGameController calls this): the status turns to "Ready"
    // a frame later.
    void loadScene();

    // --- What the player reads
    bool dataAnnounced() const { return m_announced; }
    bool showsLoadError() const { return m_showsError; }
    float shownFill() const { return m_shownFill; }  // the bar's fill now, 0..1

    void update() override;
    std::string describe() const override;

  private:
    Routine announceAfterAFrame();
    void trackProgress(const GlobalDataHandler& data);
    void showFill(float fill);
    void showLoadState(const GlobalDataHandler& data);
    void countDown();

    float previousProgressValue = 0;  // the last value the bar was sent towards
    bool m_announced = false;
    bool m_showsError = false;
    bool m_showsNotice = false;
    float m_shownFill = 0;
    double m_readySince = -1;   // game time the tables were complete; -1 before
    int m_shownCountdown = -1;  // the whole seconds the status shows; -1 while it shows none
};

}  // namespace rg
