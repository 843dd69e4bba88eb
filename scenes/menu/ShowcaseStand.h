// ShowcaseStand: the 3D showcases of the main menu. They hang under the main camera, in front of it
// and right of the windows, so they stay framed wherever the panoramic glide left the camera.
//
// The stand shows the equipped rifle or vehicle behind the status, upgrades and vehicles windows:
//   Main Camera/Status Light          a warm key light on the stand
//   Main Camera/Status Background     the stand: a round plinth with an orange rim
//   Main Camera/Status Weapons/<key>/player_weapon/...    the seven rifles, by key
//   Main Camera/Status Vehicles/<Name>                    the seven vehicles, by display name
// All four start hidden, and so does every model; the stand (ShowcaseStand, beside the navigator)
// shows the equipped one.
//
// The arsenal's carousel shows all seven rifles round a turntable, the selected one at the front:
//   Main Camera/Arsenal Stage/Arsenal Light, Turntable, Carousel Centre
//   Main Camera/Arsenal Stage/WP_HOLDER/<key>/player_weapon/...   the rifles, a seventh of a turn apart
// The stage starts hidden; the arsenal's rifle list shows it while the arsenal is open.
#pragma once

namespace rg {

class GameObject;
class MainMenuUINavigator;
class WeaponsHowCaseUIRotator;

struct ArsenalCarousel {
    GameObject& stage;                  // shown while the arsenal is open
    WeaponsHowCaseUIRotator& carousel;  // WP_HOLDER
};

// The stand and the carousel under `camera`; the stand's parts go to the navigator.
ArsenalCarousel buildShowcaseStand(GameObject& camera, MainMenuUINavigator& navigator);

}  // namespace rg
