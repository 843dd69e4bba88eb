// ScopeDemo: the sniper on the test bed's rear wagon. The overview gives way to the view through
// the scope whenever the rifle is zoomed in, and the test bed's own panels step aside. Left alone,
// the scene zooms in by itself a few seconds in, keeps the scope on the raptor and takes one shot;
// a thumb on the stick or the aim pad takes over for good.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rg {

class CharacterMotor;
class DragPad;
class GameObject;
class SniperRifle;
class VirtualStick;
struct MissionControls;

class ScopeDemo : public Component {
  public:
    struct Parts {
        SniperRifle& rifle;
        CharacterMotor& motor;
        const MissionControls& controls;
        GameObject& raptor;
        GameObject& overview;  // the overview's camera
        GameObject& testBed;   // the test bed's canvas
    };
    explicit ScopeDemo(const Parts& p);

    void update() override;

  private:
    static constexpr float kZoomAt = 5.5f;
    static constexpr float kShotAt = 6.6f;

    void aimAtTheRaptor();

    Ref<SniperRifle> rifle_;
    Ref<CharacterMotor> motor_;
    Ref<VirtualStick> stick_;
    Ref<DragPad> pad_;
    Ref<GameObject> raptor_;
    Ref<GameObject> overview_;
    Ref<GameObject> testBed_;
    float elapsed_ = 0.0f;
    bool steering_ = true;
    bool zoomed_ = false;
    bool fired_ = false;
};

}  // namespace rg
