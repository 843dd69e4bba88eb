/*
 * Builds a test scene round the standing train: a raptor chasing a flag, a sniper on the wagon
 * roofs, an overview camera and a panel of controls. buildSampleScene runs the builders in order,
 * because each needs objects made by the one before. buildWorld returns references to the camera,
 * train, raptor and orbit; the interface then drives the orbit, and the sniper is placed on the
 * train. ScopeDemo receives the pieces last, once they exist. Some links go by object name instead
 * ("Valley", "Raptor"), so renaming those objects breaks the lookups.
 */
#include "scenes/SampleScene.h"

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/audio/LevelOrbitCamera.h"
#include "game/sample/Chase.h"
#include "game/sample/LoopAround.h"
#include "game/sample/SampleProgress.h"
#include "game/sample/ScopeDemo.h"
#include "game/world/Palette.h"
#include "kits/character/CharacterMotor.h"
#include "kits/character/MissionControls.h"
#include "kits/character/ScopeOverlay.h"
#include "kits/character/SniperCamera.h"
#include "kits/character/SniperRifle.h"
#include "scenes/common/EquippedRifle.h"
#include "scenes/common/SceneWidgets.h"
#include "scenes/menu/OrbitPad.h"
#include "scenes/models/DinoAnimatorController.h"
#include "scenes/models/DinosaurModel.h"
#include "scenes/models/HumanModel.h"
#include "scenes/models/RifleModel.h"
#include "scenes/models/SceneryModels.h"
#include "scenes/models/TrainModel.h"
#include "scenes/models/ValleyBackdrop.h"

