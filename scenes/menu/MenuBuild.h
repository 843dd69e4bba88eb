// MenuBuild: what every builder of the main menu works with — the canvas, the navigator the
// controls call, and the themes — and the layout every window shares, in reference pixels.
//
// The canvas is 1920 wide and 1080 tall on a 16:9 screen but only 966 tall on a 20:9 phone, so
// windows are centred in the space under the top bar and no taller than a 20:9 screen leaves.
#pragma once

#include <glm/vec2.hpp>

namespace rg {

class GameObject;
class MainMenuUINavigator;
struct MenuThemes;

struct MenuBuild {
    GameObject& canvas;
    MainMenuUINavigator& navigator;
    const MenuThemes& themes;
};

namespace menuLayout {
inline constexpr float kTopBarHeight = 140.0f;
inline constexpr float kEdgeMargin = 56.0f;     // windows from the screen's side edge
inline constexpr float kPadding = 32.0f;        // inside a window or pop-up
inline constexpr float kGap = 16.0f;            // between controls
inline constexpr float kButtonHeight = 120.0f;  // every touch target is at least 120 x 120
inline constexpr glm::vec2 kSideWindow{720.0f, 780.0f};
inline constexpr glm::vec2 kWideWindow{1640.0f, 780.0f};
inline constexpr float kTitleHeight = 80.0f;
}  // namespace menuLayout

}  // namespace rg
