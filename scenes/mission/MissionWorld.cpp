#include "scenes/mission/MissionWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelKit.h"
#include "game/mission/EscortVehicle.h"
#include "game/mission/MissionLayers.h"
#include "game/world/Palette.h"
#include "scenes/mission/TrainRig.h"
#include "scenes/models/SliceGround.h"
#include "scenes/models/VehicleModel.h"

namespace rg {

namespace {

// The base: a sunken floor under the slices, so it never shows through them (it lies below the
// river's water too), rising at the slices' sides to land that runs on to the horizon. It is one
// plain colour, so nothing on it betrays that it stands still while the slices stream past.
constexpr float kFloorY = -1.3f;
constexpr float kLandY = 0.6f;
constexpr float kReach = 700.0f;
// The navigation area: the dinosaurs spawn some 60 out and run in to the train.
constexpr float kNavHalfSize = 90.0f;
constexpr float kEscortZ = 3.0f;

MeshPtr baseGroundMesh() {
    const float inner = SliceGround::kHalfWidth - 0.5f;
    const float outer = SliceGround::kHalfWidth + 1.0f;
    const glm::vec4 land = palette::grassDark;
    MeshBuilder b;
    const auto strip = [&](float x0, float y0, float x1, float y1) {
        b.quad({x0, y0, -kReach}, {x0, y0, kReach}, {x1, y1, kReach}, {x1, y1, -kReach}, land);
    };
    strip(-inner, kFloorY, inner, kFloorY);
    strip(inner, kFloorY, outer, kLandY);
    strip(outer, kLandY, kReach, kLandY);
    strip(-outer, kLandY, -inner, kFloorY);
    strip(-kReach, kLandY, -outer, kLandY);
    return b.share();
}

}  // namespace

void buildStillGround() {
    GameObject& base = createGameObject("Base Ground");
    const MeshPtr mesh = baseGroundMesh();
    base.addComponent<MeshRenderer>(mesh).setCastsShadows(false);
    base.addComponent<MeshCollider>(mesh).setLayer(missionLayer::kScenery);

    // The plate the mesh is baked from: flat at the rails' foot, drawn by nothing. The train on it
    // is the one obstacle (TrainRig gives its body to the bake).
    GameObject& plate = createGameObject("Nav Ground");
    plate
        .addComponent<MeshCollider>(
            MeshBuilder().plane(glm::vec2(2.0f * kNavHalfSize), glm::vec4(1.0f)).share())
        .setLayer(missionLayer::kNavGround);
    plate.addComponent<NavMeshSource>(NavArea::Walkable);
}

void buildNavigationArea() {
    createGameObject("Navigation Area")
        .addComponent<NavMeshSurface>(glm::vec3(2.0f * kNavHalfSize, 12.0f, 2.0f * kNavHalfSize));
}

GameObject& buildEscort(GameObject& train, float speed) {
    // The loading screen looks for the driving missions' car by this name and stays up a moment
    // longer, so the player first sees the vehicle already running beside the train.
    GameObject& escort = createGameObject("CarPathManager");
    EscortVehicle& vehicle = escort.addComponent<EscortVehicle>();
    vehicle.buildModel = [](std::string_view key, Transform* parent) { return buildVehicle(key, parent); };
    vehicle.train = train.transform();
    // On the left of the line, level with the front wagon, clear of the dinosaurs' targets (the
    // train's own frame has its origin at the locomotive's buffers).
    vehicle.offset = {-6.8f, 0.0f, kEscortZ - trainLayout::kFrontZ};
    vehicle.groundSpeed = speed;
    return escort;
}

GameObject& buildWorkSite() {
    using namespace palette;
    GameObject& site = createGameObject("Work Site");
    site.transform().setPosition({5.5f, 0.0f, 16.0f});
    MeshBuilder sleepers;
    for (int layer = 0; layer < 4; ++layer) {
        for (int i = 0; i < 3; ++i) {
            const bool across = layer % 2 == 0;
            const float offset = (static_cast<float>(i) - 1.0f) * 0.5f;
            sleepers.box(across ? glm::vec3(2.4f, 0.22f, 0.3f) : glm::vec3(0.3f, 0.22f, 2.4f), sleeperWood,
                         Place{{across ? 0.0f : offset, 0.11f + 0.22f * static_cast<float>(layer),
                                across ? offset : 0.0f}});
        }
    }
    addPart(site, "Sleepers", sleepers);
    MeshBuilder tools;
    tools.box({0.9f, 0.5f, 0.5f}, dangerRed, Place{{1.8f, 0.25f, 1.2f}});
    tools.box({0.95f, 0.08f, 0.55f}, black, Place{{1.8f, 0.52f, 1.2f}});
    for (float x : {-1.6f, -1.9f})
        tools.cylinder(0.03f, 1.3f, 6, stockWood, Place{{x, 0.65f, 1.5f}, {0, 0, 12}});
    tools.cylinder(0.04f, 2.2f, 6, steel, Place{{-2.0f, 1.1f, -1.2f}});
    tools.box({0.05f, 0.5f, 0.7f}, dangerRed, Place{{-2.0f, 1.95f, -0.85f}});
    addPart(site, "Tools", tools);
    return site;
}

}  // namespace rg
