#include "scenes/models/VehicleModel.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/render/ContactShadow.h"
#include "engine/render/ModelKit.h"
#include "game/world/Palette.h"

namespace rg {

namespace {

// A body style: the side profile of the lower body and of the glass house above it, in (z, y).
struct BodyShape {
    // Rear sill, front sill, nose, bonnet front, bonnet rear (the windscreen's foot), boot front,
    // boot rear, tail; a pickup's cab ends at the bonnet rear with its back wall.
    std::vector<glm::vec2> lower;
    std::array<glm::vec2, 4> cabin;  // rear foot, front foot, front top, rear top
    float width;
    float wheelRadius;
    float wheelWidth;
    float frontAxle, rearAxle;   // z
    float headlampY, taillampY;  // centre heights of the lamps
    std::vector<float> seams;    // z of the door edges on each flank
    std::vector<float> pillars;  // z of the upright posts between side windows
    float bedRear = 0.0f;        // the pickup's open bed reaches back to here; 0 for none
    float bedFloor = 0.0f;       // and its floor's height

    float sill() const { return lower.front().y; }
    glm::vec2 bonnetFront() const { return lower[3]; }
    glm::vec2 bonnetRear() const { return lower[4]; }
    glm::vec2 bootRear() const { return lower[6]; }
    float frontZ() const { return std::ranges::max(lower, {}, &glm::vec2::x).x; }
    float rearZ() const { return bedRear < 0.0f ? bedRear : std::ranges::min(lower, {}, &glm::vec2::x).x; }
    float glassWidth() const { return width - 0.14f; }
    float roofY() const { return cabin[2].y; }
    float beltY() const { return cabin[1].y; }
};

// Three boxes — bonnet, glass house, boot — and four doors.
const BodyShape& saloon() {
    static const BodyShape shape{
        .lower = {{-2.3f, 0.3f},
                  {2.3f, 0.3f},
                  {2.33f, 0.62f},
                  {2.25f, 0.78f},
                  {1.1f, 0.93f},
                  {-1.5f, 0.95f},
                  {-2.2f, 0.93f},
                  {-2.33f, 0.72f}},
        .cabin = {{{-1.45f, 0.94f}, {1.05f, 0.92f}, {0.3f, 1.45f}, {-0.95f, 1.45f}}},
        .width = 1.8f,
        .wheelRadius = 0.34f,
        .wheelWidth = 0.24f,
        .frontAxle = 1.45f,
        .rearAxle = -1.4f,
        .headlampY = 0.52f,
        .taillampY = 0.8f,
        .seams = {1.05f, -0.05f, -1.05f},
        .pillars = {-0.05f},
    };
    return shape;
}

// Low and wide: a long bonnet, a fastback and one long door a side.
const BodyShape& sportsCoupe() {
    static const BodyShape shape{
        .lower = {{-2.2f, 0.28f},
                  {2.2f, 0.28f},
                  {2.24f, 0.52f},
                  {2.12f, 0.68f},
                  {0.8f, 0.82f},
                  {-1.55f, 0.86f},
                  {-2.12f, 0.9f},
                  {-2.24f, 0.66f}},
        .cabin = {{{-1.6f, 0.86f}, {0.85f, 0.81f}, {0.0f, 1.2f}, {-0.7f, 1.2f}}},
        .width = 1.84f,
        .wheelRadius = 0.34f,
        .wheelWidth = 0.28f,
        .frontAxle = 1.38f,
        .rearAxle = -1.35f,
        .headlampY = 0.46f,
        .taillampY = 0.74f,
        .seams = {0.85f, -0.75f},
        .pillars = {},
    };
    return shape;
}

// Tall on big wheels, the glass house running to an upright tail.
const BodyShape& offRoader() {
    static const BodyShape shape{
        .lower = {{-2.4f, 0.42f},
                  {2.4f, 0.42f},
                  {2.43f, 0.82f},
                  {2.32f, 1.06f},
                  {1.35f, 1.16f},
                  {-2.38f, 1.2f},
                  {-2.44f, 0.95f}},
        .cabin = {{{-2.34f, 1.18f}, {1.4f, 1.15f}, {0.8f, 1.85f}, {-2.28f, 1.87f}}},
        .width = 1.95f,
        .wheelRadius = 0.42f,
        .wheelWidth = 0.3f,
        .frontAxle = 1.5f,
        .rearAxle = -1.5f,
        .headlampY = 0.76f,
        .taillampY = 1.0f,
        .seams = {1.35f, 0.05f, -1.08f},
        .pillars = {0.05f, -1.3f},
    };
    return shape;
}

// The saloon drawn out to seven metres, with four side windows.
const BodyShape& stretched() {
    static const BodyShape shape{
        .lower = {{-3.5f, 0.3f},
                  {3.5f, 0.3f},
                  {3.53f, 0.62f},
                  {3.45f, 0.78f},
                  {2.3f, 0.93f},
                  {-2.7f, 0.95f},
                  {-3.4f, 0.93f},
                  {-3.53f, 0.72f}},
        .cabin = {{{-2.65f, 0.94f}, {2.25f, 0.92f}, {1.5f, 1.45f}, {-2.15f, 1.45f}}},
        .width = 1.9f,
        .wheelRadius = 0.34f,
        .wheelWidth = 0.24f,
        .frontAxle = 2.65f,
        .rearAxle = -2.6f,
        .headlampY = 0.52f,
        .taillampY = 0.8f,
        .seams = {2.25f, 1.15f, -1.05f, -2.1f},
        .pillars = {1.15f, 0.0f, -1.05f},
    };
    return shape;
}

// A cab up front; the bed behind it is built on its own.
const BodyShape& truck() {
    static const BodyShape shape{
        .lower =
            {{-0.55f, 0.48f}, {2.6f, 0.48f}, {2.63f, 0.86f}, {2.52f, 1.08f}, {1.45f, 1.18f}, {-0.55f, 1.2f}},
        .cabin = {{{-0.5f, 1.19f}, {1.45f, 1.17f}, {0.9f, 1.85f}, {-0.45f, 1.85f}}},
        .width = 1.95f,
        .wheelRadius = 0.42f,
        .wheelWidth = 0.3f,
        .frontAxle = 1.75f,
        .rearAxle = -1.7f,
        .headlampY = 0.78f,
        .taillampY = 1.0f,
        .seams = {1.4f, -0.4f},
        .pillars = {},
        .bedRear = -2.6f,
        .bedFloor = 0.86f,
    };
    return shape;
}

// How a vehicle is painted.
struct Livery {
    glm::vec4 body;
    glm::vec4 roof;
    glm::vec4 pillars;
};

// What one vehicle's build is working on; the extras of each vehicle add to it.
struct Build {
    GameObject& root;
    MeshBuilder& body;
    const BodyShape& shape;
    const Livery& livery;
    const MeshPtr& wheel;
};

struct VehicleLook {
    const BodyShape& shape;
    Livery livery;
    void (*extras)(const Build&);
};

MeshPtr wheelMesh(const BodyShape& s) {
    using namespace palette;
    const float r = s.wheelRadius;
    MeshBuilder b;
    // Twelve sides: a multiple of four puts a corner on the ground at every quarter turn.
    b.cylinder(r, s.wheelWidth, 12, tyre, Place{{}, {0, 0, 90}});
    b.cylinder(r * 0.62f, s.wheelWidth + 0.02f, 8, chrome, Place{{}, {0, 0, 90}});
    b.cylinder(r * 0.2f, s.wheelWidth + 0.05f, 6, trimGrey, Place{{}, {0, 0, 90}});
    return b.share();
}

// The glass house's upright posts, its sloped front and rear posts and the roof panel.
void addPillarsAndRoof(MeshBuilder& b, const BodyShape& s, const Livery& l) {
    const auto& c = s.cabin;
    const float gw = s.glassWidth();
    const glm::vec2 post{0.07f, 0.07f};
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * gw * 0.5f;
        beam(b, {x, c[1].y, c[1].x}, {x, c[2].y, c[2].x}, post, l.pillars);
        beam(b, {x, c[0].y, c[0].x}, {x, c[3].y, c[3].x}, post, l.pillars);
        for (float z : s.pillars) {
            // The window's foot line runs from the rear foot to the front foot.
            const float t = (z - c[0].x) / (c[1].x - c[0].x);
            const float foot = c[0].y + t * (c[1].y - c[0].y);
            beam(b, {x, foot, z}, {x, s.roofY(), z}, post, l.pillars);
        }
    }
    const float roofLength = c[2].x - c[3].x + 0.08f;
    b.box({gw + 0.05f, 0.07f, roofLength}, l.roof, Place{{0, s.roofY() + 0.03f, (c[2].x + c[3].x) * 0.5f}});
}

// Door edges, mirrors, bumpers, grille and number plates.
void addTrim(MeshBuilder& b, const BodyShape& s, const Livery& l) {
    using namespace palette;
    const glm::vec4 seam = glm::vec4(glm::vec3(l.body) * 0.55f, 1.0f);
    const float flank = s.width * 0.5f + 0.006f;
    const float sill = s.sill();
    for (float side : {-1.0f, 1.0f}) {
        for (float z : s.seams) {
            b.box({0.012f, s.beltY() - sill - 0.12f, 0.03f}, seam,
                  Place{{side * flank, (s.beltY() + sill) * 0.5f + 0.02f, z}});
        }
        b.box({0.14f, 0.1f, 0.16f}, l.body,
              Place{{side * (s.width * 0.5f + 0.07f), s.beltY() + 0.08f, s.cabin[1].x - 0.2f}});
    }
    const float front = s.frontZ(), rear = s.rearZ();
    for (float end : {front, rear}) {
        const float out = end > 0.0f ? 1.0f : -1.0f;
        b.box({s.width + 0.04f, 0.16f, 0.22f}, trimGrey, Place{{0, sill + 0.04f, end}});
        b.box({0.46f, 0.12f, 0.02f}, rgb(0xEDEDE6), Place{{0, sill + 0.04f, end + out * 0.115f}});
    }
    b.box({s.width * 0.36f, 0.14f, 0.04f}, trimGrey, Place{{0, s.headlampY, front + 0.01f}});
}

void addLamps(GameObject& root, const BodyShape& s) {
    using namespace palette;
    // The lamps glow a little even by day, and carry the night missions' light.
    const auto glow = [](glm::vec3 emissive) {
        return std::make_shared<const Material>(Material{"", glm::vec4(1.0f), emissive, false});
    };
    MeshBuilder head, tail;
    for (float side : {-1.0f, 1.0f}) {
        head.box({0.36f, 0.14f, 0.06f}, headlight,
                 Place{{side * (s.width * 0.5f - 0.3f), s.headlampY, s.frontZ()}});
        const bool upright = s.bedRear < 0.0f;  // a pickup's lamps stand up at the bed's corners
        const glm::vec3 size = upright ? glm::vec3(0.14f, 0.3f, 0.06f) : glm::vec3(0.34f, 0.14f, 0.06f);
        const float x = side * (s.width * 0.5f - (upright ? 0.1f : 0.28f));
        tail.box(size, taillight, Place{{x, s.taillampY, s.rearZ()}});
    }
    addPart(root, "headlights", head, {}, glow({0.35f, 0.33f, 0.25f}));
    addPart(root, "taillights", tail, {}, glow({0.3f, 0.02f, 0.0f}));
}

void addWheels(GameObject& root, const BodyShape& s, const MeshPtr& wheel) {
    const float x = s.width * 0.5f - s.wheelWidth * 0.5f + 0.05f;
    struct Corner {
        const char* name;
        float side;
        float z;
    };
    for (const Corner c :
         {Corner{"wheel_front_left", -1, s.frontAxle}, Corner{"wheel_front_right", 1, s.frontAxle},
          Corner{"wheel_rear_left", -1, s.rearAxle}, Corner{"wheel_rear_right", 1, s.rearAxle}}) {
        addPart(root, c.name, wheel, {c.side * x, s.wheelRadius, c.z});
    }
}

// --- What sets each vehicle apart

void noExtras(const Build&) {}

// Black and white chequers along the flanks at the belt, and the sign on the roof.
void taxiExtras(const Build& v) {
    using namespace palette;
    const BodyShape& s = v.shape;
    MeshBuilder& b = v.body;
    constexpr float kSquare = 0.13f;
    const float from = s.seams.back(), to = s.seams.front();
    const int count = static_cast<int>((to - from) / kSquare);
    for (float side : {-1.0f, 1.0f}) {
        for (int row = 0; row < 2; ++row) {
            for (int i = 0; i < count; ++i) {
                const glm::vec4 color = (i + row) % 2 == 0 ? black : policeWhite;
                b.box({0.012f, kSquare, kSquare}, color,
                      Place{{side * (s.width * 0.5f + 0.008f), s.beltY() - 0.1f - row * kSquare,
                             from + (i + 0.5f) * kSquare}});
            }
        }
    }
    MeshBuilder sign;
    sign.box({0.2f, 0.06f, 0.16f}, black, Place{{0, 0.03f, 0}});
    sign.box({0.95f, 0.26f, 0.3f}, rgb(0xFFF6C8), Place{{0, 0.19f, 0}});
    sign.box({0.97f, 0.08f, 0.32f}, black, Place{{0, 0.19f, 0}});
    for (float side : {-1.0f, 1.0f}) {
        sign.box({0.18f, 0.1f, 0.33f}, taxiYellow, Place{{side * 0.3f, 0.19f, 0}});
    }
    const auto& c = s.cabin;
    addPart(v.root, "roof_sign", sign, {0, s.roofY() + 0.07f, (c[2].x + c[3].x) * 0.5f});
}

// The light bar, white doors on the black body, a gold star on the front ones, a push bar.
void copcarExtras(const Build& v) {
    using namespace palette;
    const BodyShape& s = v.shape;
    MeshBuilder& body = v.body;
    MeshBuilder bar;
    bar.box({1.3f, 0.08f, 0.28f}, trimGrey, Place{{0, 0.04f, 0}});
    bar.box({0.58f, 0.14f, 0.24f}, sirenRed, Place{{-0.34f, 0.15f, 0}});
    bar.box({0.58f, 0.14f, 0.24f}, sirenBlue, Place{{0.34f, 0.15f, 0}});
    bar.box({0.1f, 0.12f, 0.25f}, chrome, Place{{0, 0.14f, 0}});
    const auto& c = s.cabin;
    addPart(v.root, "light_bar", bar, {0, s.roofY() + 0.07f, (c[2].x + c[3].x) * 0.5f + 0.1f});

    const float flank = s.width * 0.5f + 0.005f;
    const float from = s.seams.back(), to = s.seams.front();
    for (float side : {-1.0f, 1.0f}) {
        body.box({0.012f, s.beltY() - s.sill() - 0.1f, to - from}, policeWhite,
                 Place{{side * flank, (s.beltY() + s.sill()) * 0.5f + 0.02f, (to + from) * 0.5f}});
        body.cylinder(0.1f, 0.02f, 5, gold,
                      Place{{side * (flank + 0.01f), s.beltY() - 0.2f, to - 0.4f}, {0, 0, 90}});
    }
    const float nose = s.frontZ() + 0.18f;
    for (float x : {-0.45f, 0.45f})
        beam(body, {x, s.sill(), nose}, {x, s.headlampY + 0.12f, nose}, {0.07f, 0.07f}, black);
    body.box({1.05f, 0.07f, 0.07f}, black, Place{{0, s.headlampY + 0.05f, nose}});
}

// The open bed behind the cab: floor, flanks and tailgate, nothing on top.
void pickupExtras(const Build& v) {
    const BodyShape& s = v.shape;
    const Livery& l = v.livery;
    MeshBuilder b;
    const float front = s.lower.front().x, rear = s.bedRear;
    const float length = front - rear, mid = (front + rear) * 0.5f;
    const float floorY = s.bedFloor;
    const float top = s.beltY();
    b.box({s.width, floorY - s.sill(), length}, l.body, Place{{0, (floorY + s.sill()) * 0.5f, mid}});
    b.box({s.width - 0.16f, 0.02f, length - 0.1f}, palette::trimGrey, Place{{0, floorY + 0.01f, mid}});
    for (float side : {-1.0f, 1.0f}) {
        b.box({0.08f, top - floorY, length}, l.body,
              Place{{side * (s.width * 0.5f - 0.04f), (top + floorY) * 0.5f, mid}});
        b.box({0.1f, 0.04f, length}, palette::trimGrey,
              Place{{side * (s.width * 0.5f - 0.04f), top + 0.02f, mid}});
    }
    b.box({s.width, top - floorY, 0.08f}, l.body, Place{{0, (top + floorY) * 0.5f, rear + 0.04f}});
    addPart(v.root, "bed", b);
}

// Roof rails and a spare wheel on the tailgate.
void suvExtras(const Build& v) {
    const BodyShape& s = v.shape;
    const auto& c = s.cabin;
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * (s.glassWidth() * 0.5f - 0.08f);
        v.body.box({0.06f, 0.06f, c[2].x - c[3].x - 0.1f}, palette::black,
                   Place{{x, s.roofY() + 0.12f, (c[2].x + c[3].x) * 0.5f}});
    }
    GameObject& spare = addPart(v.root, "spare_wheel", v.wheel, {0, 1.0f, s.rearZ() - s.wheelWidth * 0.5f});
    spare.transform().setLocalEulerAngles({0, 90, 0});
}

