/*
 * Sets the menu camera's field of view and switches its panoramic clip on or off according to the
 * window's name.
 */
#include "game/menu/shell/WindowCamera.h"

#include <algorithm>
#include <array>

#include "engine/anim/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "game/menu/shell/MainMenuUINavigator.h"

namespace rg {

namespace {

// The windows that zoom the camera in on the stand and hold it still.
constexpr std::array<std::string_view, 5> kZoomedWindows = {
    MainMenuUINavigator::kVehiclesMenu, MainMenuUINavigator::kStatusMenu,
    MainMenuUINavigator::kStatusUpgrades, MainMenuUINavigator::kArsenalMenu,
    MainMenuUINavigator::kVehiclesMenuRepair};

}  // namespace

void fitWindowCamera(std::string_view window, Camera* lens, ClipPlayer* panorama, float usualFieldOfView) {
    // Names are compared exactly, so a window missing from the list gets the usual field of view.
    const bool zoomed = std::find(kZoomedWindows.begin(), kZoomedWindows.end(), window) != kZoomedWindows.end();
    if (lens) lens->setFieldOfView(zoomed ? MainMenuUINavigator::kShowcaseFieldOfView : usualFieldOfView);
    // The missions window is tested apart from the list because it stops the glide without
    // zooming.
    if (panorama) panorama->setEnabled(!zoomed && window != MainMenuUINavigator::kMissionsMenu);
}

}  // namespace rg
