// OptionsMenuCell: one yes/no row of the options pop-up — its two buttons.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rg {

class Button;

class OptionsMenuCell : public Component {
  public:
    Ref<Button> yesButton, noButton;  // set in the scene
};

}  // namespace rg
