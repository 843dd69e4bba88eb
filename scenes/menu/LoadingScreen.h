// LoadingScreen: the full-screen loading screen (LoadingScreenUIHandler) — the day or the night
// picture of the valley, the game's name and a tip — for the main menu and the mission scenes.
#pragma once

namespace rg {

class GameObject;

// "Loading Screen" under `canvas`, covering it, hidden:
//   Loading Screen/Day Picture, Night Picture, Shade, Title, Tip Badge, Tip, Status
GameObject& buildLoadingScreen(GameObject& canvas);

}  // namespace rg
