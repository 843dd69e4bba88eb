// AdOverlay: a full-screen test advert on a top-most canvas that the player closes with its button.
//
// An interstitial can be closed at once. A rewarded video counts down first (in real time, so a
// paused game does not hold it) and shows its close button when the countdown ends. The overlay
// lives in the DontDestroyOnLoad scene, so a scene change underneath does not take it away.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rg {

class GameObject;
class Text;

enum class AdKind { Interstitial, RewardedVideo };

class AdOverlay : public Component {
  public:
    static constexpr int kSortOrder = 30000;  // above every canvas the game makes

    // --- Opening
    // Builds the overlay as the root "AdOverlay" and shows it. countdownSeconds is ignored for
    // interstitials.
    static AdOverlay& open(AdKind kind, int placement, bool personalised, float countdownSeconds);

    // --- State
    AdKind kind() const { return kind_; }
    int placement() const { return placement_; }
    bool personalised() const { return personalised_; }
    bool isOpen() const { return open_; }
    bool canClose() const { return secondsLeft_ <= 0.0f; }
    float secondsLeft() const { return secondsLeft_; }  // rewarded countdown; 0 once it can close

    // --- Closing
    // What the close button does: removes the overlay (at the end of the frame; isOpen() is false
    // at once); nothing while the countdown runs or after it was closed.
    void close();

    // The label the player reads on the advert.
    static std::string label(bool personalised);

    std::string describe() const override;
    void update() override;

  private:
    void refreshCountdown();

    AdKind kind_ = AdKind::Interstitial;
    int placement_ = 0;
    bool personalised_ = false;
    bool open_ = true;
    float secondsLeft_ = 0.0f;
    int shownSeconds_ = -1;  // the whole seconds the countdown label shows
    Ref<Text> countdownText_;
    Ref<GameObject> closeButton_;
};

}  // namespace rg
