// MenuAmbience: the small life of the menu's valley: the lineman's hut across the line, right of
// the locomotive in the main menu's view, with its television flickering blue in the shade.
//   Valley/Lineman's Hut/TV/screen   glows (PlatformDependentShader makes it unlit) as the set flickers
//   Valley/Lineman's Hut/TV/Light    the set's own dim light, flickered by Ambiance_TV
#pragma once

namespace rg {

class GameObject;

void buildMenuAmbience(GameObject& valley);

}  // namespace rg