// A wing on the boot lid.
void coupeExtras(const Build& v) {
    const BodyShape& s = v.shape;
    MeshBuilder& body = v.body;
    const float z = s.rearZ() + 0.25f;
    const float deck = s.bootRear().y;
    for (float x : {-0.6f, 0.6f}) body.box({0.06f, 0.16f, 0.1f}, palette::black, Place{{x, deck + 0.07f, z}});
    body.box({s.width - 0.2f, 0.04f, 0.3f}, palette::black, Place{{0, deck + 0.17f, z - 0.03f}, {-6, 0, 0}});
}

// Chrome along the flanks and on the bonnet.
void limoExtras(const Build& v) {
    const BodyShape& s = v.shape;
    MeshBuilder& body = v.body;
    // The strip runs until the bonnet falls below it.
    const float from = s.rearZ() + 0.2f, to = s.bonnetRear().x + 0.35f;
    for (float side : {-1.0f, 1.0f}) {
        body.box({0.015f, 0.04f, to - from}, palette::chrome,
                 Place{{side * (s.width * 0.5f + 0.006f), s.beltY() - 0.06f, (from + to) * 0.5f}});
    }
    body.box({0.06f, 0.1f, 0.08f}, palette::chrome,
             Place{{0, s.bonnetFront().y + 0.05f, s.bonnetFront().x - 0.1f}});
}

