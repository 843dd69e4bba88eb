// ConfirmWindow: marks the yes/no confirmation pop-up; MainMenuUINavigator fills and drives it
// (showConfirmPopup, hideConfirmWindow).
#pragma once

#include "engine/core/Component.h"

namespace rg {

class ConfirmWindow : public Component {};

}  // namespace rg