namespace rg {

namespace {

// Shared by buildBoulder, which puts the rock here, and buildLure, which loops the flag round the
// same point; moving it moves both together.
constexpr glm::vec3 kBoulder{4.6f, 0.0f, 9.8f};

// Where both anchors are the same point, `size` is the size of the box. Where they differ, the box
// stretches with its parent and `size` is added to that span, so zero fills it and a negative
// value leaves a margin.
RectTransform& place(GameObject& object, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                     glm::vec2 position, glm::vec2 size) {
    RectTransform& rect = *rectTransformOf(object);
    rect.place(anchorMin, anchorMax, pivot, position, size);
    return rect;
}

// The one `anchor` serves as both anchors and as the pivot, so `position` runs from a point of the
// parent to the same point of the box. With {0, 1} and {40, -30} the label's top left corner is 40
// right of and 30 below its parent's.
Text& addLabel(GameObject& parent, std::string name, std::string text, int size, bool bold,
               TextAlignment alignment, glm::vec2 anchor, glm::vec2 position, glm::vec2 box,
               glm::vec4 color = glm::vec4(1.0f)) {
    GameObject& object = createUiObject(std::move(name), parent);
    place(object, anchor, anchor, anchor, position, box);
    Text& label = object.addComponent<Text>(std::move(text), size, color, alignment);
    label.setBold(bold);
    return label;
}

// Gives the object's mesh to the navigation bake as ground or as an obstacle; a model without the
// part is logged and baked without it.
void bakeItsMesh(GameObject* object, std::string_view what, NavArea area) {
    // A null object ends up as a null renderer, so a part that was not found and a part without a
    // mesh take the same logged way out.
    const MeshRenderer* renderer = object != nullptr ? object->getComponent<MeshRenderer>() : nullptr;
    if (renderer == nullptr) {
        log::error("SampleScene: no mesh for the {} to bake", what);
        return;
    }
    // The collider uses the very mesh that is drawn, so the shape given to the bake matches what
    // is seen.
    object->addComponent<MeshCollider>(renderer->mesh());
    object->addComponent<NavMeshSource>(area);
}

// The still ground round the standing train is what the raptor walks on: the valley floor, with
// the train, rocks, trees and the crates standing in the way.
void buildNavigation(const ValleyBackdrop& backdrop) {
    // Found by name, so the backdrop must already be built; buildWorld sees to that order.
    GameObject* valley = GameObject::findByName("Valley");
    bakeItsMesh(valley, "valley floor", NavArea::Walkable);
    // Without a valley each part is passed on as null and gets its own log line, instead of a
    // search on a null object.
    for (const char* part : {"Rocks", "Trees"})
        bakeItsMesh(valley ? valley->find(part) : nullptr, part, NavArea::Obstacle);
    // One locomotive and two wagons. The train's origin is at its front and the train runs back
    // along -Z, hence the negative half lengths below.
    const float trainLength = kLocomotiveLength + 2.0f * kWagonLength;
    // One box stands for the whole train. Its centre is half its height up (1.8 of 3.6), so its
    // underside is level with the train's origin.
    backdrop.train.addComponent<BoxCollider>(glm::vec3(2.8f, 3.6f, trainLength),
                                             glm::vec3(0, 1.8f, -trainLength * 0.5f));
    backdrop.train.addComponent<NavMeshSource>(NavArea::Obstacle);

    GameObject& area = createGameObject("Navigation Area");
    // Centred on the middle of the train rather than its front, so the area reaches equally far
    // past both ends. With its centre raised by 5, the 30 high volume covers heights from -10 to
    // 20 about this point.
    area.transform().setPosition(backdrop.train.transform().position() +
                                 glm::vec3(0, 0, -trainLength * 0.5f));
    area.addComponent<NavMeshSurface>(glm::vec3(80.0f, 30.0f, 80.0f)).setCenter({0, 5.0f, 0});
}

// The raptor's body and head touch things as a dinosaur ("Dino"); it walks as a navigation agent
// and is animated by the dinosaurs' animator.
GameObject& buildChasingRaptor(GameObject& lure) {
    // The pace button in buildInterface looks the raptor up by this name.
    GameObject& raptor = buildRaptor("Raptor");
    raptor.transform().setPosition({8.5f, 0.0f, 1.5f});
    raptor.addComponent<Rigidbody>();
    // The part names come from the raptor model. A part that is not found is skipped quietly, and
    // the raptor then goes without that collider and its tag.
    if (GameObject* body = raptor.find("Object06")) {
        body->setTag("Dino");
        body->addComponent<CapsuleCollider>(0.5f, 2.2f, CapsuleAxis::Z, glm::vec3(0, 0.15f, 0.15f));
    }
    if (GameObject* head = raptor.find("head")) {
        head->setTag("Dino");
        head->addComponent<BoxCollider>(glm::vec3(0.45f, 0.42f, 1.0f), glm::vec3(0, 0.05f, 0.4f));
    }

    NavMeshAgent& agent = raptor.addComponent<NavMeshAgent>();
    agent.setRadius(0.7f);
    agent.setHeight(2.4f);
    agent.setAcceleration(20.0f);
    // The raptor halts 2.5 short of its goal rather than running into the flag.
    agent.setStoppingDistance(2.5f);
    addDinoAnimator(raptor);
    // The first pace, to match the label and the index that buildInterface starts from; change the
    // three together.
    raptor.addComponent<Chase>(lure).setPace(kPaces[0]);
    return raptor;
}

// An orange flag on a post, the thing the raptor is after.
GameObject& buildLure() {
    using namespace palette;
    GameObject& lure = createGameObject("Lure");
    MeshBuilder flag;
    // Each piece is placed by its centre: the 2.0 high post sits at 1.0 so that its foot is on the
    // ground, and the 1.0 long cloth at 0.55, so it runs from 0.05 to 1.05 on one side of the
    // post.
    flag.cylinder(0.08f, 2.0f, 6, wagonWoodDark, Place{{0, 1.0f, 0}});
    flag.box({0.05f, 0.6f, 1.0f}, accentOrange, Place{{0, 1.65f, 0.55f}});
    flag.cylinder(0.45f, 0.08f, 10, accentOrange, Place{{0, 0.04f, 0}});
    addPart(lure, "Flag", flag);
    lure.addComponent<LoopAround>(kBoulder, glm::vec2(2.2f, 3.5f), 2.0f);
    return lure;
}

// The boulder the lure circles: the raptor must go round it, between it and the train or outside.
void buildBoulder() {
    GameObject& boulder = createGameObject("Boulder");
    boulder.transform().setPosition(kBoulder);
    MeshBuilder rock;
    addRock(rock, glm::vec3(0.0f), 2.0f, 35.0f);
    addPart(boulder, "Rock", rock);
    // Reaches from 0.1 below the boulder's origin to 1.1 above it (0.5 less and plus 0.6), so no
    // gap is left under the box.
    boulder.addComponent<BoxCollider>(glm::vec3(1.9f, 1.2f, 1.5f), glm::vec3(0.1f, 0.5f, 0.0f));
    boulder.addComponent<NavMeshSource>(NavArea::Obstacle);
}

// What the world gives the sniper's part of the scene.
struct SampleWorld {
    // References, not owners: buildSampleScene reads them straight after buildWorld and passes the
    // objects on to the later builders.
    GameObject& camera;
    GameObject& train;
    GameObject& raptor;
    LevelOrbitCamera& orbit;  // the camera's
};

// The overview camera orbits the standing train, turned, tilted and zoomed by the pad on the
// right or by I K J L (tilt, turn) and E Q (zoom), clear of the sniper's own keys; it starts
// looking along the train from beside the line where the raptor runs.
//   Train Viewer/Pivot/Tilt/Main Camera
LevelOrbitCamera& buildTrainViewer(const ValleyBackdrop& backdrop) {
    const float trainLength = kLocomotiveLength + 2.0f * kWagonLength;
    // A child of the train, so the point the camera orbits keeps its place on the train if the
    // train is moved.
    GameObject& middle = createGameObject("Orbit Target", &backdrop.train.transform());
    // Nearer the locomotive than the middle, so the train stands left of the pad on the right.
    middle.transform().setLocalPosition({0.0f, 0.0f, -trainLength * 0.38f});

    GameObject& rig = createGameObject("Train Viewer");
    rig.transform().setPosition(middle.transform().position());
    // Turn and tilt are kept on separate nested objects, so each is a rotation about a single axis
    // and the camera under them inherits both.
    GameObject& pivot = createGameObject("Pivot", &rig.transform());
    pivot.transform().setLocalPosition({0.0f, 2.0f, 0.0f});
    GameObject& tilt = createGameObject("Tilt", &pivot.transform());
    backdrop.camera.transform().setParent(&tilt.transform(), false);

    LevelOrbitCamera& orbit = rig.addComponent<LevelOrbitCamera>();
    orbit.ViewCameraTargetTransform = pivot.transform();
    orbit.ViewCameraHeightTransform = tilt.transform();
    orbit.ViewCameraTransform = backdrop.camera.transform();
    orbit.LockToTargetTransform = true;
    orbit.TargetTransform = middle.transform();
    orbit.RotateUpKeyCode = Key::I;
    orbit.RotateDownKeyCode = Key::K;
    orbit.RotateLeftKeyCode = Key::J;
    orbit.RotateRightKeyCode = Key::L;
    // Each current value is set together with its desired one. Setting only one of the pair would
    // leave the view with a difference to make up at the start.
    orbit.ViewCameraTargetRotationY = orbit.DesiredCameraTargetRotationY = 90.0f;
    orbit.ViewCameraRotationX = orbit.DesiredCameraRotationX = -16.0f;
    orbit.ViewCameraZoomDistance = orbit.DesiredCameraZoomDistance = 24.0f;
    return orbit;
}

// The backdrop comes first: the viewer takes over its camera, and the navigation and the sniper
// need its valley and train.
SampleWorld buildWorld() {
    using namespace palette;
    BackdropOptions view;
    view.panDegrees = 0.0f;  // the orbit moves the camera
    const ValleyBackdrop backdrop = buildValleyBackdrop(view);
    LevelOrbitCamera& orbit = buildTrainViewer(backdrop);
    buildNavigation(backdrop);
    buildBoulder();
    // The lure is built as the argument, so it exists before the raptor's Chase is given it.
    GameObject& raptor = buildChasingRaptor(buildLure());

    // The rifle rests on a stack of crates in the foreground, turned to show its side.
    GameObject& stand = createGameObject("Rifle Stand");
    stand.transform().setPosition({10.6f, 0.0f, 8.6f});
    stand.transform().setEulerAngles({0.0f, 30.0f, 0.0f});
    MeshBuilder crates;
    for (int level = 0; level < 3; ++level) {
        // Crates are 0.9 high and placed by their centres: 0.45, 1.35 and 2.25, so each rests on
        // the one below and the stack ends at 2.7. The collider below uses the same 2.7, with its
        // centre at 1.35.
        const float y = 0.45f + 0.9f * static_cast<float>(level);
        // Only the middle crate is turned, and its bands turn with it.
        const float turn = level == 1 ? 8.0f : 0.0f;
        crates.box({1.6f, 0.9f, 1.1f}, wagonWood, Place{{0, y, 0}, {0, turn, 0}});
        for (float band : {-0.3f, 0.3f}) {
            // The bands are 0.04 larger than the crate both ways, so they stand 0.02 proud of its
            // sides and their faces do not coincide with the wood.
            crates.box({1.64f, 0.08f, 1.14f}, wagonWoodDark, Place{{0, y + band, 0}, {0, turn, 0}});
        }
    }
    addPart(stand, "Crates", crates);
    stand.addComponent<BoxCollider>(glm::vec3(1.7f, 2.7f, 1.2f), glm::vec3(0, 1.35f, 0));
    stand.addComponent<NavMeshSource>(NavArea::Obstacle);
    // When no rifle model comes back, the crates simply stand empty.
    if (GameObject* rifle = buildRifle("M24", &stand.transform())) {
        // 0.22 above the top of the stack at 2.7. The turn adds to the stand's own: 30 - 72 gives
        // a heading of -42 degrees in the world.
        rifle->transform().setLocalPosition({0.0f, 2.92f, 0.0f});
        rifle->transform().setLocalEulerAngles({0.0f, -72.0f, 0.0f});
        rifle->transform().setLocalScale(glm::vec3(2.3f));
    }
    return {backdrop.camera, backdrop.train, raptor, orbit};
}

// The player's sniper on the rear wagon's roof, free to walk both wagons' roofs from end to end,
// with the equipped rifle and the camera that looks over the shoulder or through the scope.
struct Sniper {
    CharacterMotor& motor;
    SniperRifle& rifle;
};

// Strip and starting place are worked out in the train's own space, where z falls towards the
// rear. `overview` is only read, for its far plane and sky.
Sniper buildSniperOnTheRoof(GameObject& train, const Camera& overview) {
    constexpr float kRoofTop = kRailTop + 0.95f + 2.19f;
    constexpr float kRoofHalfWidth = 0.9f;
    // The strip stops 0.4 short of the wagons' outer ends, so it is 0.8 shorter than the two
    // wagons together.
    const float front = -kLocomotiveLength - 0.4f;
    const float back = -kLocomotiveLength - 2.0f * kWagonLength + 0.4f;
    GameObject& sniper = buildSniper("Sniper");
    sniper.setTag("Player");
    // One and a half wagon lengths behind the locomotive is the middle of the second wagon, well
    // inside the strip.
    sniper.transform().setPosition(
        train.transform().transformPoint({0, kRoofTop, -kLocomotiveLength - 1.5f * kWagonLength}));
    CharacterMotor& motor = sniper.addComponent<CharacterMotor>();
    // The train's transform goes in with the corners because they are in the train's space, not
    // the world's.
    motor.setWalkStrip(WalkStrip::box(&train.transform(), {-kRoofHalfWidth, kRoofTop, front},
                                      {kRoofHalfWidth, kRoofTop, back}));
    motor.setAim(25.0f, -8.0f);
    // equippedRifleSpec falls back to static data and then to a default, so the sniper has a rifle
    // even when this scene is started on its own.
    SniperRifle& rifle = sniper.addComponent<SniperRifle>(equippedRifleSpec());

    GameObject& eye = createGameObject("Sniper Camera");
    Camera& camera = eye.addComponent<Camera>();
    // The far plane and the sky are copied from the overview camera, so the valley ends at the
    // same distance and under the same colours in both views.
    camera.setClipPlanes(0.1f, overview.farClipPlane());
    camera.setSky(overview.skyTop(), overview.skyHorizon());
    eye.addComponent<SniperCamera>(motor, rifle);
    return {motor, rifle};
}

// Returns the canvas so that ScopeDemo can be given the whole test bed as one object.
GameObject& buildInterface(LevelOrbitCamera& orbit) {
    using namespace palette;
    GameObject& canvas = createCanvas("Canvas");

    GameObject& panel = createUiObject("Panel", canvas);
    place(panel, {0, 1}, {0, 1}, {0, 1}, {48, -48}, {720, 470});
    panel.addComponent<Image>(palette::panel, ImageShape::RoundedRectangle, 16.0f);
    addLabel(panel, "Title", "RAILGUARD", 56, true, TextAlignment::UpperLeft, {0, 1}, {40, -30}, {640, 70});
    addLabel(panel, "Subtitle", "The valley line", 30, false, TextAlignment::UpperLeft, {0, 1}, {40, -102},
             {640, 40}, rgb(0xC9D3DD));

    addLabel(panel, "Loading Label", "Loading the valley", 26, false, TextAlignment::MiddleLeft, {0, 1},
             {40, -168}, {400, 36}, rgb(0xC9D3DD));
    GameObject& bar = createUiObject("Progress Bar", panel);
    place(bar, {0, 1}, {0, 1}, {0, 1}, {40, -212}, {540, 34});
    bar.addComponent<Image>(slate, ImageShape::RoundedRectangle, 17.0f);
    GameObject& fill = createUiObject("Fill", bar);
    // Stretched over the whole bar with no margin. Progress shows through the fill amount,
    // starting at 0, so the rectangle itself never needs resizing.
    place(fill, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Image& fillImage = fill.addComponent<Image>(accentOrange, ImageShape::RoundedRectangle, 17.0f);
    fillImage.setFillMethod(FillMethod::Horizontal);
    fillImage.setFillAmount(0.0f);
    // The bar ends at 40 + 540 = 580 and this box runs from 590 to 680, which keeps the panel's
    // margin of 40 on the right as on the left.
    Text& percent = addLabel(panel, "Percent", "0%", 26, true, TextAlignment::MiddleRight, {0, 1},
                             {590, -212}, {90, 34}, gold);
    panel.addComponent<SampleProgress>(fillImage, percent);

    GameObject& buttonObject = createUiObject("Pace Button", panel);
    place(buttonObject, {0, 1}, {0, 1}, {0, 1}, {40, -290}, {300, 120});
    buttonObject.addComponent<Image>(accentOrange, ImageShape::RoundedRectangle, 16.0f);
    Button& button = buttonObject.addComponent<Button>();
    addLabel(buttonObject, "Label", "CHANGE PACE", 30, true, TextAlignment::MiddleCenter, {0.5f, 0.5f},
             {0, 0}, {300, 120}, darkText);
    Text& pace = addLabel(panel, "Pace Label", kPaces[0].label, 30, false, TextAlignment::MiddleLeft, {0, 1},
                          {370, -290}, {320, 120});
    // The index must outlive this function and keep its value between clicks, so the listener
    // shares ownership of it; a captured local reference would dangle.
    auto paceIndex = std::make_shared<std::size_t>(0);
    // Tested in the listener before use, so a click does not touch a label that has gone.
    Ref<Text> paceLabel(&pace);
    // The index moves on first and wraps from the last pace to 0; the label and the raptor then
    // both read the new value. The raptor is looked up at each click, so if it is missing only the
    // label changes.
    button.onClick().add(
        [paceIndex, paceLabel] {
            *paceIndex = (*paceIndex + 1) % kPaces.size();
            if (paceLabel) paceLabel->setText(kPaces[*paceIndex].label);
            if (GameObject* raptor = GameObject::findByName("Raptor")) {
                if (auto* chase = raptor->getComponent<Chase>()) chase->setPace(kPaces[*paceIndex]);
            }
        },
        &pace);

    // The offset of 264 is 16 below the rifle strip's lower edge, which lies at 48 + 200 = 248.
    // The callback lets the pad make its buttons with this scene's widget.
    addOrbitPad(canvas, {1.0f, 1.0f}, {-48.0f, -264.0f}, orbit,
                [](GameObject& pad, std::string name, std::string glyph, glm::vec2 at, glm::vec2 size) -> Button& {
                    return addTextButton(pad, std::move(name), std::move(glyph), at, size, false);
                });

    // The rifles in a strip along the bottom, wider than the screen, dragged sideways.
    GameObject& strip = createUiObject("Rifle List", canvas);
    // Top right, clear of the touch controls along the bottom.
    place(strip, {0, 1}, {1, 1}, {0.5f, 1}, {408, -48}, {-912, 200});
    // The strip's width is the canvas's less 912. On a canvas 1920 wide that is 1008, centred at
    // 960 + 408 = 1368, so it runs from 864 to 1872: 96 past the panel's right edge at 768 and 48
    // short of the screen's.
    strip.addComponent<Image>(palette::panel, ImageShape::RoundedRectangle, 16.0f);
    ScrollRect& scroll = strip.addComponent<ScrollRect>();
    GameObject& content = createUiObject("Content", strip);
    constexpr float kCard = 320.0f, kGap = 24.0f;
    // A gap before each card and one after the last. Five cards, for example, would need 5 * 344 +
    // 24 = 1744.
    const float width = kRifleKeys.size() * (kCard + kGap) + kGap;
    // Pinned to the strip's left edge and stretched to its height, so the list starts at its first
    // card and only its width depends on the number of rifles.
    RectTransform& contentRect = place(content, {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {width, 0});
    scroll.setContent(&contentRect);
    for (std::size_t i = 0; i < kRifleKeys.size(); ++i) {
        GameObject& card = createUiObject(std::string(kRifleKeys[i]), content);
        // Cards start every 344 units: the first covers 24 to 344, the second 368 to 688.
        place(card, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {kGap + static_cast<float>(i) * (kCard + kGap), 0},
              {kCard, 152});
        // The equipped look goes by position in kRifleKeys: card 0 gets the accent colour, dark
        // text and the tick. The others are numbered from one, so the card at index 1 reads "Rifle
        // 2".
        card.addComponent<Image>(i == 0 ? accentOrange : slate, ImageShape::RoundedRectangle, 16.0f);
        GameObject& icon = createUiObject("Icon", card);
        place(icon, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {22, 0}, {64, 64});
        icon.addComponent<Image>(i == 0 ? darkText : gold, i == 0 ? ImageShape::Tick : ImageShape::Star);
        addLabel(card, "Name", std::string(kRifleKeys[i]), 26, true, TextAlignment::MiddleLeft, {0, 0.5f},
                 {104, 18}, {210, 40}, i == 0 ? darkText : glm::vec4(1.0f));
        addLabel(card, "Status", i == 0 ? "Equipped" : "Rifle " + std::to_string(i + 1), 26, false,
                 TextAlignment::MiddleLeft, {0, 0.5f}, {104, -26}, {200, 36},
                 i == 0 ? darkText : rgb(0xC9D3DD));
    }
    return canvas;
}

}  // namespace

// The order matters: the interface needs the orbit, the sniper needs the train and the overview
// camera, and the mission canvas needs the sniper.
void buildSampleScene(Scene&) {
    const SampleWorld world = buildWorld();
    GameObject& testBed = buildInterface(world.orbit);
    // The backdrop's camera object has to carry a Camera, as its settings are read here.
    const Sniper sniper = buildSniperOnTheRoof(world.train, *world.camera.getComponent<Camera>());
    // Under the test bed's canvas, so its panels keep their touches; its panels step aside while
    // the scope is up.
    GameObject& missionCanvas = createCanvas("Mission Canvas", -1);
    addScopeOverlay(missionCanvas, sniper.rifle);
    const MissionControls controls = addMissionControls(missionCanvas, sniper.motor, sniper.rifle);
    // Added last because its parts are references to things built above, among them the controls
    // made just before it.
    missionCanvas.addComponent<ScopeDemo>(
        ScopeDemo::Parts{sniper.rifle, sniper.motor, controls, world.raptor, world.camera, testBed});
}

}  // namespace rg
