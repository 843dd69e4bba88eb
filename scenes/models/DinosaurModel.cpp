/*
 * Models the raptor, the triceratops and the rex from simple solids and puts each together as a
 * tree of parts. A build function makes the root, hangs body, head, tail and legs on it around hip
 * height, puts the jaw under the head so that it follows, and ends in finishDino, which adds the
 * components all three share. Each part's mesh is laid out around its own joint, so turning the
 * part swings it from there, and the soles reach down by the hip height, which puts the root's
 * origin on the ground. Meshes come from the engine's ModelCache, and +Z is forward throughout.
 */
#include "scenes/models/DinosaurModel.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/render/ContactShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelCache.h"
#include "engine/render/ModelKit.h"
#include "game/world/DinoFallDust.h"
#include "game/world/DinoGait.h"
#include "game/world/DinoHide.h"
#include "game/world/Palette.h"

namespace rg {

namespace {

// A cone of `length` from `base` towards `direction` in the YZ plane (a horn, a claw).
void spike(MeshBuilder& b, glm::vec3 base, glm::vec2 directionYZ, float radius, float length,
           glm::vec4 color) {
    // The direction is given as (up, forward) and needs not be of unit length, but must not be
    // zero, since it is normalised.
    const glm::vec2 d = glm::normalize(directionYZ);
    // The cone's axis is +Y, and a pitch of p turns that to (cos p, sin p) in (y, z), hence
    // atan2(z, y). So {0, 1} gives 90 degrees and points straight ahead, and {1, 0} gives 0 and
    // points up.
    const float pitch = glm::degrees(std::atan2(d.y, d.x));
    // The cone is placed by its middle, so half its length along the direction leaves its foot at
    // `base`.
    b.cone(radius, length, 6, color, Place{base + glm::vec3(0, d.x, d.y) * (length * 0.5f), {pitch, 0, 0}});
}

// `footprint`: the radius of the contact shadow the low graphics setting lays under it.
GameObject& finishDino(GameObject& root, const DinoGait::Shape& shape, float footprint) {
    // The gait starts at the shape's walking stride rate, so a newly built dinosaur is set to
    // walk, not to stand or run.
    DinoGait& gait = root.addComponent<DinoGait>();
    gait.setShape(shape);
    gait.setStrideRate(shape.walkStrideRate);
    root.addComponent<DinoHide>();
    // After the hide: the dust keeps its own colour, it is no limb to wear the skin.
    root.addComponent<DinoFallDust>();
    root.addComponent<ContactShadow>(footprint);
    return root;
}

// --- Raptor

constexpr float kRaptorHips = 1.25f;

// A raptor is drawn in full up close and with half the sides and none of its small bits (claws,
// teeth, stripes, pupils) from a way off, where a pack of them would otherwise cost more
// triangles than the rest of the scene: distances as through a 60 degree lens (MeshDetail).
enum class Detail { Full, Coarse };
constexpr float kRaptorCoarseFrom = 30.0f;

// Halves the sides for the coarse mesh: 12 become 6, 10 become 5, 6 become 3. Three is the floor
// because fewer sides enclose no volume.
int sides(int full, Detail detail) {
    return detail == Detail::Full ? full : std::max(3, full / 2);
}

// `side` is -1 for the left leg and 1 for the right; it shifts the whole leg 0.05 outwards from
// the hip joint at the origin.
MeshBuilder raptorLeg(float side, Detail detail) {
    using namespace palette;
    MeshBuilder b;
    // Thigh forward and down, shin back and down, a long foot with claws: the bird-like stance.
    b.capsule(0.22f, 0.95f, sides(8, detail), raptorGreen, Place{{side * 0.05f, -0.35f, 0.12f}, {-28, 0, 0}});
    b.capsule(0.13f, 0.8f, sides(8, detail), raptorGreen, Place{{side * 0.05f, -0.85f, 0.0f}, {22, 0, 0}});
    // The foot's underside is at -1.2 - 0.05 = -1.25, which is kRaptorHips below the joint. The
    // heights here are written out, so they must be changed along with that constant.
    b.box({0.18f, 0.1f, 0.5f}, raptorGreen, Place{{side * 0.05f, -1.2f, 0.16f}});
    if (detail == Detail::Coarse) return b;
    // Each toe claw runs from z 0.37 to 0.57 while the foot ends at 0.41, so its base is buried
    // and no gap shows.
    for (float toe : {-0.07f, 0.07f}) {
        b.cone(0.035f, 0.2f, 5, cream, Place{{side * 0.05f + toe, -1.21f, 0.47f}, {90, 0, 0}});
    }
    b.cone(0.04f, 0.22f, 5, cream, Place{{side * 0.05f, -1.08f, 0.3f}, {50, 0, 0}});  // the sickle claw
    return b;
}

MeshBuilder raptorBody(Detail detail) {
    using namespace palette;
    MeshBuilder body;
    body.capsule(0.5f, 1.8f, sides(12, detail), raptorGreen, Place{{0, 0.15f, 0.1f}, {78, 0, 0}, {1, 1, 0.95f}});
    // The belly is a slimmer capsule set lower inside the green one, so the cream shows only where
    // it comes through underneath.
    body.capsule(0.4f, 1.4f, sides(10, detail), cream, Place{{0, -0.02f, 0.2f}, {80, 0, 0}, {0.9f, 1, 0.8f}});
    if (detail == Detail::Full) {
        for (float z : {-0.45f, -0.1f, 0.25f, 0.6f}) {
            body.box({0.62f, 0.12f, 0.14f}, raptorStripe, Place{{0, 0.6f, z}, {12, 0, 0}});
        }
    }
    // Neck rising to the head, small clawed arms below it.
    body.capsule(0.24f, 0.9f, sides(8, detail), raptorGreen, Place{{0, 0.55f, 0.95f}, {35, 0, 0}});
    body.capsule(0.18f, 0.75f, sides(8, detail), cream, Place{{0, 0.42f, 1.0f}, {35, 0, 0}});
    // The arms stay in the coarse mesh, as they are part of the outline; only their claws are
    // dropped.
    for (float side : {-1.0f, 1.0f}) {
        body.capsule(0.07f, 0.5f, sides(6, detail), raptorGreen, Place{{side * 0.3f, 0.15f, 0.95f}, {60, 0, 0}});
        if (detail == Detail::Full) {
            body.cone(0.03f, 0.12f, 4, cream, Place{{side * 0.3f, -0.05f, 1.18f}, {120, 0, 0}});
        }
    }
    return body;
}

MeshBuilder raptorHead(Detail detail) {
    using namespace palette;
    MeshBuilder head;
    head.box({0.42f, 0.36f, 0.62f}, raptorGreen, Place{{0, 0.05f, 0.2f}});
    // The snout starts at z 0.7 - 0.21 = 0.49, just inside the skull box, which ends at 0.51, so
    // the two join without a gap.
    head.cone(0.2f, 0.42f, sides(6, detail), raptorGreen, Place{{0, 0.06f, 0.7f}, {90, 0, 0}, {1.05f, 1, 0.8f}});
    if (detail == Detail::Coarse) return head;
    head.box({0.34f, 0.1f, 0.5f}, raptorStripe, Place{{0, 0.26f, 0.15f}});
    for (float side : {-1.0f, 1.0f}) {
        head.sphere(0.065f, 6, 4, rgb(0xF2C94C), Place{{side * 0.2f, 0.12f, 0.3f}});
        // The pupil must break through the yellow ball to be seen: its far side is about 0.08 from
        // the eye's centre, against the eye's radius of 0.065.
        head.sphere(0.035f, 6, 4, black, Place{{side * 0.24f, 0.12f, 0.32f}});
    }
    return head;
}

MeshBuilder raptorJaw(Detail detail) {
    using namespace palette;
    MeshBuilder jaw;
    jaw.box({0.34f, 0.1f, 0.62f}, cream, Place{{0, -0.05f, 0.28f}});
    if (detail == Detail::Coarse) return jaw;
    // Six teeth a side, from z 0.05 to 0.55. The limit lies midway between the last tooth and the
    // next step, so rounding in the float sum can't add or lose one.
    for (float z = 0.05f; z < 0.6f; z += 0.1f) {
        for (float side : {-1.0f, 1.0f}) jaw.cone(0.02f, 0.07f, 4, tooth, Place{{side * 0.14f, 0.03f, z}});
    }
    return jaw;
}

MeshBuilder raptorTail(Detail detail) {
    using namespace palette;
    MeshBuilder tail;
    // The pitch of -90 points the tip backwards. The thick end lies 0.05 ahead of the joint, so it
    // stays sunk in the body as the tail sways.
    tail.cone(0.42f, 2.1f, sides(10, detail), raptorGreen, Place{{0, 0, -1.0f}, {-90, 0, 0}, {1, 1, 0.85f}});
    if (detail == Detail::Coarse) return tail;
    for (float z : {-0.4f, -0.85f, -1.3f}) {
        // Width and height shrink with z to follow the cone: at -0.4 the stripe is 0.42 wide and
        // 0.252 up, at -1.3 it is 0.24 wide and 0.144 up.
        tail.box({0.5f + z * 0.2f, 0.1f, 0.12f}, raptorStripe, Place{{0, 0.3f + z * 0.12f, z}});
    }
    return tail;
}

// One raptor part: the full mesh and the coarse one from a way off, each built once per engine.
GameObject& addRaptorPart(GameObject& parent, const std::string& name, glm::vec3 at,
                          const std::function<MeshBuilder(Detail)>& build) {
    ModelCache& models = ModelCache::of(parent.engine());
    // The part's name is also its key in the cache, so two parts with different meshes must not
    // share a name.
    GameObject& part = addPart(parent, name, models.part("raptor", name, [&] { return build(Detail::Full); }), at);
    MeshDetail detail;
    // The suffix gives the coarse mesh a key of its own; under the plain name the lookup would
    // meet the full mesh instead.
    detail.coarse = models.part("raptor", name + " coarse", [&] { return build(Detail::Coarse); });
    detail.coarseFrom = kRaptorCoarseFrom;
    // Relies on addPart having put a MeshRenderer on the part.
    part.getComponent<MeshRenderer>()->setDetail(std::move(detail));
    return part;
}

// --- Triceratops

constexpr float kTriceratopsHips = 1.5f;

MeshBuilder triceratopsHead() {
    using namespace palette;
    MeshBuilder b;
    b.sphere(1.0f, 12, 6, triceratopsTan, Place{{0, 0, 0.35f}, {}, {0.62f, 0.55f, 0.85f}});
    b.box({0.5f, 0.45f, 0.7f}, triceratopsTan, Place{{0, -0.05f, 0.95f}, {8, 0, 0}});
    b.cone(0.26f, 0.55f, 8, beak, Place{{0, -0.12f, 1.45f}, {95, 0, 0}, {1, 1, 0.8f}});
    for (float side : {-1.0f, 1.0f}) {
        b.sphere(0.08f, 6, 4, black, Place{{side * 0.46f, 0.18f, 0.72f}});
        // The direction {0.45, 0.9} is about 63 degrees from upright, so each brow horn leans well
        // forward, its tip near y 0.89, z 1.65.
        spike(b, {side * 0.28f, 0.38f, 0.62f}, {0.45f, 0.9f}, 0.11f, 1.15f, horn);  // the brow horns
    }
    spike(b, {0, 0.2f, 1.12f}, {0.8f, 0.6f}, 0.08f, 0.38f, horn);  // the nose horn

    // The frill rises behind the skull like a shield: a rust disc, a tan face and a knobbed rim.
    const glm::vec3 centre{0, 0.6f, -0.4f};
    // Square to the disc's axis: pitched by 60 degrees, the axis is (0, 0.5, 0.87), and its dot
    // product with this vector is about zero. The knobs below therefore lie in the plane of the
    // disc.
    const glm::vec3 up = glm::normalize(glm::vec3(0, 0.87f, -0.5f));  // along the disc, away from the skull
    b.cylinder(1.1f, 0.14f, 16, frillRust, Place{centre, {60, 0, 0}});
    // Moved about 0.103 along the disc's axis. Its back is then some 0.073 out, just clear of the
    // rust disc's front at 0.07, so the two faces don't coincide and flicker.
    b.cylinder(0.8f, 0.06f, 16, triceratopsTan, Place{centre + glm::vec3(0, 0.05f, 0.09f), {60, 0, 0}});
    // Eleven knobs, 21 degrees apart, from -15 to 195 degrees, with the sixth at the top (90). The
    // remaining arc at the bottom, towards the skull, is left bare.
    for (int i = 0; i <= 10; ++i) {
        const float a = glm::radians(-15.0f + 21.0f * static_cast<float>(i));
        const glm::vec3 at = centre + 1.1f * (std::cos(a) * glm::vec3(1, 0, 0) + std::sin(a) * up);
        b.sphere(0.13f, 6, 4, horn, Place{at});
    }
    return b;
}

MeshBuilder triceratopsLeg() {
    using namespace palette;
    MeshBuilder b;
    b.capsule(0.4f, 1.05f, 10, triceratopsTan, Place{{0, -0.35f, 0}});
    b.cylinder(0.28f, 0.95f, 8, triceratopsTan, Place{{0, -1.0f, 0.02f}});
    // The foot is 0.18 high and its middle 0.09 above the sole, so it ends exactly
    // kTriceratopsHips below the joint. Foot and nails follow that constant, but thigh and shin
    // have fixed heights and would have to be adjusted with it.
    b.cylinder(0.34f, 0.18f, 8, triceratopsDark, Place{{0, -kTriceratopsHips + 0.09f, 0.05f}});
    for (float x : {-0.16f, 0.0f, 0.16f})
        b.sphere(0.07f, 5, 3, horn, Place{{x, -kTriceratopsHips + 0.06f, 0.36f}});
    return b;
}

// --- Rex

constexpr float kRexHips = 2.4f;

MeshBuilder rexHead() {
    using namespace palette;
    MeshBuilder b;
    // A deep skull tapering to a long snout, in side profile (z, y), wider at the back.
    const glm::vec2 skull[] = {{-0.15f, 0.5f}, {0.9f, 0.55f},  {1.9f, 0.2f},    {2.05f, -0.05f},
                               {1.95f, -0.3f}, {0.1f, -0.35f}, {-0.25f, -0.05f}};
    wedge(b, skull, 1.0f, rexOlive);
    const glm::vec2 snout[] = {{1.0f, 0.45f}, {1.95f, 0.18f}, {2.1f, -0.05f}, {2.0f, -0.28f}, {1.0f, -0.3f}};
    wedge(b, snout, 0.8f, rexOlive, {0, 0, 0.02f});
    for (float side : {-1.0f, 1.0f}) {
        b.box({0.24f, 0.16f, 0.55f}, rexDark, Place{{side * 0.36f, 0.56f, 0.65f}, {-4, 0, 0}});  // brow ridge
        b.sphere(0.11f, 6, 4, eyeRed, Place{{side * 0.49f, 0.33f, 0.72f}});
        b.sphere(0.05f, 6, 4, black, Place{{side * 0.56f, 0.34f, 0.76f}});
        b.sphere(0.05f, 5, 3, black, Place{{side * 0.2f, 0.12f, 2.0f}});  // nostril
        // Nine teeth a side, the last at z 1.94, only just under the limit; a slightly smaller
        // limit or larger step drops it.
        for (float z = 0.5f; z < 1.95f; z += 0.18f) {
            // The direction {-1, 0.05} hangs the upper teeth down with a slight lean forward.
            spike(b, {side * 0.32f, -0.3f, z}, {-1.0f, 0.05f}, 0.045f, 0.18f, tooth);
        }
    }
    b.box({0.5f, 0.1f, 1.2f}, rexDark, Place{{0, 0.55f, 0.45f}});
    return b;
}

MeshBuilder rexJaw() {
    using namespace palette;
    MeshBuilder b;
    const glm::vec2 jaw[] = {{-0.1f, 0.02f}, {1.85f, 0.02f}, {1.8f, -0.22f}, {0.4f, -0.45f}, {0.0f, -0.3f}};
    wedge(b, jaw, 0.86f, rexOlive);
    // Narrower than the jaw but 0.02 deeper at its lowest point, -0.47 against -0.45, so the paler
    // throat shows beneath.
    const glm::vec2 throat[] = {{0.05f, -0.2f}, {1.6f, -0.2f}, {0.4f, -0.47f}};
    wedge(b, throat, 0.7f, rexBelly);
    for (float side : {-1.0f, 1.0f}) {
        // Seven teeth a side, from z 0.4 to 1.6, pointing straight up.
        for (float z = 0.4f; z < 1.75f; z += 0.2f) {
            spike(b, {side * 0.3f, 0.02f, z}, {1.0f, 0.0f}, 0.04f, 0.16f, tooth);
        }
    }
    return b;
}

MeshBuilder rexLeg() {
    using namespace palette;
    MeshBuilder b;
    // A heavy thigh forward, the shin back to a long three-clawed foot.
    b.capsule(0.62f, 2.0f, 10, rexOlive, Place{{0, -0.55f, 0.25f}, {-22, 0, 0}});
    b.capsule(0.32f, 1.3f, 8, rexOlive, Place{{0, -1.6f, -0.05f}, {22, 0, 0}});
    // Half the foot's height above the sole, so it rests exactly kRexHips below the joint.
    b.box({0.45f, 0.22f, 0.9f}, rexOlive, Place{{0, -kRexHips + 0.11f, 0.25f}});
    // The claws start at z 0.68, inside the foot's front edge at 0.70, and reach 0.92.
    for (float x : {-0.15f, 0.0f, 0.15f})
        spike(b, {x, -kRexHips + 0.08f, 0.68f}, {0.0f, 1.0f}, 0.06f, 0.24f, horn);
    return b;
}

MeshBuilder triceratopsBody() {
    using namespace palette;
    MeshBuilder body;
    // The spheres have radius 1, so each scale reads as half the width, height and length. The
    // colours show because each shape breaks out of this one: it spans y -0.70 to 1.20, while the
    // belly goes down to -0.84 and the dark back up to 1.32.
    body.sphere(1.0f, 14, 8, triceratopsTan, Place{{0, 0.25f, 0}, {}, {1.15f, 0.95f, 2.1f}});
    body.sphere(1.0f, 12, 6, triceratopsBelly, Place{{0, -0.12f, 0.15f}, {}, {0.98f, 0.72f, 1.8f}});
    body.sphere(1.0f, 12, 6, triceratopsDark, Place{{0, 0.82f, -0.15f}, {}, {0.72f, 0.5f, 1.85f}});
    body.sphere(1.0f, 12, 6, triceratopsTan, Place{{0, 0.35f, 1.85f}, {}, {0.85f, 0.8f, 0.8f}});  // neck
    return body;
}

MeshBuilder triceratopsJaw() {
    using namespace palette;
    MeshBuilder jaw;
    jaw.box({0.55f, 0.22f, 0.9f}, triceratopsTan, Place{{0, -0.05f, 0.35f}});
    jaw.cone(0.16f, 0.4f, 6, beak, Place{{0, -0.05f, 0.95f}, {90, 0, 0}});
    return jaw;
}

MeshBuilder triceratopsTail() {
    using namespace palette;
    MeshBuilder tail;
    // Ten degrees beyond straight back, so the tail droops towards its tip.
    tail.cone(0.55f, 2.4f, 10, triceratopsTan, Place{{0, -0.15f, -1.1f}, {-100, 0, 0}, {1, 1, 0.8f}});
    tail.cone(0.3f, 1.6f, 8, triceratopsDark, Place{{0, 0.12f, -0.8f}, {-97, 0, 0}, {1, 1, 0.5f}});
    return tail;
}

MeshBuilder rexBody() {
    using namespace palette;
    MeshBuilder body;
    body.capsule(0.95f, 3.4f, 14, rexOlive, Place{{0, 0.35f, 0.2f}, {80, 0, 0}});
    body.capsule(0.75f, 2.8f, 12, rexBelly, Place{{0, 0.0f, 0.45f}, {78, 0, 0}, {0.9f, 1, 1}});
    for (float z : {-0.9f, -0.3f, 0.3f, 0.9f})
        body.box({1.0f, 0.16f, 0.3f}, rexDark, Place{{0, 1.22f, z}, {10, 0, 0}});
    body.capsule(0.62f, 1.9f, 12, rexOlive, Place{{0, 0.95f, 1.55f}, {40, 0, 0}});  // neck
    body.capsule(0.45f, 1.5f, 10, rexBelly, Place{{0, 0.75f, 1.7f}, {40, 0, 0}});
    // The small arms, held forward with two claws each.
    for (float side : {-1.0f, 1.0f}) {
        body.capsule(0.12f, 0.6f, 6, rexOlive, Place{{side * 0.55f, 0.25f, 1.75f}, {60, 0, 0}});
        for (float claw : {-0.05f, 0.05f}) {
            // Forward and down, at about 122 degrees from upright.
            spike(body, {side * 0.55f + claw, 0.1f, 2.0f}, {-0.5f, 0.8f}, 0.03f, 0.14f, horn);
        }
    }
    return body;
}

MeshBuilder rexTail() {
    using namespace palette;
    MeshBuilder tail;
    tail.cone(0.82f, 4.6f, 12, rexOlive, Place{{0, -0.1f, -2.1f}, {-95, 0, 0}, {1, 1, 0.85f}});
    for (float z : {-0.5f, -1.2f, -1.9f, -2.6f}) {
        // Tapers with the tail: 0.61 wide at z -0.5, 0.232 at -2.6, where the height has come down
        // to -0.03 as the cone thins and droops.
        tail.box({0.7f + z * 0.18f, 0.14f, 0.22f}, rexDark, Place{{0, 0.62f + z * 0.25f, z}});
    }
    return tail;
}

}  // namespace

GameObject& buildRaptor(std::string name, Transform* parent) {
    GameObject& raptor = createGameObject(std::move(name), parent);
    // Raptors come in packs: the first of an engine builds the part meshes, the rest share them.
    addRaptorPart(raptor, "Object06", {0, kRaptorHips, 0}, raptorBody);
    // Kept because the jaw hangs on the head; the jaw's position on the next line is in the head's
    // frame, not the raptor's.
    GameObject& headPart = addRaptorPart(raptor, "head", {0, kRaptorHips + 0.95f, 1.3f}, raptorHead);
    addRaptorPart(headPart, "jaw", {0, -0.12f, 0.05f}, raptorJaw);
    addRaptorPart(raptor, "tail", {0, kRaptorHips + 0.2f, -0.75f}, raptorTail);
    // Left and right differ by the outward shift in raptorLeg, so each has its own name and mesh.
    // The lambda fixes the side, as addRaptorPart's builder takes only the detail.
    addRaptorPart(raptor, "leg_left", {-0.32f, kRaptorHips, -0.05f},
                  [](Detail detail) { return raptorLeg(-1.0f, detail); });
    addRaptorPart(raptor, "leg_right", {0.32f, kRaptorHips, -0.05f},
                  [](Detail detail) { return raptorLeg(1.0f, detail); });
    // fallDrop is the hip height less 0.5, the body capsule's radius: 1.25 - 0.5 = 0.75. It
    // follows kRaptorHips by itself.
    return finishDino(raptor, {.walkStrideRate = 1.2f,
                               .runStrideRate = 2.6f,
                               .swingDegrees = 28.0f,
                               .lungeDistance = 0.45f,
                               .jawOpenDegrees = 35.0f,
                               .fallDrop = kRaptorHips - 0.5f,
                               .rearDegrees = 15.0f,
                               .fallSlide = 1.4f}, 0.9f);
}

GameObject& buildTriceratops(std::string name, Transform* parent) {
    GameObject& trike = createGameObject(std::move(name), parent);
    constexpr float kHips = kTriceratopsHips;
    // As with the raptors: the first of an engine builds the part meshes, the rest share them.
    ModelCache& models = ModelCache::of(trike.engine());
    addPart(trike, "Object06", models.part("triceratops", "body", triceratopsBody), {0, kHips, 0});
    GameObject& head = addPart(trike, "head", models.part("triceratops", "head", triceratopsHead),
                               {0, kHips + 0.35f, 2.55f});
    addPart(head, "jaw", models.part("triceratops", "jaw", triceratopsJaw), {0, -0.32f, 0.45f});
    addPart(trike, "tail", models.part("triceratops", "tail", triceratopsTail), {0, kHips + 0.3f, -1.95f});

    // The same leg four times: one mesh, shared.
    const MeshPtr leg = models.part("triceratops", "leg", triceratopsLeg);
    addPart(trike, "leg_front_left", leg, {-0.72f, kHips, 1.3f});
    addPart(trike, "leg_front_right", leg, {0.72f, kHips, 1.3f});
    addPart(trike, "leg_back_left", leg, {-0.78f, kHips, -1.15f});
    addPart(trike, "leg_back_right", leg, {0.78f, kHips, -1.15f});
    // rearDegrees has the opposite sign to the raptor's and the rex's. fallDrop comes to 1.5 -
    // 1.15 = 0.35, the smallest of the three.
    return finishDino(trike, {.walkStrideRate = 0.7f,
                              .runStrideRate = 1.4f,
                              .swingDegrees = 18.0f,
                              .lungeDistance = 0.6f,
                              .jawOpenDegrees = 18.0f,
                              .fallDrop = kHips - 1.15f,
                              .rearDegrees = -8.0f,
                              .fallSlide = 0.6f}, 1.9f);
}

GameObject& buildRex(std::string name, Transform* parent) {
    GameObject& rex = createGameObject(std::move(name), parent);
    constexpr float kHips = kRexHips;
    ModelCache& models = ModelCache::of(rex.engine());
    // Plain addPart, with no coarse mesh: the rex, like the triceratops, keeps its full mesh at
    // any distance.
    addPart(rex, "Object06", models.part("rex", "body", rexBody), {0, kHips, 0});
    GameObject& head = addPart(rex, "head", models.part("rex", "head", rexHead), {0, kHips + 1.55f, 2.35f});
    addPart(head, "jaw", models.part("rex", "jaw", rexJaw), {0, -0.36f, 0.2f});
    addPart(rex, "tail", models.part("rex", "tail", rexTail), {0, kHips + 0.4f, -1.1f});

    // One mesh serves both sides, as rexLeg is symmetrical about x = 0.
    const MeshPtr leg = models.part("rex", "leg", rexLeg);
    addPart(rex, "leg_left", leg, {-0.62f, kHips, -0.1f});
    addPart(rex, "leg_right", leg, {0.62f, kHips, -0.1f});
    // fallDrop is 2.4 - 0.95 = 1.45, again the hip height less the radius of the body capsule.
    return finishDino(rex, {.walkStrideRate = 0.8f,
                            .runStrideRate = 1.5f,
                            .swingDegrees = 24.0f,
                            .lungeDistance = 0.9f,
                            .jawOpenDegrees = 40.0f,
                            .fallDrop = kHips - 0.95f,
                            .rearDegrees = 10.0f,
                            .fallSlide = 1.0f}, 2.3f);
}

}  // namespace rg
