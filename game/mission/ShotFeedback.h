// ShotFeedback: what the player sees of a shot and of the train being hurt — the crosshair where
// the shot would go (it opens with the kick, and gives way to the scope's reticle), a hit marker on
// every hit and a bigger gold one with "HEADSHOT" on a head, and a red flash round the screen's
// edge whenever the train takes damage.
#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rg {

class GameObject;
class Image;
class RectTransform;
class Slider;
class SniperRifle;

class ShotFeedback : public Component {
  public:
    static constexpr float kMarkerSeconds = 0.35f;
    static constexpr float kFlashAlpha = 0.7f;
    static constexpr float kFlashSeconds = 0.45f;  // from full to nothing

    struct Parts {
        Ref<GameObject> crosshair;        // its arms "Top", "Bottom", "Left", "Right" spread with the kick
        Ref<GameObject> hitMarker;        // shown on a body hit
        Ref<GameObject> headMarker;       // shown on a head hit
        std::array<Ref<Image>, 4> flash;  // the screen's edges
        Ref<Slider> trainBar;
    };

    ShotFeedback(SniperRifle& rifle, Parts parts);

    void awake() override;
    void lateUpdate() override;
    // `marker=head flash=0.42`
    std::string describe() const override;

  private:
    void showMarkers();
    void showFlash();

    Ref<SniperRifle> rifle_;
    Parts parts_;
    std::array<Ref<RectTransform>, 4> arms_;
    double markerUntil_ = -1.0;
    double seenHit_ = -1.0e9;
    bool headShown_ = false;
    float flash_ = 0.0f;
    float lastTrain_ = -1.0f;
};

}  // namespace rg
