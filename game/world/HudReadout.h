// HudReadout: the HUD's figures — the player's kills and shots, the clip and its reload, the wave
// under way and the bites the train can still take on its bar — each label rewritten only when
// its figure changes. They stop when the mission ends.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rg {

class GameManager;
class Image;
class Slider;
class SniperRifle;
class Text;

class HudReadout : public Component {
  public:
    struct Parts {
        Ref<Text> kills, shots, clip, wave, trainPercent;
        Ref<Image> reload;  // a bar filling while the rifle reloads, hidden otherwise
        Ref<Image> trainFill;
        Ref<Slider> trainBar;
    };

    HudReadout(GameManager& game, SniperRifle& rifle, Parts parts);

    void lateUpdate() override;
    // `kills=2 shots=5 clip=3/5 wave=1/3 train=88 contacts=22`
    std::string describe() const override;

  private:
    void showWave();
    void showTrain();

    Ref<GameManager> game_;
    Ref<SniperRifle> rifle_;
    Parts parts_;
    // What the labels show now; -1 before the first frame.
    int kills_ = -1, shots_ = -1, ammo_ = -1, clipSize_ = -1, wave_ = -2, waves_ = -1, train_ = -1,
        contactsLeft_ = -1;
    bool reloading_ = false;
};

}  // namespace rg
