#include "engine/core/GameObject.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "game/menu/shell/MainMenuUINavigator.h"
#include "game/menu/shell/UIAnimatorMaster.h"
#include "scenes/SceneWidgets.h"
#include "scenes/menu/MenuBuild.h"
#include "scenes/menu/MenuWindows.h"
#include "scenes/models/Palette.h"

namespace rg {

// Covers the whole screen, top bar included, from the start of a mission until its scene takes
// over; the day and night pictures and the tip line join the title here.
GameObject& buildLoadingScreenWindow(const MenuBuild& menu) {
    GameObject& screen = addStretched(menu.canvas, "Loading Screen");
    screen.addComponent<Image>(glm::vec4(1.0f));
    screen.addComponent<Gradient>(palette::skyNightTop, palette::skyNightHorizon);
    screen.addComponent<UIAnimatorMaster>().myTransitionType = TransitionType::fadeIn;

    Text& title = addLabel(screen, "Title", "RAILGUARD", {0.0f, 60.0f}, {1400.0f, 170.0f}, 150,
                           palette::skyDayHorizon, TextAlignment::MiddleCenter, true);
    title.gameObject().addComponent<Outline>(rgb(0x0C0A12, 0.8f), 4.0f);
    addLabel(screen, "Status", "Loading\xE2\x80\xA6", {0.0f, -80.0f}, {1400.0f, 60.0f}, typeSize::title,
             palette::skyDayHorizon, TextAlignment::MiddleCenter);

    screen.setActive(false);
    menu.navigator.missionLoadingScreen = screen;
    return screen;
}

}  // namespace rg
