#include "scenes/models/ScenerySlice.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelKit.h"
#include "game/world/Palette.h"
#include "scenes/models/SceneryModels.h"
#include "scenes/models/SceneryProps.h"
#include "scenes/models/SliceGround.h"
#include "scenes/models/SliceLandmarks.h"
#include "scenes/models/TrackModel.h"

namespace rg {

namespace {

constexpr float kMid = kSliceLength * 0.5f;
constexpr float kClearOfLine = SliceGround::kBedHalfWidth;  // props keep off the railway bed
constexpr float kBridgeLength = 28.0f;                      // over the river, centred on the slice

// What one slice's build is working on.
struct Slice {
    GameObject& root;
    GameObject& props;
    const SliceGround& ground;
    // Drawn once per statement: the compiler orders a call's arguments as it likes, and a seed
    // must lay out the same slice on every machine.
    SceneryRandom& random;
    // Draws of its own for thinning the props out towards the ends, so the layout's other draws
    // stay as they are.
    SceneryRandom& thinning;
};

// Copies of one prop strewn either side of the line, |x| between nearX and farX, over the
// slice's length, each sunk a little into the ground so none floats on a slope.
struct Strew {
    const char* name;
    MeshPtr mesh;
    int count;
    float nearX, farX;
    float minScale = 0.85f, maxScale = 1.15f;
    // Where this prop must not go (the river, a pool); tried again elsewhere, a few times.
    std::function<bool(float x, float z)> keepOut = nullptr;
    MeshDetail detail = {};  // small plants go coarse, then out of sight, with distance
};

// Puts a prop in the shared Props group and returns it for further changes. The position is in the
// slice's own space, and the turn is in degrees about Y.
GameObject& placeProp(const Slice& s, const char* name, const MeshPtr& mesh, glm::vec3 at, float turn,
                      glm::vec3 scale, MaterialPtr material = nullptr) {
    GameObject& prop = addPart(s.props, name, mesh, at, std::move(material));
    prop.transform().setLocalEulerAngles({0, turn, 0});
    prop.transform().setLocalScale(scale);
    return prop;
}

void strew(const Slice& s, const Strew& p) {
    for (int n = 0; n < p.count; ++n) {
        for (int attempt = 0; attempt < 8; ++attempt) {
            const float side = s.random.next() < 0.5f ? -1.0f : 1.0f;
            const float x = side * s.random.range(std::max(p.nearX, kClearOfLine), p.farX);
            const float z = s.random.range(1.0f, kSliceLength - 1.0f);
            const float scale = s.random.range(p.minScale, p.maxScale);
            const float turn = s.random.range(0.0f, 360.0f);
            if (p.keepOut && p.keepOut(x, z)) continue;
            // Fewer and fewer towards the ends, as the next slice's take over.
            if (s.thinning.next() >= SliceGround::ownLook(z)) break;
            MeshRenderer& renderer =
                *placeProp(s, p.name, p.mesh, {x, s.ground.heightAt(x, z) - 0.08f * scale, z}, turn,
                           glm::vec3(scale))
                     .getComponent<MeshRenderer>();
            renderer.setDetail(p.detail);
            // Small plants, which go out of sight with distance, only receive shadows.
            renderer.setCastsShadows(p.detail.drawDistance == MeshDetail::kEndless);
            break;
        }
    }
}

// Makes a new material on each call; the white base colour leaves the mesh's own colours unchanged
// where the two are multiplied.
MaterialPtr glowing(glm::vec3 emissive) {
    return std::make_shared<const Material>(Material{"", glm::vec4(1.0f), emissive, false});
}

// --- The six looks

void forest(const Slice& s) {
    using namespace palette;
    // Thick near the line, where the player sees it, thinning out towards the fog.
    strew(s, {"pine", pineMesh(7.0f), 45, 7.0f, 45.0f});
    strew(s, {"pine", pineMesh(9.0f), 40, 9.0f, 60.0f});
    strew(s, {"pine", pineMesh(11.0f), 35, 12.0f, 95.0f});
    strew(s, {"rock", rockMesh(1.4f, rock, rgb(0x9A9283)), 14, 5.5f, 80.0f});
    strew(s, {"rock", rockMesh(2.6f, rock, rgb(0x9A9283)), 8, 7.0f, 90.0f});
    strew(s, {"fern", fernMesh(), 70, 5.0f, 60.0f, 0.8f, 1.4f, nullptr, fernDetail()});
}

void meadow(const Slice& s) {
    using namespace palette;
    // Fewer, bigger tufts and flowers read better from a moving train than a fine lawn.
    strew(s, {"grass", grassTuftMesh(), 140, 4.5f, 60.0f, 1.6f, 2.6f, nullptr, grassTuftDetail()});
    for (const glm::vec4 petal : {rgb(0xF4F1E8), gold, rgb(0xE58FB0)}) {
        strew(s, {"flowers", flowerPatchMesh(petal), 18, 5.0f, 50.0f, 1.6f, 2.4f, nullptr, flowerPatchDetail(petal)});
    }
    const MeshPtr tree = broadleafMesh();
    strew(s, {"tree", tree, 12, 14.0f, 90.0f, 0.8f, 1.3f});
    strew(s, {"bush", tree, 18, 6.0f, 60.0f, 0.3f, 0.4f});
    strew(s, {"rock", rockMesh(1.4f, rock, rgb(0x9A9283)), 6, 6.0f, 70.0f});
}

void canyon(const Slice& s) {
    using namespace palette;
    GameObject& walls = addGroup(s.root, "Walls");
    constexpr int kStretches = 10;
    constexpr float kStretch = kSliceLength / kStretches;
    // Each stretch is 12 long and its wall 12.4, so neighbours overlap by 0.4 and no slit opens
    // between them.
    const std::array<MeshPtr, 3> looks = {canyonWallMesh(0, kStretch + 0.4f),
                                          canyonWallMesh(1, kStretch + 0.4f),
                                          canyonWallMesh(2, kStretch + 0.4f)};
    for (float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < kStretches; ++i) {
            // The right side starts one look later, so facing walls differ: at i = 2 the left
            // takes look 2 and the right look 0.
            const auto look = static_cast<std::size_t>(i + (side > 0.0f ? 1 : 0)) % looks.size();
            // The foot lands between 9.5 and 12.5 from the line. The props strewn below stop at
            // 8.5, which keeps their origins in front of the rock.
            const float foot = 9.5f + s.random.range(0.0f, 3.0f);
            const float z = kStretch * (static_cast<float>(i) + 0.5f);
            GameObject& wall = addPart(walls, "wall", looks[look], {side * foot, 0.0f, z});
            // Turned to face the line from either side; the walls fall away at the slice's ends.
            wall.transform().setLocalEulerAngles({0, side > 0.0f ? 0.0f : 180.0f, 0});
            const bool end = i == 0 || i == kStretches - 1;
            wall.transform().setLocalScale({1.0f, end ? 0.55f : 1.0f, 1.0f});
        }
    }
    strew(s, {"boulder", rockMesh(2.4f, sandstone, sandstoneLight), 12, 5.0f, 8.5f});
    strew(s, {"rock", rockMesh(1.2f, sandstoneDark, sandstone), 16, 5.0f, 8.5f});
    strew(s, {"shrub", deadTreeMesh(), 8, 5.5f, 8.5f, 0.3f, 0.45f});
}

void riverBridge(const Slice& s) {
    using namespace palette;
    addPart(s.root, "River",
            riverMesh(2.0f * SliceGround::kHalfWidth, 2.0f * SliceGround::kChannelHalfWidth + 6.0f),
            {0, -1.1f, kMid});
    addPart(s.root, "Bridge", bridgeMesh(kBridgeLength, 2.4f), {0, 0, kMid - kBridgeLength * 0.5f});
    const auto offTheWater = [](float, float z) {
        return std::abs(z - kMid) < SliceGround::kChannelHalfWidth + 6.0f;
    };
    strew(s, {"pine", pineMesh(8.0f), 25, 9.0f, 95.0f, 0.85f, 1.15f, offTheWater});
    strew(s, {"pine", pineMesh(10.0f), 15, 12.0f, 95.0f, 0.85f, 1.15f, offTheWater});
    strew(s, {"rock", rockMesh(1.4f, rock, rgb(0x9A9283)), 15, 5.5f, 80.0f, 0.85f, 1.15f, offTheWater});
    strew(s, {"fern", fernMesh(), 30, 5.0f, 50.0f, 0.8f, 1.3f, offTheWater, fernDetail()});
    // Reeds stand in the shallows along both banks.
    const MeshPtr reeds = reedsMesh();
    for (int n = 0; n < 34; ++n) {
        const float bank = (n % 2 == 0 ? -1.0f : 1.0f) * s.random.range(7.5f, 10.0f);
        const float side = s.random.next() < 0.5f ? -1.0f : 1.0f;
        const float x = side * s.random.range(6.0f, 90.0f);
        const float z = kMid + bank;
        const float scale = s.random.range(0.8f, 1.2f);
        const float turn = s.random.range(0.0f, 360.0f);
        placeProp(s, "reeds", reeds, {x, s.ground.heightAt(x, z) - 0.1f, z}, turn, glm::vec3(scale));
    }
}

// Pools come first and are remembered, so that the props strewn afterwards can avoid them. Each
// pool brings three lilies on the water and up to three clumps of reeds round its rim.
void swamp(const Slice& s) {
    using namespace palette;
    GameObject& pools = addGroup(s.root, "Pools");
    const MeshPtr pool = swampPoolMesh(), lily = lilyPadMesh(), reeds = reedsMesh();
    struct Pool {
        float x, z, radius;
    };
    std::vector<Pool> placed;
    for (int n = 0; n < 30; ++n) {
        const float radius = s.random.range(2.5f, 7.0f);
        const float side = s.random.next() < 0.5f ? -1.0f : 1.0f;
        // Adding the radius keeps the whole pool, not just its centre, at least 1.5 off the bed;
        // the z range does the same with 2 at the slice's ends.
        const float x = side * s.random.range(kClearOfLine + 1.5f + radius, 80.0f);
        const float z = s.random.range(radius + 2.0f, kSliceLength - radius - 2.0f);
        const float y = s.ground.heightAt(x, z);
        GameObject& water = addPart(pools, "pool", pool, {x, y, z});
        // The radius is doubled because the scale acts on a pool one unit across. Depth is
        // squeezed to between 0.7 and 1 of the width, so pools are not all round.
        water.transform().setLocalScale({radius * 2.0f, 1.0f, radius * 2.0f * s.random.range(0.7f, 1.0f)});
        placed.push_back({x, z, radius});
        for (int k = 0; k < 3; ++k) {
            // At most 0.6 of the radius, inside even the narrowest pool at 0.7, so a lily's centre
            // stays over water.
            const float a = s.random.range(0.0f, 6.28f), r = radius * s.random.range(0.2f, 0.6f);
            const float scale = s.random.range(0.8f, 1.3f);
            const float turn = s.random.range(0.0f, 360.0f);
            placeProp(s, "lily", lily, {x + std::cos(a) * r, y, z + std::sin(a) * r}, turn, glm::vec3(scale));
        }
        for (int k = 0; k < 3; ++k) {
            const float a = s.random.range(0.0f, 6.28f);
            const float rx = x + std::cos(a) * radius * 0.95f, rz = z + std::sin(a) * radius * 0.95f;
            if (std::abs(rx) < kClearOfLine + 0.5f) continue;
            // There is one draw in this call, so the order in which arguments are evaluated cannot
            // change the layout.
            placeProp(s, "reeds", reeds, {rx, s.ground.heightAt(rx, rz) - 0.1f, rz},
                      s.random.range(0.0f, 360.0f), glm::vec3(1.0f));
        }
    }
    // Treats a pool as a full circle plus 0.5, ignoring the squeeze in z, so it refuses slightly
    // more than the water covers. It refers to the local list and must be used before this
    // function returns.
    const auto inAPool = [&placed](float x, float z) {
        for (const Pool& p : placed) {
            if (std::hypot(x - p.x, z - p.z) < p.radius + 0.5f) return true;
        }
        return false;
    };
    strew(s, {"dead tree", deadTreeMesh(), 30, 6.0f, 80.0f, 0.8f, 1.3f, inAPool});
    strew(s, {"reeds", reeds, 40, 5.0f, 50.0f, 0.9f, 1.4f, inAPool});
    strew(s, {"rock", rockMesh(1.3f, swampShade, palette::lily), 8, 5.5f, 70.0f, 0.85f, 1.15f, inAPool});
}

void volcanoFoothills(const Slice& s) {
    using namespace palette;
    // Passed to all three meshes so that lava and smoke fit the cone; change it here, not in one
    // call.
    constexpr float kHeight = 62.0f;
    GameObject& volcano = addPart(s.root, "Volcano", volcanoMesh(kHeight), {-135.0f, -1.0f, 70.0f});
    // Lava and smoke are children of the volcano at its origin, so they follow if it is moved.
    addPart(volcano, "Lava", lavaMesh(kHeight), {}, glowing({0.6f, 0.2f, 0.02f}));
    addPart(volcano, "Smoke", smokePlumeMesh(kHeight));
    strew(s, {"boulder", rockMesh(1.6f, basalt, basaltChip), 22, 5.0f, 90.0f, 0.7f, 1.4f});
    strew(s, {"boulder", rockMesh(3.2f, basalt, basaltChip), 10, 9.0f, 90.0f, 0.8f, 1.3f});
    strew(s, {"dead tree", deadTreeMesh(), 10, 8.0f, 80.0f, 0.7f, 1.1f});
}

struct Look {
    SliceKind kind;
    const char* name;
    GroundStyle ground;
    void (*dress)(const Slice&);
};

const Look& lookOf(SliceKind kind) {
    using namespace palette;
    static const std::array<Look, 6> looks = {{
        {SliceKind::Forest, "Forest", {2.2f, 0.4f, 0.0f, grassDark, forestFloor, mud, std::nullopt}, forest},
        {SliceKind::Meadow, "Meadow", {1.0f, 0.25f, 0.0f, grass, meadowLight, mud, std::nullopt}, meadow},
        {SliceKind::Canyon, "Canyon", {0.4f, 0.2f, 0.0f, sand, sandShade, sandShade, std::nullopt}, canyon},
        {SliceKind::RiverBridge, "River Bridge", {1.5f, 0.35f, 2.6f, grass, grassDark, mud, std::nullopt}, riverBridge},
        {SliceKind::Swamp, "Swamp", {0.45f, 0.2f, 0.0f, swampGround, swampShade, mud, std::nullopt}, swamp},
        {SliceKind::VolcanoFoothills,
         "Volcano Foothills",
         {2.6f, 0.6f, 0.0f, ash, ashShade, ashShade, std::nullopt},
         volcanoFoothills},
    }};
    return looks[static_cast<std::size_t>(kind)];
}

// The colours every slice's ground fades to at its ends: the mean of every kind's tone, and of
// every kind's shade.
std::pair<glm::vec4, glm::vec4> seamColours() {
    std::pair<glm::vec4, glm::vec4> seam{glm::vec4(0.0f), glm::vec4(0.0f)};
    for (SliceKind kind : kSliceKinds) {
        seam.first += lookOf(kind).ground.tone / static_cast<float>(kSliceKinds.size());
        seam.second += lookOf(kind).ground.shade / static_cast<float>(kSliceKinds.size());
    }
    return seam;
}

}  // namespace

