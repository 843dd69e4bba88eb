// missionMenuRegionUI: a region's mission-type buttons and the image that covers the region while
// its standard missions are locked. Each type button shows only while its type is unlocked.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rg {

class missionMenuRegionUI : public Component {
  public:
    // The buttons' mission types, in the order of `buttons`.
    static constexpr std::array<std::string_view, 5> kTypes = {"boss", "standard", "driving", "support",
                                                               "mayor"};

    std::array<Ref<GameObject>, 5> buttons;  // set in the scene, in kTypes order
    Ref<GameObject> lockedImage;             // covers the region while it is locked
    std::int32_t region = 1;                 // the region shown, judged each time the row is shown

    // Shows the lock image alone while the region's standard missions are locked (the type
    // buttons then keep what they showed); otherwise each type button while its type is unlocked.
    void initRegionalButtons(std::int32_t regionNumber);

    void onEnable() override { initRegionalButtons(region); }
};

}  // namespace rg
