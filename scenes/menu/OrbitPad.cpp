/*
 * Lays out seven keys in a panel and ties each to one call on the orbit camera. The caller's
 * makeKey creates the buttons, so their look is its choice, while the places, sizes and actions
 * are set here.
 */
#include "scenes/menu/OrbitPad.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/audio/LevelOrbitCamera.h"
#include "game/world/Palette.h"
#include "scenes/common/SceneWidgets.h"
#include "scenes/menu/MenuBuild.h"

namespace rg {

using namespace menuLayout;

GameObject& addOrbitPad(GameObject& parent, glm::vec2 anchor, glm::vec2 position, LevelOrbitCamera& orbit,
                        const OrbitKeyMaker& makeKey) {
    constexpr float kCell = kButtonHeight + kGap;
    // Two rows: turning and tilting, then zooming either side of the reset.
    const glm::vec2 size{4.0f * kCell - kGap + 2.0f * kPadding, 2.0f * kCell - kGap + 2.0f * kPadding};
    // The one anchor serves as both anchor corners and the pivot, so {1, 0} would pin the pad's
    // bottom right corner to the parent's, moved by position.
    GameObject& pad = addPlaced(parent, "Controls", anchor, anchor, anchor, position, size);
    pad.addComponent<Image>(palette::panel, ImageShape::RoundedRectangle, 16.0f);
    const float left = -size.x * 0.5f + kPadding + kButtonHeight * 0.5f;
    auto key = [&](const char* name, const char* glyph, float column, float row, std::function<void()> onTap) {
        // Columns count rightwards from the first key's centre. With 120 px keys 16 apart, row 0
        // lies 68 above the middle and row 1 68 below.
        Button& button = makeKey(pad, name, glyph, {left + column * kCell, kCell * (0.5f - row)},
                                 glm::vec2(kButtonHeight));
        button.onClick().add(std::move(onTap), &orbit);
    };
    key("Left", "◀", 0.0f, 0.0f, [&orbit] { orbit.RotateCameraCounterClockwise(); });
    key("Up", "▲", 1.0f, 0.0f, [&orbit] { orbit.RotateCameraUp(); });
    key("Down", "▼", 2.0f, 0.0f, [&orbit] { orbit.RotateCameraDown(); });
    key("Right", "▶", 3.0f, 0.0f, [&orbit] { orbit.RotateCameraClockwise(); });
    // Half columns centre three keys under four: column 1.5 falls at x = 0.
    key("Zoom Out", "−", 0.5f, 1.0f, [&orbit] { orbit.ZoomCameraOut(); });
    key("Reset", "↺", 1.5f, 1.0f, [&orbit] { orbit.ResetViewCameraToDefaults(); });
    key("Zoom In", "+", 2.5f, 1.0f, [&orbit] { orbit.ZoomCameraIn(); });
    return pad;
}

}  // namespace rg
