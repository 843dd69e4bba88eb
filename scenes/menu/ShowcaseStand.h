// ShowcaseStand: the lit stand that shows the equipped rifle or vehicle behind the status, upgrades
// and vehicles windows. It hangs under the main camera, in front of it and right of the windows,
// so it stays framed wherever the panoramic glide left the camera.
//
//   Main Camera/Status Light          a warm key light on the stand
//   Main Camera/Status Background     the stand: a round plinth with an orange rim
//   Main Camera/Status Weapons/<key>/player_weapon/...    the seven rifles, by key
//   Main Camera/Status Vehicles/<Name>                    the seven vehicles, by display name
//
// All four start hidden, and so does every model; the navigator shows the equipped one.
#pragma once

namespace rg {

class GameObject;
class MainMenuUINavigator;

void buildShowcaseStand(GameObject& camera, MainMenuUINavigator& navigator);

}  // namespace rg
