#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menu/shell/ConfirmWindow.h"
#include "game/menu/shell/MainMenuUINavigator.h"
#include "scenes/common/SceneWidgets.h"
#include "scenes/menu/MenuBuild.h"
#include "scenes/menu/MenuButtons.h"
#include "scenes/menu/MenuFrames.h"
#include "scenes/menu/MenuPopups.h"
#include "scenes/menu/MenuThemes.h"

namespace rg {

// The question comes from the caller, and so do the yes and no actions (showConfirmPopup); until
// then yes does nothing and no closes the pop-up.
GameObject& buildConfirmPopup(const MenuBuild& menu) {
    MainMenuUINavigator& nav = menu.navigator;
    const MessagePopup popup =
        buildMessagePopup(menu, "Confirm Pop-up", std::string(MainMenuUINavigator::kConfirmTitle));
    popup.frame.root.addComponent<ConfirmWindow>();
    nav.confirmWindowText = popup.message;
    nav.confirmWindowTitle = popup.frame.panel.find("Title")->getComponent<Text>();
    const float x = kMessageButton.x * 0.5f + menuLayout::kGap;
    nav.noButton = addMenuButton(popup.frame.panel, "No", "NO", {-x, popup.buttonsY}, kMessageButton,
                                 menu.themes.secondary, nav, [&nav] { nav.noButtonAct(); });
    nav.yesButton = addMenuButton(popup.frame.panel, "Yes", "YES", {x, popup.buttonsY}, kMessageButton,
                                  menu.themes.primary, nav, [] {});
    nav.confirmWindow = popup.frame.root;
    // The back key answers no.
    nav.addBackClosablePopup(popup.frame.root, [&nav] {
        if (Button* no = nav.noButton.get()) no->press();
    });
    return popup.frame.root;
}

}  // namespace rg
