// ShowAdOnActivate: shows a full-screen advert each time its object becomes active.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace rg {

class ShowAdOnActivate : public Component {
  public:
    int32_t adIndexToShow = 0;  // the interstitial placement to show

    void onEnable() override;
    std::string describe() const override;
};

}  // namespace rg
