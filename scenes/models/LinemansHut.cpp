/*
 * Puts together a small open-fronted shelter from boxes, with a television on a crate inside.
 * buildLinemansHut makes the root and adds the parts one by one, with the walls, roof, bench and
 * television left to helpers. Nearly everything is placed from the same width, depth and wall
 * height, measured from the middle of the floor, so resizing the hut shifts the parts along with
 * it.
 */
#include "scenes/models/LinemansHut.h"

#include "engine/core/Lifetime.h"
#include "engine/core/Resources.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/ModelKit.h"
#include "game/world/Palette.h"

namespace rg {

namespace {

constexpr float kWidth = 2.8f;
constexpr float kDepth = 2.0f;
constexpr float kWallHeight = 2.3f;
constexpr float kPlank = 0.08f;
const glm::vec4 kWeathered = rgb(0x7A5A3A);
const glm::vec4 kTin = rgb(0x7D858C);
const glm::vec4 kTvCase = rgb(0x3B3430);
const glm::vec4 kScreenGlass = rgb(0x1A2230);

MeshBuilder shelterWalls() {
    MeshBuilder b;
    const float halfW = kWidth * 0.5f;
    b.box({kWidth, kWallHeight, kPlank}, kWeathered, Place{{0.0f, kWallHeight * 0.5f, -kDepth * 0.5f}});
    for (float side : {-1.0f, 1.0f})
        b.box({kPlank, kWallHeight, kDepth}, kWeathered, Place{{side * halfW, kWallHeight * 0.5f, 0.0f}});
    // Battens across the planks, darker, so the walls read as boards.
    for (float y : {0.5f, 1.7f}) {
        // Battens are 0.04 thicker than the planks and share their centre, so they stand out 0.02
        // on both faces and show from inside as well.
        b.box({kWidth + 0.02f, 0.1f, kPlank + 0.04f}, palette::wagonWoodDark, Place{{0.0f, y, -kDepth * 0.5f}});
        for (float side : {-1.0f, 1.0f})
            b.box({kPlank + 0.04f, 0.1f, kDepth}, palette::wagonWoodDark, Place{{side * halfW, y, 0.0f}});
    }
    return b;
}

// The tilt of -8 degrees about X lifts the +Z edge. At the back wall, 1.1 behind the slab's
// centre, the roof has dropped about 0.15 from 2.45, which brings it down to the wall's top at
// 2.3.
MeshBuilder roof() {
    MeshBuilder b;
    // A single slope, higher at the open front, overhanging every side.
    b.box({kWidth + 0.5f, 0.08f, kDepth + 0.6f}, kTin, Place{{0.0f, kWallHeight + 0.15f, 0.1f}, {-8.0f, 0.0f, 0.0f}});
    return b;
}

// Along the left wall, facing the set.
MeshBuilder bench() {
    MeshBuilder b;
    const float x = -kWidth * 0.5f + 0.35f;
    b.box({0.45f, 0.07f, kDepth - 0.5f}, palette::wagonWood, Place{{x, 0.5f, 0.0f}});
    // The legs span 0.06 to 0.5: they start inside the floor slab, whose top is at 0.12, and end
    // inside the seat, so no gap shows.
    for (float z : {-0.6f, 0.6f}) b.box({0.4f, 0.44f, 0.07f}, palette::wagonWoodDark, Place{{x, 0.28f, z}});
    return b;
}

void buildTv(GameObject& hut) {
    // The height of 0.92 is the crate's top (0.52 + 0.4), and x and z repeat the crate's. The set
    // hangs on the hut and not on the crate, so moving the crate means changing these too.
    GameObject& tv = addGroup(hut, "TV", {0.5f, 0.92f, -kDepth * 0.5f + 0.45f});
    MeshBuilder cabinet;
    cabinet.box({0.62f, 0.48f, 0.42f}, kTvCase, Place{{0.0f, 0.24f, 0.0f}});
    cabinet.box({0.1f, 0.06f, 0.3f}, palette::black, Place{{0.0f, -0.02f, 0.0f}});
    addPart(tv, "cabinet", cabinet);
    // Must come before the load below, which asks for the material by this name.
    defineMaterial(kTvScreenMaterial, Material{"", glm::vec4(1.0f), glm::vec3(0.0f), false});
    MeshBuilder screen;
    // The cabinet's front is at 0.21 and the glass reaches 0.225, so it stands slightly proud and
    // is not hidden in the case.
    screen.box({0.48f, 0.34f, 0.02f}, kScreenGlass, Place{{0.0f, 0.26f, 0.215f}});
    addPart(tv, "screen", screen, {}, Resources::load<Material>(kTvScreenMaterial));
    MeshBuilder antenna;
    beam(antenna, {0.05f, 0.48f, 0.0f}, {0.3f, 0.85f, -0.05f}, glm::vec2(0.015f), palette::steel);
    beam(antenna, {-0.05f, 0.48f, 0.0f}, {-0.25f, 0.88f, 0.05f}, glm::vec2(0.015f), palette::steel);
    addPart(tv, "antenna", antenna);
}

}  // namespace

GameObject& buildLinemansHut(Transform* parent) {
    GameObject& hut = createGameObject("Lineman's Hut", parent);
    MeshBuilder floor;
    floor.box({kWidth + 0.2f, 0.12f, kDepth + 0.2f}, palette::sleeperWood, Place{{0.0f, 0.06f, 0.0f}});
    addPart(hut, "floor", floor);
    addPart(hut, "walls", shelterWalls());
    addPart(hut, "roof", roof());
    addPart(hut, "bench", bench());
    MeshBuilder crate;
    crate.box({0.8f, 0.8f, 0.7f}, palette::wagonWood, Place{{0.5f, 0.52f, -kDepth * 0.5f + 0.45f}});
    addPart(hut, "crate", crate);
    buildTv(hut);
    return hut;
}

}  // namespace rg
