#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menu/shell/ConfirmWindow.h"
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

// The question comes from the caller, and so do the yes and no actions (showConfirmPopup); the
// buttons start with none.
GameObject& buildConfirmPopup(const MenuBuild& menu) {
    MainMenuUINavigator& nav = menu.navigator;
    const PopupFrame frame = buildPopupFrame(menu, "Confirm Pop-up", "Are you sure?", kSize);
    frame.root.addComponent<ConfirmWindow>();
    nav.confirmWindowText = addLabel(frame.panel, "Text", "", {0.0f, 20.0f}, {kSize.x - 2.0f * kPadding, 160.0f},
                                     typeSize::body, glm::vec4(1.0f), TextAlignment::MiddleCenter);
    const float y = -kSize.y * 0.5f + kPadding + kButtonHeight * 0.5f;
    nav.noButton = addMenuButton(frame.panel, "No", "NO", {-kButton.x * 0.5f - kGap, y}, kButton, menu.themes.secondary,
                                 nav, [] {});
    nav.yesButton = addMenuButton(frame.panel, "Yes", "YES", {kButton.x * 0.5f + kGap, y}, kButton, menu.themes.primary,
                                  nav, [] {});
    nav.confirmWindow = frame.root;
    return frame.root;
}

}  // namespace rg
