// The main menu's top bar, across the top of the screen:
//
//   Top Bar/Back, Divider 1, Divider 2      the back control and its dividers (hidden at home)
//   Top Bar/Energy/Slot 0..9, Point 0..9    one bolt per point of energy over a dim slot
//   Top Bar/Level/Number, Progress/Fill     "LV.7" and the way to the next level
//   Top Bar/Gold/Value, Top Bar/Money/Value    the balances
//   Top Bar/Add Money                          more money for a video
#pragma once

namespace rg {

class GameObject;
struct MenuBuild;

GameObject& buildTopBar(const MenuBuild& menu);

}  // namespace rg
