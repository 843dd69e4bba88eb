/*
 * Lays out the daylight valley: camera, sun, fog, ground, track, scenery and the steaming train.
 * The camera options are used twice, once to place the camera and once by clearingFor, which turns
 * them into a rectangle where buildValley plants no trees. Apart from one fixed rock, the scenery
 * is placed from a single seeded random sequence, so the order and number of draws are part of the
 * layout.
 */
#include "scenes/models/ValleyBackdrop.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Lifetime.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelKit.h"
#include "game/world/ChimneySteam.h"
#include "game/world/Palette.h"
#include "scenes/models/CameraPan.h"
#include "scenes/models/SceneryModels.h"
#include "scenes/models/TrackModel.h"
#include "scenes/models/TrainModel.h"

namespace rg {

namespace {

// Trees stay out of this patch of ground so none stands between the camera and the line.
struct Clearing {
    float minX, maxX, minZ, maxZ;
    // Strict comparisons mean a rectangle of no width holds nothing, which is how the default
    // alsoClear of four zeros clears no ground.
    bool contains(float x, float z) const { return x > minX && x < maxX && z > minZ && z < maxZ; }
};

// Takes the box around camera and target, widens it by the margin, then cuts it back to the
// camera's side of the line at x = 0. With the default options x runs from -16 to 29.5 and is cut
// to 6 to 29.5, while z runs from -15 to 29; trees across the line stay as background.
Clearing clearingFor(const BackdropOptions& o) {
    constexpr float kMargin = 15.0f;
    constexpr float kLineSide = 6.0f;  // trees never grow this near the rails anyway
    const glm::vec3 a = o.cameraPosition, b = o.cameraTarget;
    Clearing c{std::min(a.x, b.x) - kMargin, std::max(a.x, b.x) + kMargin, std::min(a.z, b.z) - kMargin,
               std::max(a.z, b.z) + kMargin};
    if (a.x >= 0.0f)
        c.minX = std::max(c.minX, kLineSide);
    else
        c.maxX = std::min(c.maxX, -kLineSide);
    return c;
}

GameObject& buildCamera(const BackdropOptions& o) {
    GameObject& cameraObject = createGameObject("Main Camera");
    cameraObject.setTag("MainCamera");
    Camera& camera = cameraObject.addComponent<Camera>();
    camera.setFieldOfView(o.fieldOfView);
    camera.setClipPlanes(0.3f, 400.0f);
    camera.setSky(palette::skyDayTop, palette::skyDayHorizon);
    cameraObject.transform().setPosition(o.cameraPosition);
    cameraObject.transform().lookAt(o.cameraTarget);
    if (o.panDegrees != 0.0f) {
        // Read after lookAt, so the drift swings about the aimed heading rather than the unturned
        // one.
        const glm::quat heading = cameraObject.transform().localRotation();
        cameraObject
            .addComponent<ClipPlayer>(cameraPanClip(heading, o.panDegrees, o.panSeconds), ClipWrap::Loop)
            .play();
    }
    return cameraObject;
}

void buildDaylight() {
    GameObject& sun = createGameObject("Sun");
    Light& light = sun.addComponent<Light>();
    light.setColor(rgb(0xFFF1D6));
    light.setIntensity(0.95f);
    sun.transform().setEulerAngles({48.0f, -40.0f, 0.0f});

    // The fog takes the horizon's colour so the far end of the world melts into the sky.
    Environment& env = createGameObject("Environment").addComponent<Environment>();
    env.setAmbientColor(rgb(0x7F8FA6));
    env.setFog(true);
    env.setFogColor(palette::skyDayHorizon);
    env.setFogDistances(45.0f, 190.0f);
}

void buildValley(const Clearing& clearing, const Clearing& alsoClear) {
    GameObject& valley = createGameObject("Valley");
    valley.addComponent<MeshRenderer>(groundMesh(420.0f, 70, 4.0f, 7u)).setCastsShadows(false);
    buildTrack("Track", 300.0f, &valley.transform()).transform().setLocalPosition({0, 0, -150.0f});

    MeshBuilder trees, rocks, hills;
    // One draw per statement: the compiler picks the order of a call's arguments (x86-64 GCC goes
    // right to left, arm64 left to right), and the valley must be the same on every machine. The
    // draws keep the order the valley was first laid out in.
    SceneryRandom random(11u);
    for (int i = 0; i < 150; ++i) {
        const float side = random.next() < 0.5f ? -1.0f : 1.0f;
        const float x = side * random.range(9.0f, 120.0f);
        const float z = random.range(-160.0f, 160.0f);
        // A tree refused here skips its turn and height draws, so changing either clearing also
        // shifts the later trees, the rocks and the hills.
        if (clearing.contains(x, z) || alsoClear.contains(x, z)) continue;
        const float turn = random.range(0.0f, 360.0f);
        const float height = random.range(5.0f, 10.0f);
        addPine(trees, {x, 0.6f, z}, height, turn);
    }
    for (int i = 0; i < 40; ++i) {
        const float side = random.next() < 0.5f ? -1.0f : 1.0f;
        const float x = side * random.range(4.0f, 60.0f);
        const float turn = random.range(0.0f, 360.0f);
        const float size = random.range(0.6f, 2.4f);
        const float z = random.range(-90.0f, 90.0f);
        addRock(rocks, {x, 0.0f, z}, size, turn);
    }
    addRock(rocks, {7.6f, 0.0f, 5.2f}, 1.8f, 20.0f);
    for (int i = 0; i < 9; ++i) {
        // The hills stand 30 degrees apart, give or take the nudge, on an arc from -70 to 170
        // degrees. The minus sign below puts most of them across the line from the default camera:
        // before its nudge, hill 3 at 20 degrees lands near x = -143, z = 58.
        const float angle = glm::radians(-70.0f + 30.0f * static_cast<float>(i) + random.range(-8.0f, 8.0f));
        const glm::vec3 at{-190.0f * std::cos(angle) * 0.8f, -4.0f, 170.0f * std::sin(angle)};
        const float height = random.range(22.0f, 40.0f);
        const float radius = random.range(45.0f, 80.0f);
        addHill(hills, at, radius, height, i % 2 == 0 ? rgb(0x5F8A4C) : rgb(0x6D9657));
    }
    addPart(valley, "Trees", trees);
    addPart(valley, "Rocks", rocks);
    addPart(valley, "Hills", hills);
}

}  // namespace

ValleyBackdrop buildValleyBackdrop(const BackdropOptions& options) {
    GameObject& camera = buildCamera(options);
    buildDaylight();
    const glm::vec4 also = options.alsoClear;
    buildValley(clearingFor(options), Clearing{also.x, also.y, also.z, also.w});
    GameObject& train = buildTrain();
    train.transform().setPosition({0.0f, 0.0f, options.trainFrontZ});
    // Without a part at this path the train still stands on the line, only without steam.
    if (GameObject* chimney = train.find("locomotive/chimney")) chimney->addComponent<ChimneySteam>();
    return {camera, train};
}

}  // namespace rg
