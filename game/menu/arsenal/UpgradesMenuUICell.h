// UpgradesMenuUICell: one statistic row of the upgrades window: the present value with its bar,
// and what the next level of the selected type adds, with the bar of the value it gives.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rg {

class GameObject;
class Image;
class Text;

class UpgradesMenuUICell : public Component {
  public:
    // --- Set in the scene
    Ref<Text> original;            // the present value
    Ref<Text> upgraded;            // the gain of the next level
    Ref<Image> originalBar;        // filled to the present value
    Ref<Image> upgradedBar;        // behind it, filled to the value after the next level
    Ref<GameObject> upgradePanel;  // holds the gain; shown only for the statistics the type changes
};

}  // namespace rg