int vehicleIndex(std::string_view key) {
    const auto it = std::find(kVehicleKeys.begin(), kVehicleKeys.end(), key);
    return it == kVehicleKeys.end() ? -1 : static_cast<int>(it - kVehicleKeys.begin());
}

}  // namespace

std::string_view vehicleName(std::string_view key) {
    const int index = vehicleIndex(key);
    return index < 0 ? std::string_view() : kVehicleNames[static_cast<std::size_t>(index)];
}

GameObject* buildVehicle(std::string_view key, Transform* parent) {
    using namespace palette;
    const int index = vehicleIndex(key);
    if (index < 0) return nullptr;
    const std::array<VehicleLook, 7> looks = {{
        {saloon(), {sedanBlue, sedanBlue, sedanBlue}, noExtras},
        {offRoader(), {suvGreen, suvGreen, black}, suvExtras},
        {sportsCoupe(), {coupeRed, black, coupeRed}, coupeExtras},
        {saloon(), {taxiYellow, taxiYellow, taxiYellow}, taxiExtras},
        {stretched(), {limoBlack, limoBlack, limoBlack}, limoExtras},
        {truck(), {pickupOrange, pickupOrange, pickupOrange}, pickupExtras},
        {saloon(), {black, policeWhite, black}, copcarExtras},
    }};
    const VehicleLook& look = looks[static_cast<std::size_t>(index)];
    const BodyShape& s = look.shape;

    GameObject& root = createGameObject(std::string(kVehicleNames[static_cast<std::size_t>(index)]), parent);
    MeshBuilder body;
    wedge(body, s.lower, s.width, look.livery.body);
    addPillarsAndRoof(body, s, look.livery);
    addTrim(body, s, look.livery);
    const MeshPtr wheel = wheelMesh(s);
    look.extras(Build{root, body, s, look.livery, wheel});
    addPart(root, "body", body);
    MeshBuilder windows;
    wedge(windows, s.cabin, s.glassWidth(), glass);
    addPart(root, "windows", windows);
    addLamps(root, s);
    addWheels(root, s, wheel);
    // The low graphics setting's shadow: a disc between the axles, reaching past the wheels.
    addGroup(root, "contact shadow", {0, 0, (s.frontAxle + s.rearAxle) * 0.5f})
        .addComponent<ContactShadow>((s.frontAxle - s.rearAxle) * 0.5f + s.wheelRadius);
    return &root;
}

}  // namespace rg
