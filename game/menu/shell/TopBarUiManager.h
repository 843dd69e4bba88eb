// TopBarUiManager: the main menu's top bar — one energy icon per point of energy, the player
// level with its progress bar, and the gold and money balances — kept in step with the game
// controller every frame. Labels change their text only when their value changes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rg {

class Image;
class Text;

class TopBarUiManager : public Component {
  public:
    // --- Set in the scene
    std::vector<Ref<Image>> energyBars;  // one per energy point, in order; image i is drawn while i < energy
    Ref<Image> levelProgressBar;         // filled by the progress towards the next level, 0..1
    Ref<Text> levelNumber;               // "LV.7"
    Ref<Text> goldLabel, moneyLabel;     // "1,234,567"

    // The level text for a level: "LV." and the number, no space.
    static std::string levelText(std::int32_t level);

    void update() override;
    std::string describe() const override;

  private:
    // The values the labels show; empty until first written.
    std::optional<std::int32_t> shownLevel_, shownGold_, shownMoney_;
};

}  // namespace rg
