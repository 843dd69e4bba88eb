// ArsenalFeaturesPanel: the statistics of the rifle selected in the arsenal — six rows of the
// present value against the value with every upgrade bought, as bars and as text.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/menu/arsenal/StatRows.h"

namespace rg {

class ArsenalCell;
class Text;
struct WeaponStats;

class ArsenalFeaturesPanel : public Component {
  public:
    static constexpr float kBarSeconds = 0.5f;
    static constexpr const char* kGreyOpen = "<color=#808080> /";  // the fully upgraded part
    static constexpr const char* kGreyClose = "</color>";

    // --- Set in the scene
    std::array<Ref<ArsenalCell>, 6> arsenalCells;  // rows in StatRow order
    Ref<Text> gunName;                             // the rifle's key

    // Fills the rows for the rifle `key`; an unknown key is logged and changes nothing.
    void initCells(std::string_view key);
    void gunChanged(std::string_view key) { initCells(key); }

    // A row's text: "46%<color=#808080> /52.5%</color>". Stability shows no decimals when it is
    // whole and one otherwise, its fully upgraded value always one; reload times two.
    static std::string cellText(StatRow row, const WeaponStats& present, const WeaponStats& max);
};

}  // namespace rg