std::string_view sliceName(SliceKind kind) {
    return lookOf(kind).name;
}

GameObject& buildScenerySlice(SliceKind kind, std::uint32_t seed, Transform* parent) {
    const Look& look = lookOf(kind);
    GameObject& root = createGameObject(std::string(look.name) + " Slice", parent);
    GroundStyle style = look.ground;
    style.seam = seamColours();
    const SliceGround ground(style, seed);
    // The ground and the track only receive shadows.
    addPart(root, "Ground", ground.mesh()).getComponent<MeshRenderer>()->setCastsShadows(false);
    // Over the river the bridge carries the rails, so the ballast stops at its ends.
    const bool bridged = kind == SliceKind::RiverBridge;
    addPart(root, "Track",
            bridged ? trackMesh(kSliceLength, kMid - kBridgeLength * 0.5f, kMid + kBridgeLength * 0.5f)
                    : trackMesh(kSliceLength)).getComponent<MeshRenderer>()->setCastsShadows(false);

    SceneryRandom random(seed * 2654435761u + 17u);
    SceneryRandom thinning(seed * 40503u + 101u);
    look.dress(Slice{root, addGroup(root, "Props"), ground, random, thinning});

    struct Marker {
        const char* name;
        float z;
    };
    for (const Marker m : {Marker{"Enter", 0.0f}, Marker{"Mid", kMid}, Marker{"Exit", kSliceLength}}) {
        addGroup(root, m.name, {0, 0, m.z}).setTag(m.name);
    }
    return root;
}

}  // namespace rg
