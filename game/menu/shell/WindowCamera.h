// WindowCamera: the menu camera for each window. The showcase windows ("Status Menu", its
// upgrades and arsenal, "Vehicles Menu" and its repairs) zoom in to the showcase field of view and
// hold the camera still; "Missions Menu" holds it still at the usual field of view; every other
// window has the usual field of view and the panoramic glide.
#pragma once

#include <string_view>

namespace rg {

class Camera;
class ClipPlayer;

// Fits `lens` (field of view) and `panorama` (the glide, on or off) to `window`; either may be
// missing. `usualFieldOfView` is the camera's own, outside the showcase windows.
void fitWindowCamera(std::string_view window, Camera* lens, ClipPlayer* panorama, float usualFieldOfView);

}  // namespace rg
