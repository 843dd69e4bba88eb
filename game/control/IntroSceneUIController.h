// IntroSceneUIController: the start-up screen's progress bar, its status line and the save notice.
//
// The bar follows GlobalDataHandler's loadingBarValue with a short tween for every change. The
// status line says "Loading…" until the data is announced ("Ready"); when loading stopped on a
// fault of a data file it shows that fault (file, record, key) instead and the screen stays, since
// the game cannot run on data it could not read. When a missing or damaged save was replaced
// during loading, the notice tells the player so, and whether their last good save came back.
#pragma once

#include <cstdint>
#include <string>

#include <glm/vec4.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/control/ExpiringSingleton.h"

namespace rg {

class GlobalDataHandler;
class Image;
class Text;

class IntroSceneUIController : public ExpiringSingleton<IntroSceneUIController> {
  public:
    static constexpr float kBarTweenSeconds = 0.2f;

    Ref<Image> myFillImage;         // the bar whose fill shows the progress; may be absent
    int32_t sceneToLoadNumber = 1;  // the scene list position after start-up, as the scene records it;
                                    // the consent panel makes the change
    Ref<Text> statusText;           // loading status or the load fault; may be absent
    Ref<Text> noticeText;           // the recovered-save notice; may be absent
    glm::vec4 faultColor{1.0f, 0.0f, 0.0f, 1.0f};  // the status and bar colour once loading failed

    // The data has been announced (GlobalGameController calls this): the status turns to "Ready"
    // a frame later.
    void loadScene();

    // --- What the player reads
    bool dataAnnounced() const { return m_announced; }
    bool showsLoadError() const { return m_showsError; }

    void update() override;
    std::string describe() const override;

  private:
    Routine announceAfterAFrame();
    void trackProgress(float progress);
    void showLoadState(const GlobalDataHandler& data);

    float previousProgressValue = 0;  // the last value the bar was sent towards
    bool m_announced = false;
    bool m_showsError = false;
    bool m_showsNotice = false;
};

}  // namespace rg
