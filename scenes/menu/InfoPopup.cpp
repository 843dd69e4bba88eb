#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menu/shell/InfoPopUp.h"
#include "game/menu/shell/MainMenuUINavigator.h"
#include "scenes/SceneWidgets.h"
#include "scenes/menu/MenuBuild.h"
#include "scenes/menu/MenuButtons.h"
#include "scenes/menu/MenuFrames.h"
#include "scenes/menu/MenuPopups.h"
#include "scenes/menu/MenuThemes.h"

namespace rg {

namespace {
using namespace menuLayout;
constexpr glm::vec2 kSize{1000.0f, 480.0f};
constexpr glm::vec2 kButton{320.0f, kButtonHeight};
}  // namespace

// The heading is the panel's title line; OK sits in the middle and the cancel control, shown only
// by the two-button form, to its left.
GameObject& buildInfoPopup(const MenuBuild& menu) {
    const PopupFrame frame = buildPopupFrame(menu, "Info Pop-up", "", kSize);
    InfoPopUp& info = frame.root.addComponent<InfoPopUp>();
    info.headingLbl = frame.panel.find("Title")->getComponent<Text>();
    info.messageLbl = addLabel(frame.panel, "Message", "", {0.0f, 20.0f}, {kSize.x - 2.0f * kPadding, 160.0f},
                               typeSize::body, glm::vec4(1.0f), TextAlignment::MiddleCenter);
    const float y = -kSize.y * 0.5f + kPadding + kButtonHeight * 0.5f;
    info.yesButton =
        addMenuButton(frame.panel, "OK", "OK", {0.0f, y}, kButton, menu.themes.primary, info, [&info] { info.OkPressed(); });
    info.noButton = addMenuButton(frame.panel, "Cancel", "CANCEL", {-kButton.x - kGap, y}, kButton,
                                  menu.themes.secondary, info, [&info] { info.CancelPressed(); });
    menu.navigator.infoPop = info;
    return frame.root;
}

}  // namespace rg
