/*
 * Builds a person as a tree of named parts, each with its own mesh. Someone's looks are first set
 * down as an Outfit and a Gun; the mesh functions turn these into geometry with the part's pivot
 * at the origin, and buildPerson hangs the parts on a root at the joints. Some joint constants
 * serve both the meshes and the placing, so changing one moves both. buildPoacher and buildSniper
 * only choose the values and leave the assembly to buildPerson.
 */
#include "scenes/models/HumanModel.h"

#include <array>
#include <cstdlib>

#include "engine/core/Lifetime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ContactShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelKit.h"
#include "game/world/HumanPose.h"
#include "game/world/Palette.h"

namespace rg {

namespace {

constexpr float kHips = 0.95f;
constexpr float kKnee = 0.45f;  // below the hips
// Measured from the root, not from the hips: 1.43 - 0.95 puts the shoulders 0.48 up the body mesh,
// inside its shoulder box (0.45 to 0.55), and 0.26 is just past that box's half width of 0.25.
constexpr float kShoulderX = 0.26f, kShoulderY = 1.43f;
constexpr float kNeckY = 1.6f;
constexpr float kHand = 0.52f;  // below the shoulder

enum class Hat { Cap, Boonie };

// Filled in by position in buildPoacher and buildSniper, so the order of the fields matters: two
// colours swapped there would still compile.
struct Outfit {
    glm::vec4 jacket, trousers, skin, hands, hair;
    glm::vec4 vest;  // alpha 0: none
    Hat hat;
    glm::vec4 hatColor;
    bool beard;
    bool pack;
};

// gunMesh needs barrelEnd above 0.15, where the barrel starts, and stockLength above about 0.17,
// so that the step under the stock (at 0.3 of its length) stays behind its front edge at -0.05.
struct Gun {
    float stockLength;  // behind the grip
    float barrelEnd;    // the muzzle, ahead of the grip
    float barrelRadius;
    float scopeRadius, scopeLength;
    glm::vec4 wood;
    bool bipod;
};

MeshBuilder bodyMesh(const Outfit& o) {
    using namespace palette;
    MeshBuilder b;
    b.box({0.34f, 0.2f, 0.22f}, o.trousers, Place{{0, 0, 0}});
    b.box({0.42f, 0.46f, 0.24f}, o.jacket, Place{{0, 0.33f, 0}});
    b.box({0.5f, 0.1f, 0.25f}, o.jacket, Place{{0, 0.5f, 0}});
    b.box({0.36f, 0.05f, 0.245f}, leather, Place{{0, 0.1f, 0}});
    b.cylinder(0.06f, 0.1f, 6, o.skin, Place{{0, 0.6f, 0}});
    // The vest is narrower than the jacket but deeper (0.26 against 0.24), so it shows in front
    // and behind while the jacket shows at the sides. Without a vest there is no cartridge belt
    // either.
    if (o.vest.a > 0.0f) {
        b.box({0.36f, 0.3f, 0.26f}, o.vest, Place{{0, 0.36f, 0}});
        // A cartridge belt across the chest and back.
        for (float z : {0.135f, -0.135f}) {
            beam(b, {-0.19f, 0.5f, z}, {0.17f, 0.12f, z}, {0.06f, 0.02f}, leather);
        }
    }
    if (o.pack) {
        // The pack's front face, at -0.2 + 0.08 = -0.12, meets the jacket's back. Being part of
        // the body mesh, the pack also stretches the body's collider backwards.
        b.box({0.34f, 0.38f, 0.16f}, leather, Place{{0, 0.32f, -0.2f}});
        b.box({0.26f, 0.14f, 0.04f}, rgb(0x4E3E28), Place{{0, 0.22f, -0.29f}});
        b.cylinder(0.07f, 0.38f, 8, o.jacket, Place{{0, 0.56f, -0.2f}, {0, 0, 90}});  // the bedroll
    }
    return b;
}

MeshBuilder headMesh(const Outfit& o) {
    using namespace palette;
    MeshBuilder b;
    b.box({0.22f, 0.26f, 0.24f}, o.skin, Place{{0, 0.12f, 0.01f}});
    b.box({0.23f, 0.07f, 0.25f}, o.hair, Place{{0, 0.24f, 0}});
    b.box({0.23f, 0.2f, 0.05f}, o.hair, Place{{0, 0.16f, -0.1f}});
    b.box({0.04f, 0.05f, 0.04f}, o.skin, Place{{0, 0.1f, 0.14f}});
    // The face ends at z = 0.01 + 0.12 = 0.13, so eyes centred there stand out by half their
    // depth.
    for (float side : {-1.0f, 1.0f}) b.box({0.04f, 0.03f, 0.01f}, black, Place{{side * 0.05f, 0.15f, 0.13f}});
    if (o.beard) b.box({0.2f, 0.1f, 0.06f}, o.hair, Place{{0, 0.03f, 0.11f}});
    if (o.hat == Hat::Cap) {
        b.cylinder(0.13f, 0.08f, 8, o.hatColor, Place{{0, 0.28f, 0}});
        b.box({0.2f, 0.02f, 0.13f}, o.hatColor, Place{{0, 0.25f, 0.17f}});
    } else {
        b.cylinder(0.13f, 0.1f, 8, o.hatColor, Place{{0, 0.29f, 0}});
        b.cylinder(0.22f, 0.02f, 10, o.hatColor, Place{{0, 0.25f, 0}});
    }
    return b;
}

MeshBuilder armMesh(const Outfit& o) {
    MeshBuilder b;
    b.capsule(0.065f, 0.5f, 6, o.jacket, Place{{0, -0.23f, 0}});
    b.sphere(0.055f, 6, 4, o.hands, Place{{0, -kHand + 0.02f, 0}});
    return b;
}

MeshBuilder thighMesh(const Outfit& o) {
    MeshBuilder b;
    b.capsule(0.085f, 0.5f, 6, o.trousers, Place{{0, -0.22f, 0}});
    return b;
}

MeshBuilder shinMesh(const Outfit& o) {
    MeshBuilder b;
    b.capsule(0.075f, 0.42f, 6, o.trousers, Place{{0, -0.2f, 0}});
    // The knee is 0.95 - 0.45 = 0.5 above the ground, so the boot's centre at -0.45 is 0.05 up and
    // its 0.1 height puts the sole at y = 0.
    b.box({0.12f, 0.1f, 0.26f}, palette::bootBrown, Place{{0, -(kHips - kKnee) + 0.05f, 0.04f}});
    return b;
}

// Built along +Z with the grip at the origin.
MeshBuilder gunMesh(const Gun& g) {
    using namespace palette;
    MeshBuilder b;
    const float s = g.stockLength;
    const glm::vec2 stock[] = {
        {-0.05f, 0.03f}, {-s, 0.0f}, {-s, -0.13f}, {-s * 0.3f, -0.06f}, {-0.05f, -0.06f}};
    wedge(b, stock, 0.05f, g.wood);
    const glm::vec2 grip[] = {{-0.02f, -0.02f}, {-0.08f, -0.14f}, {-0.03f, -0.15f}, {0.03f, -0.02f}};
    wedge(b, grip, 0.045f, g.wood);
    b.box({0.05f, 0.06f, 0.24f}, gunMetal, Place{{0, 0.02f, 0.07f}});
    // The fore-end starts at 0.19, where the metal box behind it ends (0.07 + 0.12), and grows
    // with the barrel: 0.3375 long for a barrelEnd of 0.75.
    const float foreEnd = g.barrelEnd * 0.45f;
    b.box({0.05f, 0.05f, foreEnd}, g.wood, Place{{0, 0.0f, 0.19f + foreEnd * 0.5f}});
    // Centring this length at 0.15 + barrel / 2 makes the barrel end exactly at barrelEnd: for
    // 0.75 it is 0.6 long and runs from 0.15 to 0.75.
    const float barrel = g.barrelEnd - 0.15f;
    b.cylinder(g.barrelRadius, barrel, 8, gunMetal, Place{{0, 0.025f, 0.15f + barrel * 0.5f}, {90, 0, 0}});
    b.cylinder(g.barrelRadius * 1.6f, 0.06f, 8, gunMetal,
               Place{{0, 0.025f, g.barrelEnd - 0.03f}, {90, 0, 0}});
    // The scope on two rings, its bells wider than the tube.
    const float y = 0.07f + g.scopeRadius;
    b.cylinder(g.scopeRadius, g.scopeLength, 8, black, Place{{0, y, 0.08f}, {90, 0, 0}});
    b.cone(g.scopeRadius * 1.5f, 0.07f, 8, black, Place{{0, y, 0.08f + g.scopeLength * 0.5f}, {-90, 0, 0}},
           g.scopeRadius);
    b.cone(g.scopeRadius * 1.3f, 0.05f, 8, black, Place{{0, y, 0.08f - g.scopeLength * 0.5f}, {90, 0, 0}},
           g.scopeRadius);
    // Each ring fills the height from the metal box's top at 0.05 to the scope's axis, so a
    // thicker scope gets taller rings: with a radius of 0.02 the axis is at 0.09 and the rings are
    // 0.04 tall.
    for (float z : {0.0f, 0.16f})
        b.box({0.03f, y - 0.05f, 0.02f}, gunMetal, Place{{0, (y + 0.05f) * 0.5f, z}});
    if (g.bipod) {
        for (float side : {-1.0f, 1.0f}) {
            // The legs are folded: they run back under the fore-end and drop only 0.03 along the
            // way.
            beam(b, {side * 0.02f, -0.02f, foreEnd + 0.15f}, {side * 0.03f, -0.05f, foreEnd - 0.12f},
                 {0.015f, 0.015f}, black);
        }
    }
    return b;
}

// A box round the part's own mesh: what shots strike (the head's counts as a head shot).
void addFittedCollider(GameObject& part) {
    const MeshRenderer* renderer = part.getComponent<MeshRenderer>();
    if (renderer == nullptr || !renderer->mesh()) return;
    const Bounds box = renderer->mesh()->bounds();
    // The centre is passed along because a mesh need not be balanced about its pivot: the body
    // reaches from below the hips to the neck, and a pack shifts it backwards.
    part.addComponent<BoxCollider>(box.size(), box.centre());
}

GameObject& buildPerson(std::string name, Transform* parent, const Outfit& outfit, const Gun& gun) {
    GameObject& person = createGameObject(std::move(name), parent);
    // Body, head, arms and legs are siblings under the root, so turning the body alone does not
    // carry the others with it; a pose has to move each of them.
    addFittedCollider(addPart(person, "body", bodyMesh(outfit), {0, kHips, 0}));
    addFittedCollider(addPart(person, "head", headMesh(outfit), {0, kNeckY, 0}));
    // Both arms draw one shared mesh, as do the two thighs and the two shins below, so a change to
    // the mesh shows on both sides.
    const MeshPtr arm = armMesh(outfit).share();
    addPart(person, "arm_left", arm, {-kShoulderX, kShoulderY, 0});
    GameObject& rightArm = addPart(person, "arm_right", arm, {kShoulderX, kShoulderY, 0});
    // The grip is the gun mesh's origin, so this offset sets it at the end of the arm. As a child
    // of the arm, the rifle follows its swing.
    GameObject& rifle = addPart(rightArm, "rifle", gunMesh(gun), {-0.04f, -kHand, 0});
    rifle.transform().setLocalEulerAngles({HumanPose::kRifleHeldPitch, 0, 0});
    // Uses the barrel's own height of 0.025 and its end, so the point stays on the bore's axis
    // when the gun's numbers change.
    addGroup(rifle, "muzzle", {0, 0.025f, gun.barrelEnd});

    const MeshPtr thigh = thighMesh(outfit).share();
    const MeshPtr shin = shinMesh(outfit).share();
    for (float side : {-1.0f, 1.0f}) {
        GameObject& leg =
            addPart(person, side < 0.0f ? "leg_left" : "leg_right", thigh, {side * 0.1f, kHips, 0});
        addPart(leg, "shin", shin, {0, -kKnee, 0});
    }
    person.addComponent<HumanPose>();
    person.addComponent<ContactShadow>(0.45f);
    return person;
}

}  // namespace

GameObject& buildPoacher(std::string name, int look, Transform* parent) {
    using namespace palette;
    struct Clothes {
        glm::vec4 jacket, trousers, skin, hair;
    };
    const std::array<Clothes, 3> clothes = {{
        {khaki, rgb(0x4B4A3C), rgb(0xE0B48C), rgb(0x4A3526)},
        {rgb(0x6E5236), rgb(0x3E3A33), rgb(0xC68E62), rgb(0x2A211B)},
        {rgb(0x5E6B3E), rgb(0x5A4E3A), rgb(0x8D5A3B), rgb(0x1E1A17)},
    }};
    // The sign is dropped before the remainder, so looks repeat every three: 4 and -4 both give 1,
    // the second set.
    const Clothes& c = clothes[static_cast<std::size_t>(std::abs(look) % 3)];
    const Outfit outfit{c.jacket,    c.trousers, c.skin,      c.skin, c.hair,
                        blazeOrange, Hat::Cap,   blazeOrange, true,   false};
    const Gun gun{0.4f, 0.75f, 0.013f, 0.02f, 0.28f, stockWood, false};
    return buildPerson(std::move(name), parent, outfit, gun);
}

GameObject& buildSniper(std::string name, Transform* parent) {
    using namespace palette;
    // The hands get their own dark colour instead of the skin's, and the zero vest colour leaves
    // out the vest and the cartridge belt.
    const Outfit outfit{oliveDrab,       rgb(0x3F4A2E), rgb(0xD9A77E), rgb(0x2B2B2B), rgb(0x3A2C20),
                        glm::vec4(0.0f), Hat::Boonie,   rgb(0xA8946A), false,         true};
    const Gun gun{0.42f, 1.1f, 0.017f, 0.03f, 0.4f, rgb(0x4F5B3A), true};
    return buildPerson(std::move(name), parent, outfit, gun);
}

}  // namespace rg
