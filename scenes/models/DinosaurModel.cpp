#include "scenes/models/DinosaurModel.h"

#include "engine/core/Lifetime.h"
#include "scenes/models/DinoGait.h"
#include "scenes/models/ModelKit.h"
#include "scenes/models/Palette.h"

namespace rg {

namespace {

constexpr float kHipHeight = 1.25f;

MeshBuilder raptorLeg(float side) {
    using namespace palette;
    MeshBuilder b;
    // Thigh forward and down, shin back and down, a long foot with claws: the bird-like stance.
    b.capsule(0.22f, 0.95f, 8, raptorGreen, Place{{side * 0.05f, -0.35f, 0.12f}, {-28, 0, 0}});
    b.capsule(0.13f, 0.8f, 8, raptorGreen, Place{{side * 0.05f, -0.85f, 0.0f}, {22, 0, 0}});
    b.box({0.18f, 0.1f, 0.5f}, raptorGreen, Place{{side * 0.05f, -1.2f, 0.16f}});
    for (float toe : {-0.07f, 0.07f}) {
        b.cone(0.035f, 0.2f, 5, cream, Place{{side * 0.05f + toe, -1.21f, 0.47f}, {90, 0, 0}});
    }
    b.cone(0.04f, 0.22f, 5, cream, Place{{side * 0.05f, -1.08f, 0.3f}, {50, 0, 0}});  // the sickle claw
    return b;
}

}  // namespace

GameObject& buildRaptor(std::string name, Transform* parent) {
    using namespace palette;
    GameObject& raptor = createGameObject(std::move(name), parent);

    MeshBuilder body;
    body.capsule(0.5f, 1.8f, 12, raptorGreen,
                 Place{{0, kHipHeight + 0.15f, 0.1f}, {78, 0, 0}, {1, 1, 0.95f}});
    body.capsule(0.4f, 1.4f, 10, cream, Place{{0, kHipHeight - 0.02f, 0.2f}, {80, 0, 0}, {0.9f, 1, 0.8f}});
    for (float z : {-0.45f, -0.1f, 0.25f, 0.6f}) {
        body.box({0.62f, 0.12f, 0.14f}, raptorStripe, Place{{0, kHipHeight + 0.6f, z}, {12, 0, 0}});
    }
    // Neck rising to the head, small clawed arms below it.
    body.capsule(0.24f, 0.9f, 8, raptorGreen, Place{{0, kHipHeight + 0.55f, 0.95f}, {35, 0, 0}});
    body.capsule(0.18f, 0.75f, 8, cream, Place{{0, kHipHeight + 0.42f, 1.0f}, {35, 0, 0}});
    for (float side : {-1.0f, 1.0f}) {
        body.capsule(0.07f, 0.5f, 6, raptorGreen,
                     Place{{side * 0.3f, kHipHeight + 0.15f, 0.95f}, {60, 0, 0}});
        body.cone(0.03f, 0.12f, 4, cream, Place{{side * 0.3f, kHipHeight - 0.05f, 1.18f}, {120, 0, 0}});
    }
    addPart(raptor, "body", body);

    MeshBuilder head;
    head.box({0.42f, 0.36f, 0.62f}, raptorGreen, Place{{0, 0.05f, 0.2f}});
    head.cone(0.2f, 0.42f, 6, raptorGreen, Place{{0, 0.06f, 0.7f}, {90, 0, 0}, {1.05f, 1, 0.8f}});
    head.box({0.34f, 0.1f, 0.5f}, raptorStripe, Place{{0, 0.26f, 0.15f}});
    for (float side : {-1.0f, 1.0f}) {
        head.sphere(0.065f, 6, 4, rgb(0xF2C94C), Place{{side * 0.2f, 0.12f, 0.3f}});
        head.sphere(0.035f, 6, 4, black, Place{{side * 0.24f, 0.12f, 0.32f}});
    }
    GameObject& headPart = addPart(raptor, "head", head, {0, kHipHeight + 0.95f, 1.3f});
    MeshBuilder jaw;
    jaw.box({0.34f, 0.1f, 0.62f}, cream, Place{{0, -0.05f, 0.28f}});
    for (float z = 0.05f; z < 0.6f; z += 0.1f) {
        for (float side : {-1.0f, 1.0f}) {
            jaw.cone(0.02f, 0.07f, 4, rgb(0xFFFFF0), Place{{side * 0.14f, 0.03f, z}});
        }
    }
    addPart(headPart, "jaw", jaw, {0, -0.12f, 0.05f});

    MeshBuilder tail;
    tail.cone(0.42f, 2.1f, 10, raptorGreen, Place{{0, 0, -1.0f}, {-90, 0, 0}, {1, 1, 0.85f}});
    for (float z : {-0.4f, -0.85f, -1.3f}) {
        tail.box({0.5f + z * 0.2f, 0.1f, 0.12f}, raptorStripe, Place{{0, 0.3f + z * 0.12f, z}});
    }
    addPart(raptor, "tail", tail, {0, kHipHeight + 0.2f, -0.75f});

    addPart(raptor, "leg_left", raptorLeg(-1.0f), {-0.32f, kHipHeight, -0.05f});
    addPart(raptor, "leg_right", raptorLeg(1.0f), {0.32f, kHipHeight, -0.05f});
    raptor.addComponent<DinoGait>();
    return raptor;
}

}  // namespace rg
