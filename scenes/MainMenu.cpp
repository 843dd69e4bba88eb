#include "scenes/MainMenu.h"

#include <cmath>
#include <initializer_list>

#include <glm/trigonometric.hpp>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiFactory.h"
#include "game/menu/shell/MainMenuUINavigator.h"
#include "game/menu/shell/MenuCameraFix.h"
#include "game/menu/shell/SelectedButtonManager.h"
#include "scenes/common/SceneWidgets.h"
#include "scenes/menu/MenuAmbience.h"
#include "scenes/menu/MenuBuild.h"
#include "scenes/menu/MenuPopups.h"
#include "scenes/menu/MenuThemes.h"
#include "scenes/menu/MenuWindows.h"
#include "scenes/menu/ShowcaseStand.h"
#include "scenes/menu/TopBar.h"
#include "scenes/models/CameraPan.h"
#include "scenes/models/ValleyBackdrop.h"

namespace rg {

namespace {

// The view the valley is laid out for: from off the line ahead of the locomotive, level, looking
// back along the train, which stands on the left below the top bar with the main window on the
// right. The line of sight crosses the line in front of the locomotive; beyond it the trees
// stand well back from the stand, so nothing comes between the camera and the stand.
// The menu camera is held facing +X, so the world is turned to meet it.
// The camera's panoramic glide: units either side of its place, seconds there and back.
constexpr float kGlideTravel = 3.0f;
constexpr float kGlideSeconds = 40.0f;

const BackdropOptions kMenuView{
    .cameraPosition = {10.0f, 4.2f, 27.0f},
    .cameraTarget = {-4.0f, 4.2f, 11.0f},
    .fieldOfView = 40.0f,
    .panDegrees = 0.0f,
    .trainFrontZ = 12.0f,
    // Across the line, round the stand: the upgrades window's camera goes round the rifle there.
    .alsoClear = {-34.0f, -1.0f, -20.0f, 34.0f},
};

// Turns `roots` about the vertical through `pivot` so that a camera there looking along `from`
// sees them as it now does looking along +X.
void turnToFaceAlongX(glm::vec3 pivot, glm::vec3 from, std::initializer_list<GameObject*> roots) {
    const float heading = glm::degrees(std::atan2(from.x, from.z));
    const glm::quat turn = Transform::euler({0.0f, 90.0f - heading, 0.0f});
    for (GameObject* root : roots) {
        if (!root) continue;
        Transform& t = root->transform();
        t.setPositionAndRotation(pivot + turn * (t.position() - pivot), turn * t.rotation());
    }
}

GameObject& buildMenuCamera(Scene& scene) {
    const ValleyBackdrop backdrop = buildValleyBackdrop(kMenuView);
    GameObject& camera = backdrop.camera;
    turnToFaceAlongX(kMenuView.cameraPosition, kMenuView.cameraTarget - kMenuView.cameraPosition,
                     {scene.find("Valley"), &backdrop.train, scene.find("Sun")});
    camera.transform().setEulerAngles(MenuCameraFix::kHeldAngles);
    // The panoramic glide: sideways only, so it never fights the angle MenuCameraFix holds.
    camera
        .addComponent<ClipPlayer>(cameraGlideClip(camera.transform().position(), camera.transform().right(),
                                                  kGlideTravel, kGlideSeconds),
                                  ClipWrap::Loop)
        .play();
    return camera;
}

}  // namespace

void buildMainMenu(Scene& scene) {
    GameObject& camera = buildMenuCamera(scene);
    createGameObject("EventSystem").addComponent<EventSystem>();
    createGameObject("Selected Button Manager").addComponent<SelectedButtonManager>();
    GameObject& navigatorObject = createGameObject("Main Menu Navigator");
    MainMenuUINavigator& navigator = navigatorObject.addComponent<MainMenuUINavigator>();
    navigatorObject.addComponent<MenuCameraFix>().cameraGO = camera;

    GameObject& canvas = createCanvas("Canvas");
    const MenuThemes themes = makeMenuThemes();
    const MenuBuild menu{canvas, navigator, themes};
    const ArsenalCarousel carousel = buildShowcaseStand(camera, navigator);
    buildTopBar(menu);
    buildMainMenuWindow(menu).setActive(true);
    buildStatusWindow(menu);
    buildUpgradesWindow(menu);
    buildArsenalWindow(menu, carousel);
    buildVehiclesWindow(menu);
    buildGarageWindow(menu);
    buildRepairWindow(menu);
    buildMissionsWindow(menu);
    buildLoadingScreenWindow(menu);
    buildOptionsPopup(menu);
    buildRewardsPopup(menu);
    buildLevelUpPopup(menu);
    buildRequirementsPopup(menu);
    buildEnergyPopup(menu);
    buildConfirmPopup(menu);
    buildInfoPopup(menu);
    addSaveStatusNotice(canvas, ScreenCorner::BottomLeft);
    if (GameObject* valley = scene.find("Valley")) buildMenuAmbience(*valley);
}

}  // namespace rg
