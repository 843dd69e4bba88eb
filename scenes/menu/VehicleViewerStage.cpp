/*
 * Builds a platform with the vehicles on it, an orbiting camera rig and the overlay of controls,
 * then wires them all into one VehicleViewer. The 3D pieces hang under the valley while the
 * controls hang under the menu's canvas, so the viewer holds references to both sides. Vehicles,
 * camera, platform and overlay are all left switched off, and showing the view means turning on
 * each part that is needed.
 */
#include "scenes/menu/VehicleViewerStage.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/ModelKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/audio/LevelOrbitCamera.h"
#include "game/menu/garage/VehicleViewer.h"
#include "game/world/Palette.h"
#include "scenes/common/SceneWidgets.h"
#include "scenes/menu/MenuBuild.h"
#include "scenes/menu/MenuButtons.h"
#include "scenes/menu/MenuThemes.h"
#include "scenes/menu/OrbitPad.h"
#include "scenes/models/VehicleModel.h"

namespace rg {

namespace {

using namespace menuLayout;

// In the valley's own frame: on the near side of the line, ahead of the locomotive, in the clearing
// the menu's view keeps free of trees; the platform stands proud of the rolling ground round it.
constexpr glm::vec3 kPlatformPlace{11.0f, 0.0f, 24.0f};
constexpr float kPlatformRadius = 4.0f;
constexpr float kPlatformTop = 1.1f;
constexpr float kVehicleTurn = 200.0f;      // the vehicle's nose towards the camera's first view
constexpr float kLookHeight = 0.9f;         // the pivot, above the platform: the vehicle's middle
constexpr float kViewerFieldOfView = 45.0f;

void buildPlatform(GameObject& platform) {
    MeshBuilder b;
    // The drum is 3.1 tall and centred at -0.45, so it runs from 2 below the platform's origin up
    // to kPlatformTop. The buried part keeps its foot hidden where the ground dips.
    b.cylinder(kPlatformRadius, kPlatformTop + 2.0f, 48, rgb(0x8C8F93), Place{{0.0f, (kPlatformTop - 2.0f) * 0.5f, 0.0f}});
    b.cylinder(kPlatformRadius + 0.05f, 0.12f, 48, palette::accentOrange, Place{{0.0f, kPlatformTop - 0.2f, 0.0f}});
    // This thin disc rests on the drum, from 1.1 to 1.16, and is narrower, so a rim of the drum
    // shows round it.
    b.cylinder(kPlatformRadius - 0.35f, 0.06f, 48, rgb(0x5F656C), Place{{0.0f, kPlatformTop + 0.03f, 0.0f}});
    addPart(platform, "Deck", b);
}

// Builds the chain Orbit, Pivot, Tilt, Viewer Camera, and hands the last three to the
// LevelOrbitCamera as separate transforms, so the turning centre, the tilt and the eye can each
// move without disturbing the others. The camera is returned through `lens`, as the caller needs
// it for the viewer too.
LevelOrbitCamera& buildOrbit(GameObject& platform, Camera*& lens) {
    GameObject& rig = createGameObject("Orbit", &platform.transform());
    rig.transform().setLocalPosition({0.0f, kPlatformTop, 0.0f});
    GameObject& pivot = createGameObject("Pivot", &rig.transform());
    pivot.transform().setLocalPosition({0.0f, kLookHeight, 0.0f});
    GameObject& tilt = createGameObject("Tilt", &pivot.transform());
    GameObject& eye = createGameObject("Viewer Camera", &tilt.transform());
    Camera& camera = eye.addComponent<Camera>();
    camera.setFieldOfView(kViewerFieldOfView);
    camera.setClipPlanes(0.3f, 400.0f);
    camera.setSky(palette::skyDayTop, palette::skyDayHorizon);
    // Disabled from the start, so it does not draw in place of the menu's own camera.
    camera.setEnabled(false);
    lens = &camera;

    LevelOrbitCamera& orbit = rig.addComponent<LevelOrbitCamera>();
    orbit.ViewCameraTargetTransform = pivot.transform();
    orbit.ViewCameraHeightTransform = tilt.transform();
    orbit.ViewCameraTransform = eye.transform();
    return orbit;
}

// The turn is set on the holder, so every vehicle faces the same way without a rotation of its
// own. A key whose model cannot be built is skipped, so a child's index in the holder need not
// match its index in kVehicleKeys.
GameObject& buildVehicles(GameObject& platform) {
    GameObject& holder = createGameObject("Vehicles", &platform.transform());
    holder.transform().setLocalPosition({0.0f, kPlatformTop, 0.0f});
    holder.transform().setLocalEulerAngles({0.0f, kVehicleTurn, 0.0f});
    for (std::string_view key : kVehicleKeys) {
        if (GameObject* vehicle = buildVehicle(key, &holder.transform())) vehicle->setActive(false);
    }
    return holder;
}

// The controls over the view: what is shown and how to move round it top left, the close button
// top right, the turning, tilting and zooming pad bottom right.
void buildOverlay(const MenuBuild& menu, GameObject& overlay, VehicleViewer& viewer, LevelOrbitCamera& orbit) {
    GameObject& heading = addPlaced(overlay, "Heading", {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f},
                                    {kEdgeMargin, -40.0f}, {640.0f, 160.0f});
    // The panel lets pointer input through, so it does not block what lies beneath it.
    heading.addComponent<Image>(palette::panel, ImageShape::RoundedRectangle, 16.0f).setRaycastTarget(false);
    viewer.vehicleName = addLabel(heading, "Vehicle Name", "", {0.0f, 30.0f}, {640.0f - 2.0f * kPadding, 70.0f},
                                  typeSize::heading, glm::vec4(1.0f), TextAlignment::MiddleLeft, true);
    addLabel(heading, "Hint", "Turn A D  ·  Tilt W S  ·  Zoom Q E", {0.0f, -40.0f},
             {640.0f - 2.0f * kPadding, 50.0f}, typeSize::label, rgb(0xA8B3BD), TextAlignment::MiddleLeft);

    Button& close = addIconButton(overlay, "Close", {ImageShape::Cross, glm::vec4(1.0f)}, glm::vec2(0.0f),
                                  kButtonHeight, menu.themes.icon, viewer, [&viewer] { viewer.close(); });
    // The button was made at a zero offset; this pins it to the top right corner by anchor and
    // pivot, so it stays there at any canvas size.
    rectTransformOf(close.gameObject())
        ->place({1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, {-kEdgeMargin, -40.0f}, glm::vec2(kButtonHeight));

    // The pad decides names, glyphs and positions, while this callback makes each button in the
    // menu's icon style. Their click action is empty. The callback holds `menu` and `orbit` by
    // reference, so it must not be called once either is gone.
    addOrbitPad(overlay, {1.0f, 0.0f}, {-kEdgeMargin, 40.0f}, orbit,
                [&menu, &orbit](GameObject& pad, std::string name, std::string glyph, glm::vec2 at, glm::vec2 size)
                    -> Button& { return addMenuButton(pad, name, glyph, at, size, menu.themes.icon, orbit, [] {}); });
}

}  // namespace

VehicleViewer& buildVehicleViewer(const MenuBuild& menu) {
    GameObject& overlay = addStretched(menu.canvas, "Vehicle Viewer");
    VehicleViewer& viewer = overlay.addComponent<VehicleViewer>();
    viewer.overlay = overlay;

    GameObject* valley = menu.canvas.scene()->find("Valley");
    // A missing valley is logged but does not stop the build: the platform becomes a root object
    // and kPlatformPlace then counts from the world's origin.
    if (!valley) log::error("{}: no Valley to stand the viewed vehicle in", overlay.path());
    GameObject& platform = createGameObject("Vehicle Platform", valley ? &valley->transform() : nullptr);
    platform.transform().setLocalPosition(kPlatformPlace);
    buildPlatform(platform);
    viewer.vehicles = buildVehicles(platform);
    // Filled in by buildOrbit, so it is null until that call returns.
    Camera* lens = nullptr;
    LevelOrbitCamera& orbit = buildOrbit(platform, lens);
    viewer.orbit = orbit;
    viewer.viewerCamera = lens;
    viewer.stage = platform;
    buildOverlay(menu, overlay, viewer, orbit);

    // Platform and overlay sit in separate hierarchies, so hiding one does not hide the other.
    platform.setActive(false);
    overlay.setActive(false);
    return viewer;
}

}  // namespace rg
