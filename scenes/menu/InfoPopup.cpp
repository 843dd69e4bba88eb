#include "game/menu/shell/InfoPopUp.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menu/shell/MainMenuUINavigator.h"
#include "scenes/common/SceneWidgets.h"
#include "scenes/menu/MenuBuild.h"
#include "scenes/menu/MenuButtons.h"
#include "scenes/menu/MenuFrames.h"
#include "scenes/menu/MenuPopups.h"
#include "scenes/menu/MenuThemes.h"

namespace rg {

// The heading is the panel's title line; OK sits in the middle and the cancel control, shown only
// by the two-button form, to its left.
GameObject& buildInfoPopup(const MenuBuild& menu) {
    const MessagePopup popup = buildMessagePopup(menu, "Info Pop-up", "");
    InfoPopUp& info = popup.frame.root.addComponent<InfoPopUp>();
    info.headingLbl = popup.frame.panel.find("Title")->getComponent<Text>();
    info.messageLbl = popup.message;
    info.yesButton = addMenuButton(popup.frame.panel, "OK", "OK", {0.0f, popup.buttonsY}, kMessageButton,
                                   menu.themes.primary, info, [&info] { info.OkPressed(); });
    info.noButton = addMenuButton(popup.frame.panel, "Cancel", "CANCEL",
                                  {-kMessageButton.x - menuLayout::kGap, popup.buttonsY}, kMessageButton,
                                  menu.themes.secondary, info, [&info] { info.CancelPressed(); });
    menu.navigator.infoPop = info;
    // The back key cancels when the pop-up offers a cancel, and otherwise is its one answer, OK.
    menu.navigator.addBackClosablePopup(popup.frame.root, [&info] {
        const GameObject* cancel = info.noButton ? &info.noButton->gameObject() : nullptr;
        if (cancel && cancel->activeSelf()) {
            info.CancelPressed();
        } else {
            info.OkPressed();
        }
    });
    return popup.frame.root;
}

}  // namespace rg
