// VehicleCell: one attribute row of the vehicle statistics: its bar and its text.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rg {

class Image;
class Text;

class VehicleCell : public Component {
  public:
    // --- Set in the scene
    Ref<Image> progressBar;  // a filled image: the value against the attribute's best
    Ref<Text> text;
};

}  // namespace rg
