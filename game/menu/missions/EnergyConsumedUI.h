// EnergyConsumedUI: the energy prompt (the navigator's energyPop), shown when a mission is
// started without the energy it costs: what the mission costs, the countdown to the next energy
// point while energy is below full, a refill to full for 15 gold, and a rewarded video that pays
// the mission's cost in energy. Both refills are refused (their buttons disabled) at full energy.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rg {

class Button;
class Text;

class EnergyConsumedUI : public Component {
  public:
    static constexpr std::int32_t kRefillGold = 15;
    static constexpr const char* kCountdownFormat = "#00:00";

    // --- Set in the scene
    Ref<Text> timer;           // "00:42" until the next energy point
    Ref<Text> energyRequired;  // the selected mission's energy cost
    Ref<Button> refillButton, videoButton;

    // --- Controls
    void backButtonPressed();  // hides the prompt
    // Refills to full for 15 gold, paid first (and saved) so a crash in between never gives a
    // free refill; "BUY GOLD" when the gold is short. Nothing at full energy.
    void buyEnergyPressed();
    // A rewarded video pays the selected mission's energy cost (at least one point), or the
    // navigator says no video is ready. Nothing at full energy.
    void watchVideoButtonPressed();

    // The energy a video pays now.
    std::int32_t videoEnergy() const;

    void onEnable() override;
    void onDisable() override;
    void update() override;
    std::string describe() const override;  // `timer="00:42" shown=true refill=true`

  private:
    bool energyFull() const;
};

}  // namespace rg
