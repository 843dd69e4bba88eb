/*
 * Builds the touch controls as a tree of UI objects under one full-size panel and connects them to
 * the rifle and the motor. The two buttons call the rifle directly through click handlers, while
 * the stick and the aim pad are handed to a PlayerInput that reads them each update. Creation
 * order matters, because later siblings lie over earlier ones. The returned struct holds plain
 * pointers, which are not cleared if the panel is destroyed.
 */
#include "kits/character/MissionControls.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/DragPad.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/VirtualStick.h"
#include "kits/character/PlayerInput.h"
#include "kits/character/SniperRifle.h"

namespace rg {

namespace {

constexpr glm::vec4 kClear{1.0f, 1.0f, 1.0f, 0.0f};           // an area that takes touches and shows nothing
constexpr glm::vec4 kAccent{0.949f, 0.624f, 0.020f, 1.0f};    // #F29F05
constexpr glm::vec4 kSlate{0.180f, 0.227f, 0.275f, 0.92f};    // #2E3A46
constexpr glm::vec4 kDarkText{0.063f, 0.094f, 0.125f, 1.0f};  // #101820
constexpr glm::vec4 kWhite{1.0f};

GameObject& addPlaced(GameObject& parent, std::string name, glm::vec2 anchorMin, glm::vec2 anchorMax,
                      glm::vec2 pivot, glm::vec2 position, glm::vec2 size) {
    GameObject& object = createUiObject(std::move(name), parent);
    rectTransformOf(object)->place(anchorMin, anchorMax, pivot, position, size);
    return object;
}

// Anchor and pivot are both the lower right corner, so `position` is the gap from that corner,
// with x negative. FIRE at -70 and 230 wide ends 300 from the edge, leaving 30 before SCOPE at
// -330.
Button& addRoundButton(GameObject& parent, std::string name, std::string caption, glm::vec2 position,
                       float diameter, glm::vec4 color, glm::vec4 textColor, int fontSize) {
    GameObject& object =
        addPlaced(parent, std::move(name), {1, 0}, {1, 0}, {1, 0}, position, glm::vec2(diameter));
    object.addComponent<Image>(color, ImageShape::Circle);
    object.addComponent<Outline>(glm::vec4(0.0f, 0.0f, 0.0f, 0.35f), 3.0f);
    // Anchors at opposite corners with zero size stretch the label over the whole button, whatever
    // its diameter.
    GameObject& label = addPlaced(object, "Label", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Text& text =
        label.addComponent<Text>(std::move(caption), fontSize, textColor, TextAlignment::MiddleCenter);
    text.setBold(true);
    // The caption lets touches through to the circle, whose object carries the Button.
    text.setRaycastTarget(false);
    return object.addComponent<Button>();
}

// The stick's area fills the lower left; the base rests in it until a thumb lands.
VirtualStick& addStick(GameObject& panel) {
    GameObject& area = addPlaced(panel, "Stick", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {760, 620});
    area.addComponent<Image>(kClear);
    // Offset from the middle of the 760 by 620 area, which puts the base's centre 280 across and
    // 250 up from the corner.
    GameObject& base =
        addPlaced(area, "Base", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-100, -60}, {240, 240});
    Image& ring = base.addComponent<Image>(glm::vec4(1.0f, 1.0f, 1.0f, 0.14f), ImageShape::Circle);
    // Ring and knob ignore touches, so a press on them still lands on the area, where the
    // VirtualStick sits.
    ring.setRaycastTarget(false);
    base.addComponent<Outline>(glm::vec4(1.0f, 1.0f, 1.0f, 0.35f), 3.0f);
    GameObject& knob = addPlaced(base, "Knob", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {110, 110});
    knob.addComponent<Image>(glm::vec4(1.0f, 1.0f, 1.0f, 0.55f), ImageShape::Circle).setRaycastTarget(false);
    VirtualStick& stick = area.addComponent<VirtualStick>();
    stick.setBase(rectTransformOf(base));
    stick.setKnob(rectTransformOf(knob));
    return stick;
}

}  // namespace

MissionControls addMissionControls(GameObject& canvas, CharacterMotor& motor, SniperRifle& rifle) {
    MissionControls controls;
    GameObject& panel = addPlaced(canvas, "Controls", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    controls.panel = &panel;

    // Added before the stick and the buttons so that they lie on top and get their touches first
    // where they overlap it.
    GameObject& pad = addPlaced(panel, "Aim Pad", {0.45f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    pad.addComponent<Image>(kClear);
    controls.aimPad = &pad.addComponent<DragPad>();
    controls.stick = &addStick(panel);

    // The handlers run long after this function returns, so each copies this Ref and checks it
    // before using the rifle.
    Ref<SniperRifle> gun(&rifle);
    controls.zoom = &addRoundButton(panel, "ButtonZoom", "SCOPE", {-330, 110}, 170, kSlate, kWhite, 30);
    controls.zoom->onClick().add(
        [gun] {
            if (gun) gun->toggleZoom();
        },
        &rifle);
    controls.shoot = &addRoundButton(panel, "ButtonShoot", "FIRE", {-70, 70}, 230, kAccent, kDarkText, 40);
    controls.shoot->onClick().add(
        [gun] {
            if (gun) gun->fire();
        },
        &rifle);

    // Sitting on the panel, it is disabled when the panel is hidden, and its onDisable() then
    // zeroes the motor's move input.
    controls.input = &panel.addComponent<PlayerInput>(motor, rifle);
    controls.input->setStick(controls.stick);
    controls.input->setAimPad(controls.aimPad);
    return controls;
}

}  // namespace rg
