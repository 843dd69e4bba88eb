/*
 * Builds the shared UI pieces of the screens and the valley backdrop with its train. Nearly
 * everything is placed through addPlaced(): the centred, stretched and standing helpers only
 * choose anchors and pivot for it, and panels, labels and buttons add their components to what it
 * returns. The backdrop is assembled back to front, from the sky over sun, hills, ground and rail
 * to the train. Its pieces let touches through, so it can lie behind working controls.
 */
#include "scenes/common/SceneWidgets.h"

#include <initializer_list>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/control/SaveStatusNotice.h"
#include "game/world/Palette.h"

namespace rg {

namespace {

const glm::vec2 kCentre{0.5f};
const glm::vec2 kBottom{0.5f, 0.0f};

// A shape standing on the ground line: `x` from the centre, `bottom` px above the parent's bottom.
Image& addStanding(GameObject& parent, std::string name, glm::vec4 color, ImageShape shape, float x,
                   float bottom, glm::vec2 size, float cornerRadius = 0.0f) {
    // Both anchors and the pivot are the bottom centre, so x is the middle of the shape and bottom
    // its lower edge, whatever the parent's height.
    GameObject& o = addPlaced(parent, std::move(name), kBottom, kBottom, kBottom, glm::vec2(x, bottom), size);
    Image& image = o.addComponent<Image>(color, shape, cornerRadius);
    image.setRaycastTarget(false);
    return image;
}

// A car of the train: body, roof and two wheels, its rear at `x`.
void addCar(GameObject& train, std::string name, float x, float length, float height, const ValleyLook& c) {
    constexpr float kAxle = 212.0f;  // wheels stand on the rail at 200
    // With this pivot x falls on the middle of the car: wagon2 at -360 and 250 long reaches from
    // -485 to -235 within the train.
    GameObject& car = addPlaced(train, std::move(name), kBottom, kBottom, kBottom, glm::vec2(x, 0.0f),
                                glm::vec2(length, 420.0f));
    addStanding(car, "body", c.trainBody, ImageShape::RoundedRectangle, 0.0f, kAxle + 10.0f,
                glm::vec2(length, height), 8.0f);
    // The roof overlaps the body by 4 so that no gap shows: a body 96 high spans 222 to 318 and
    // its roof starts at 314. The extra 16 of length gives an overhang of 8 at each end.
    addStanding(car, "roof", c.trainDark, ImageShape::RoundedRectangle, 0.0f, kAxle + 10.0f + height - 4.0f,
                glm::vec2(length + 16.0f, 14.0f), 6.0f);
    // Wheels sit at 30% of the length either side of the middle, 75 for a car of 250. Their lower
    // edge at 194 falls within the rail's band of 192 to 202.
    for (float wheel : {-length * 0.3f, length * 0.3f})
        addStanding(car, "wheel", c.trainDark, ImageShape::Circle, wheel, kAxle - 18.0f, glm::vec2(52.0f));
}

// Positions below count from the train's own centre, 280 left of the valley's. The end of wagon2
// is therefore at -280 - 360 - 125 = -765 and its roof at -773, inside the 831 units that half the
// narrowest canvas offers.
void addTrain(GameObject& valley, const ValleyLook& c) {
    // Its last wagon stays on a 4:3 screen, the narrowest canvas (1663 units wide).
    GameObject& train = addPlaced(valley, "Train", kBottom, kBottom, kBottom, glm::vec2(-280.0f, 0.0f),
                                  glm::vec2(1100.0f, 420.0f));
    // The wagons' centres are 280 apart at a length of 250, which leaves a gap of 30 between the
    // bodies.
    addCar(train, "wagon2", -360.0f, 250.0f, 96.0f, c);
    addCar(train, "wagon1", -80.0f, 250.0f, 96.0f, c);
    // The locomotive: a long boiler, a tall cab at the back and a chimney at the front.
    addStanding(train, "boiler", c.trainBody, ImageShape::RoundedRectangle, 250.0f, 222.0f,
                glm::vec2(300.0f, 96.0f), 30.0f);
    // The cab covers 90 to 210 and so overlaps the rear of the boiler, which begins at 100. Its
    // roof and the chimney each start 8 below the top of what carries them, 384 against 392 and
    // 310 against 318.
    addStanding(train, "cab", c.trainBody, ImageShape::RoundedRectangle, 150.0f, 222.0f,
                glm::vec2(120.0f, 170.0f), 8.0f);
    addStanding(train, "cab roof", c.trainDark, ImageShape::RoundedRectangle, 150.0f, 384.0f,
                glm::vec2(144.0f, 16.0f), 6.0f);
    addStanding(train, "chimney", c.trainDark, ImageShape::RoundedRectangle, 350.0f, 310.0f,
                glm::vec2(36.0f, 70.0f), 6.0f);
    for (float wheel : {170.0f, 260.0f, 350.0f})
        addStanding(train, "wheel", c.trainDark, ImageShape::Circle, wheel, 194.0f, glm::vec2(60.0f));
}

}  // namespace

GameObject& addPlaced(GameObject& parent, std::string name, glm::vec2 anchorMin, glm::vec2 anchorMax,
                      glm::vec2 pivot, glm::vec2 position, glm::vec2 size) {
    GameObject& o = createUiObject(std::move(name), parent);
    rectTransformOf(o)->place(anchorMin, anchorMax, pivot, position, size);
    return o;
}

GameObject& addCentred(GameObject& parent, std::string name, glm::vec2 position, glm::vec2 size) {
    return addPlaced(parent, std::move(name), kCentre, kCentre, kCentre, position, size);
}

GameObject& addStretched(GameObject& parent, std::string name) {
    // The anchors span the parent and the size is what is added to that span, so zero means
    // exactly the parent's rect, also after the parent changes size.
    return addPlaced(parent, std::move(name), glm::vec2(0.0f), glm::vec2(1.0f), kCentre, glm::vec2(0.0f),
                     glm::vec2(0.0f));
}

Image& addPanel(GameObject& parent, std::string name, glm::vec2 position, glm::vec2 size) {
    // The raycast target setting stays as the image comes with it, whereas addShape() switches it
    // off.
    return addCentred(parent, std::move(name), position, size)
        .addComponent<Image>(palette::panel, ImageShape::RoundedRectangle, 16.0f);
}

Image& addShape(GameObject& parent, std::string name, glm::vec4 color, ImageShape shape, glm::vec2 position,
                glm::vec2 size, float cornerRadius) {
    Image& image =
        addCentred(parent, std::move(name), position, size).addComponent<Image>(color, shape, cornerRadius);
    image.setRaycastTarget(false);
    return image;
}

Text& addLabel(GameObject& parent, std::string name, std::string text, glm::vec2 position, glm::vec2 size,
               int fontSize, glm::vec4 color, TextAlignment alignment, bool bold) {
    Text& label = addCentred(parent, std::move(name), position, size)
                      .addComponent<Text>(std::move(text), fontSize, color, alignment);
    label.setBold(bold);
    label.setRaycastTarget(false);
    return label;
}

Button& addTextButton(GameObject& parent, std::string name, std::string caption, glm::vec2 position,
                      glm::vec2 size, bool primary) {
    GameObject& o = addCentred(parent, std::move(name), position, size);
    o.addComponent<Image>(primary ? palette::accentOrange : palette::slate, ImageShape::RoundedRectangle,
                          16.0f);
    Button& button = o.addComponent<Button>();
    // The caption is as large as the button but lets touches through, so a press on the words
    // still reaches the button. No press action is attached here; that is left to the caller.
    addLabel(o, "Text", std::move(caption), glm::vec2(0.0f), size, typeSize::title,
             primary ? palette::darkText : glm::vec4(1.0f), TextAlignment::MiddleCenter, true);
    return button;
}

GameObject& addSaveStatusNotice(GameObject& canvas, ScreenCorner corner) {
    // Small enough to sit beside the start-up title on a 20:9 screen and above it on a 16:9 one.
    constexpr float kMargin = 24.0f;
    // The corner serves as anchor and pivot, with y 1 at the top and 0 at the bottom. The margin
    // must point inwards, hence -24 from the top and +24 from the bottom.
    const float edge = corner == ScreenCorner::TopLeft ? 1.0f : 0.0f;
    const glm::vec2 anchor{0.0f, edge};
    GameObject& holder = addPlaced(canvas, "Save Status", anchor, anchor, anchor,
                                   glm::vec2(kMargin, corner == ScreenCorner::TopLeft ? -kMargin : kMargin),
                                   glm::vec2(500.0f, 64.0f));
    GameObject& panel = addStretched(holder, "Notice");
    panel.addComponent<Image>(palette::panel, ImageShape::RoundedRectangle, 16.0f).setRaycastTarget(false);
    // Measured from the middle of a notice 500 wide, the icon takes -224 to -192 and the text -180
    // to 232, so they stay 12 apart and inside the edges at 250.
    addShape(panel, "Icon", palette::dangerRed, ImageShape::Cross, glm::vec2(-208.0f, 0.0f),
             glm::vec2(32.0f));
    addLabel(panel, "Text", SaveStatusNotice::kText, glm::vec2(26.0f, 0.0f), glm::vec2(412.0f, 56.0f),
             typeSize::label, palette::dangerRed, TextAlignment::MiddleLeft, true);
    panel.setActive(false);
    // The component sits on the holder and not on the panel it is given, so hiding the panel
    // leaves the component's own object active.
    holder.addComponent<SaveStatusNotice>().notice = panel;
    return holder;
}

ValleyLook duskValley() {
    ValleyLook look;
    look.skyTop = rgb(0x1B2452);
    look.skyHorizon = rgb(0xF28C4B);
    look.sun = rgb(0xFFD27A);
    look.farHills = rgb(0x6B4C7A);
    look.nearHills = rgb(0x3A2C4F);
    look.ground = rgb(0x1F1A2E);
    look.trainBody = rgb(0x16121F);  // a silhouette against the sunset
    look.trainDark = rgb(0x0C0A12);
    look.sunPosition = glm::vec2(700.0f, 500.0f);
    return look;
}

GameObject& addValley(GameObject& parent, const ValleyLook& c) {
    GameObject& valley = addStretched(parent, "Valley");
    GameObject& sky = addStretched(valley, "Sky");
    sky.addComponent<Image>(glm::vec4(1.0f)).setRaycastTarget(false);
    sky.addComponent<Gradient>(c.skyTop, c.skyHorizon);

    const glm::vec2 sun = c.sunPosition;
    // addStanding() wants the lower edge, so half the diameter comes off the centre's height. For
    // a sun at 500 the glow starts at 220 and the disc at 360, and both share one centre.
    addStanding(valley, "Sun Glow", glm::vec4(glm::vec3(c.sun), 0.22f), ImageShape::Circle, sun.x,
                sun.y - 280.0f, glm::vec2(560.0f));
    addStanding(valley, "Sun", c.sun, ImageShape::Circle, sun.x, sun.y - 140.0f, glm::vec2(280.0f));

    // Hills are the tops of wide ellipses sunk into the ground; the far range is paler.
    struct Hill {
        float x, width, height;
    };
    auto addHills = [&](const char* name, glm::vec4 color, float centreHeight,
                        std::initializer_list<Hill> hills) {
        // The hills of a range share a centre height, so a hill's peak is that plus half its own
        // height. The first far hill runs from 320 - 220 = 100 up to 540, and the ground covers
        // its part below 200.
        for (const Hill& h : hills)
            addStanding(valley, name, color, ImageShape::Circle, h.x, centreHeight - h.height * 0.5f,
                        glm::vec2(h.width, h.height));
    };
    addHills("Far Hill", c.farHills, 320.0f, {{-760, 1000, 440}, {-80, 1100, 380}, {700, 1200, 480}});
    addHills("Near Hill", c.nearHills, 240.0f, {{-520, 1500, 420}, {620, 1400, 360}});

    // The anchors stretch along the parent's bottom edge, so a width of 0 means the full width
    // while the height of 200 is absolute. The rail below uses the same scheme and overlaps the
    // ground's top by 8.
    GameObject& ground = addPlaced(valley, "Ground", glm::vec2(0.0f), glm::vec2(1.0f, 0.0f), kBottom,
                                   glm::vec2(0.0f), glm::vec2(0.0f, 200.0f));
    ground.addComponent<Image>(c.ground).setRaycastTarget(false);
    GameObject& rail = addPlaced(valley, "Rail", glm::vec2(0.0f), glm::vec2(1.0f, 0.0f), kBottom,
                                 glm::vec2(0.0f, 192.0f), glm::vec2(0.0f, 10.0f));
    rail.addComponent<Image>(c.trainDark).setRaycastTarget(false);
    addTrain(valley, c);
    return valley;
}

}  // namespace rg
