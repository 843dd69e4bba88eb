/*
 * Builds the pop-up that announces a new level and its gift, and registers it with the navigator.
 * COLLECT and the back key both end in the same NewLevelWindow handler, so either way of leaving
 * takes the same path.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/menu/shell/MainMenuUINavigator.h"
#include "game/menu/shell/NewLevelWindow.h"
#include "game/world/Palette.h"
#include "scenes/common/SceneWidgets.h"
#include "scenes/menu/MenuBuild.h"
#include "scenes/menu/MenuButtons.h"
#include "scenes/menu/MenuFrames.h"
#include "scenes/menu/MenuPopups.h"
#include "scenes/menu/MenuThemes.h"

namespace rg {

namespace {
using namespace menuLayout;
constexpr glm::vec2 kSize{1000.0f, 620.0f};
}  // namespace

GameObject& buildLevelUpPopup(const MenuBuild& menu) {
    const PopupFrame frame = buildPopupFrame(menu, "Level Up Pop-up", "Level up!", kSize);
    NewLevelWindow& window = frame.root.addComponent<NewLevelWindow>();
    // Inside this 936-wide strip the star covers x from -385 to -215 and the text -210 to 430, so
    // they sit side by side without overlapping.
    GameObject& gift = addCentred(frame.panel, "Gift", {0.0f, 40.0f}, {kSize.x - 2.0f * kPadding, 260.0f});
    addShape(gift, "Star", palette::gold, ImageShape::Star, {-300.0f, 0.0f}, glm::vec2(170.0f));
    addLabel(gift, "Text", "You reached a new level. Your gift: 1 gold, and your energy is full again.",
             {110.0f, 0.0f}, {640.0f, 240.0f}, typeSize::body, glm::vec4(1.0f), TextAlignment::MiddleLeft);
    // The height works out at -310 + 32 + 60 = -218, which leaves the button's lower edge one
    // padding above the bottom of the panel.
    addMenuButton(frame.panel, "Collect", "COLLECT",
                  {0.0f, -kSize.y * 0.5f + kPadding + kButtonHeight * 0.5f}, {400.0f, kButtonHeight},
                  menu.themes.primary, window, [&window] { window.okButtonPressed(); });
    menu.navigator.lvlupPop = frame.root;
    // COLLECT is the window's only way out, so the back key collects too.
    menu.navigator.addBackClosablePopup(frame.root, [&window] { window.okButtonPressed(); });
    return frame.root;
}

}  // namespace rg
