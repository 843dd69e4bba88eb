/*
 * Builds a sniper rifle from simple shapes as a tree of named game objects. A key becomes a
 * number, the number picks a row of the style table, and that row feeds mesh functions that each
 * return one part modelled around its own origin. buildRifle() then places the parts and hangs the
 * brakes, scopes and magazines in groups with only the first of each switched on. The style rows
 * and kRifleKeys must share one order, and the materials are defined before the finish is loaded
 * by name.
 */
#include "scenes/models/RifleModel.h"

#include <algorithm>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/core/Resources.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/ModelKit.h"
#include "game/world/Palette.h"

namespace rg {

namespace {

// Picks the case in bodyMesh(). Wood also colours the grip, and Bullpup moves the trigger and the
// magazine in buildRifle(). Rifles may share a shape, as numbers 2 and 7 do with Thumbhole.
enum class Stock { Wood, Thumbhole, Bullpup, Heavy, Skeleton, Sleek };

// What sets each rifle apart; lengths along Z with the trigger at z = 0.
struct RifleStyle {
    Stock stock;
    glm::vec4 furniture;  // stock and fore-end
    glm::vec4 metal;
    glm::vec4 accent;
    float barrelLength;
    float barrelRadius;
    bool bipod;
    glm::vec3 finish;  // the standard material's tint
};

// Row n - 1 belongs to the key at the same index of kRifleKeys, so reordering one list without the
// other gives a rifle another's looks. The table is static, so the returned reference stays valid.
const RifleStyle& styleOf(int number) {
    using namespace palette;
    static const std::array<RifleStyle, 7> styles = {{
        {Stock::Wood, rgb(0x8A5A2E), rgb(0x2B2D30), brass, 0.62f, 0.026f, false, {1.0f, 0.97f, 0.92f}},
        {Stock::Thumbhole,
         rgb(0x4F5B3A),
         rgb(0x24262A),
         rgb(0x7A8460),
         0.55f,
         0.03f,
         false,
         {0.95f, 1.0f, 0.95f}},
        {Stock::Bullpup,
         rgb(0x3D4A2F),
         rgb(0x1F2023),
         rgb(0x5E6B45),
         0.5f,
         0.025f,
         false,
         {0.95f, 1.0f, 0.9f}},
        {Stock::Heavy, rgb(0xB59A6A), rgb(0x2A2B2D), rgb(0x6B6F76), 0.85f, 0.042f, true, {1.0f, 0.96f, 0.9f}},
        {Stock::Skeleton,
         rgb(0x5A5F66),
         rgb(0x1E1F22),
         rgb(0xE0473A),
         0.6f,
         0.03f,
         true,
         {0.95f, 0.97f, 1.0f}},
        {Stock::Sleek,
         rgb(0xE4E8EC),
         rgb(0x2F3E52),
         rgb(0x35C4F0),
         0.66f,
         0.03f,
         false,
         {0.92f, 0.97f, 1.0f}},
        {Stock::Thumbhole,
         rgb(0x1E1E1E),
         rgb(0x2A2A2A),
         rgb(0xE0473A),
         0.6f,
         0.032f,
         true,
         {1.0f, 0.92f, 0.9f}},
    }};
    // Numbers out of range land on the nearest row: 0 becomes 1 and reads index 0, 9 becomes 7 and
    // reads index 6.
    return styles[static_cast<std::size_t>(std::clamp(number, 1, 7) - 1)];
}

// Starts with the receiver every rifle shares, z -0.13 to 0.23, and adds the stock around it. The
// outline points given to wedge() are (z, y) pairs.
MeshBuilder bodyMesh(const RifleStyle& s) {
    MeshBuilder b;
    b.box({0.075f, 0.085f, 0.36f}, s.metal, Place{{0, 0.05f, 0.05f}});                 // receiver
    switch (s.stock) {
        case Stock::Wood: {
            const glm::vec2 stock[] = {
                {-0.1f, 0.06f}, {-0.52f, 0.02f}, {-0.52f, -0.12f}, {-0.2f, -0.05f}, {-0.1f, -0.05f}};
            wedge(b, stock, 0.065f, s.furniture);
            b.box({0.07f, 0.06f, 0.42f}, s.furniture, Place{{0, 0.0f, 0.38f}});          // fore-end
            // Covers the outline's rear edge: 0.14 high around y = -0.05 spans -0.12 to 0.02, just
            // like the two points at z = -0.52.
            b.box({0.075f, 0.14f, 0.02f}, palette::black, Place{{0, -0.05f, -0.525f}});  // butt pad
            break;
        }
        case Stock::Thumbhole: {
            // The lower edge rises to y = -0.03 between z = -0.3 and -0.2, which leaves the
            // opening between butt and grip.
            const glm::vec2 stock[] = {{-0.1f, 0.07f},  {-0.5f, 0.06f},  {-0.5f, -0.13f},  {-0.34f, -0.13f},
                                       {-0.3f, -0.03f}, {-0.2f, -0.03f}, {-0.16f, -0.12f}, {-0.08f, -0.12f}};
            wedge(b, stock, 0.06f, s.furniture);
            b.box({0.07f, 0.07f, 0.4f}, s.furniture, Place{{0, 0.01f, 0.36f}});
            b.box({0.065f, 0.03f, 0.14f}, s.accent, Place{{0, 0.09f, -0.42f}});  // cheek rest
            break;
        }
        case Stock::Bullpup: {
            // The action sits behind the grip: a long body with the butt right behind the magazine.
            b.box({0.08f, 0.14f, 0.5f}, s.furniture, Place{{0, 0.0f, -0.2f}});
            b.box({0.08f, 0.04f, 0.38f}, s.accent, Place{{0, 0.13f, 0.0f}});  // carry rail
            // Starts at z = 0.1 while the rear body ends at 0.05; the receiver bridges the gap.
            b.box({0.075f, 0.07f, 0.3f}, s.furniture, Place{{0, 0.0f, 0.25f}});
            break;
        }
        case Stock::Heavy: {
            const glm::vec2 stock[] = {
                {-0.1f, 0.07f}, {-0.58f, 0.07f}, {-0.58f, -0.14f}, {-0.42f, -0.14f}, {-0.1f, -0.04f}};
            wedge(b, stock, 0.08f, s.furniture);
            b.box({0.1f, 0.11f, 0.5f}, s.metal, Place{{0, 0.02f, 0.42f}});    // heavy upper
            b.box({0.11f, 0.03f, 0.7f}, s.accent, Place{{0, 0.11f, 0.15f}});  // rail
            break;
        }
        case Stock::Skeleton: {
            b.box({0.03f, 0.03f, 0.42f}, s.furniture, Place{{0, 0.06f, -0.3f}});
            b.box({0.03f, 0.03f, 0.38f}, s.furniture, Place{{0, -0.09f, -0.32f}, {-8, 0, 0}});
            b.box({0.06f, 0.2f, 0.03f}, s.furniture, Place{{0, -0.02f, -0.51f}});
            b.box({0.07f, 0.08f, 0.46f}, s.furniture, Place{{0, 0.02f, 0.4f}});  // chassis fore-end
            b.box({0.072f, 0.02f, 0.4f}, s.accent, Place{{0, 0.065f, 0.4f}});
            break;
        }
        case Stock::Sleek: {
            const glm::vec2 shell[] = {{-0.52f, 0.05f}, {-0.52f, -0.1f}, {-0.15f, -0.06f}, {0.62f, -0.04f},
                                       {0.66f, 0.02f},  {0.3f, 0.08f},   {-0.1f, 0.09f}};
            wedge(b, shell, 0.08f, s.furniture);
            // 0.082 wide against the shell's 0.08, so the strip stands 0.001 proud on each side
            // instead of vanishing inside it.
            b.box({0.082f, 0.015f, 0.7f}, s.accent, Place{{0, 0.0f, 0.1f}});  // light strip
            break;
        }
    }
    return b;
}

MeshBuilder barrelMesh(const RifleStyle& s) {
    MeshBuilder b;
    // Cylinders are centred on their place and stand along Y: the quarter turn about X lays the
    // barrel along Z, and moving it half its length forward puts its rear end at z = 0.
    // buildRifle() relies on that to find the muzzle.
    b.cylinder(s.barrelRadius, s.barrelLength, 10, s.metal, Place{{0, 0, s.barrelLength * 0.5f}, {90, 0, 0}});
    b.cylinder(s.barrelRadius * 1.5f, 0.08f, 10, s.metal, Place{{0, 0, 0.04f}, {90, 0, 0}});
    if (s.bipod) {
        for (float side : {-1.0f, 1.0f}) {
            // side flips both the offset and the roll, so the two legs mirror each other.
            b.cylinder(0.01f, 0.26f, 5, palette::black,
                       Place{{side * 0.05f, -0.13f, 0.12f}, {-15, 0, side * 20}});
        }
    }
    return b;
}

MeshBuilder triggerMesh(const RifleStyle& s) {
    MeshBuilder b;
    const glm::vec2 grip[] = {{-0.02f, 0.0f}, {-0.1f, -0.16f}, {-0.05f, -0.17f}, {0.03f, 0.0f}};
    wedge(b, grip, 0.05f, s.stock == Stock::Wood ? s.furniture : palette::black);
    b.box({0.012f, 0.05f, 0.012f}, s.accent, Place{{0, -0.035f, 0.04f}, {20, 0, 0}});  // the trigger blade
    b.box({0.02f, 0.012f, 0.1f}, s.metal, Place{{0, -0.07f, 0.05f}});                  // guard
    return b;
}

// The bolt's handle, sticking out to the right from the bolt's axis.
MeshBuilder boltMesh(const RifleStyle& s) {
    MeshBuilder b;
    // The part's origin is the bolt's axis and the handle sits off it, from x = 0.02 to 0.08, so
    // turning the part about Z swings the handle around the axis.
    b.cylinder(0.012f, 0.06f, 6, s.metal, Place{{0.05f, 0.0f, 0.0f}, {0, 0, 90}});
    b.sphere(0.02f, 6, 4, s.metal, Place{{0.085f, 0.0f, 0.0f}});
    return b;
}

MeshBuilder bulletCaseMesh() {
    MeshBuilder b;
    b.cylinder(0.011f, 0.06f, 8, palette::brass, Place{{0, 0, 0}, {90, 0, 0}});
    // Centred at 0.042 and 0.025 long, the bullet starts at z = 0.0295, just inside the case that
    // ends at 0.03, so no gap shows.
    b.cone(0.011f, 0.025f, 8, rgb(0xB87333), Place{{0, 0, 0.042f}, {90, 0, 0}}, 0.005f);
    return b;
}

float muzzleBrakeLength(int level) {
    return 0.05f + 0.025f * static_cast<float>(level);
}

// Level i brake: longer and wider with more ports.
MeshBuilder muzzleBrakeMesh(const RifleStyle& s, int level) {
    MeshBuilder b;
    const float r = s.barrelRadius * (1.3f + 0.12f * level);
    const float length = muzzleBrakeLength(level);
    b.cylinder(r, length, 8, level == 0 ? s.metal : palette::black, Place{{0, 0, length * 0.5f}, {90, 0, 0}});
    // Integer division adds a port every second level: one at levels 0 and 1, two at 2 and 3,
    // three at 4 and 5.
    for (int port = 0; port <= level / 2; ++port) {
        // Ports spread from 0.3 to 0.7 of the length, at level 5 to 0.0525, 0.0875 and 0.1225.
        // max() prevents a division by zero at levels 0 and 1.
        const float z = length * (0.3f + 0.4f * port / std::max(1, level / 2));
        b.box({r * 2.6f, r * 0.6f, 0.012f}, s.accent, Place{{0, 0, z}});
    }
    return b;
}

// Level i scope: longer tube, bigger objective and ocular bells.
MeshBuilder scopeMesh(const RifleStyle& s, int level) {
    MeshBuilder b;
    const float tube = 0.018f + 0.003f * level;
    const float length = 0.24f + 0.04f * level;
    // The axis climbs with the level so the growing front bell clears the receiver's top at
    // 0.0925: at level 5 the bell's radius is 0.0726 and its lowest point 0.17 - 0.0726 = 0.0974.
    const float y = 0.15f + 0.004f * level;
    b.cylinder(tube, length, 10, palette::black, Place{{0, y, 0.05f}, {90, 0, 0}});
    b.cone(tube * 1.3f, 0.07f, 10, palette::black, Place{{0, y, 0.05f + length * 0.5f + 0.02f}, {90, 0, 0}},
           tube * (1.7f + 0.1f * level));
    b.cone(tube * (1.5f + 0.05f * level), 0.05f, 10, palette::black,
           Place{{0, y, 0.05f - length * 0.5f - 0.02f}, {90, 0, 0}}, tube * 1.2f);
    // Slightly narrower than the bell's mouth and reaching 0.001 past it, so it shows as a
    // coloured disc inside the rim.
    b.cylinder(tube * 1.6f + 0.002f * level, 0.012f, 10, s.accent,
               Place{{0, y, 0.05f + length * 0.5f + 0.05f}, {90, 0, 0}});
    b.cylinder(0.012f, 0.03f, 6, palette::black, Place{{0, y + tube + 0.012f, 0.05f}});  // turret
    // Each mount spans from y = 0.09, just inside the receiver's top, up to the tube's axis,
    // whatever the level. Both z positions lie under even the shortest tube.
    for (float z : {-0.06f, 0.14f})
        b.box({0.03f, y - 0.09f, 0.025f}, s.metal, Place{{0, (y + 0.09f) * 0.5f, z}});
    return b;
}

// Level i magazine: longer, so it reaches further below the rifle.
MeshBuilder magazineMesh(const RifleStyle& s, int level) {
    MeshBuilder b;
    const float depth = 0.08f + 0.025f * level;
    const glm::vec2 profile[] = {{-0.035f, 0.0f}, {0.035f, 0.0f}, {0.045f, -depth}, {-0.025f, -depth}};
    wedge(b, profile, 0.05f, level == 0 ? s.metal : palette::black);
    // Centred under the slanted bottom edge, which runs from z = -0.025 to 0.045, and overhanging
    // it by 0.0025 at either end.
    b.box({0.056f, 0.012f, 0.075f}, s.accent, Place{{0, -depth, 0.01f}});
    return b;
}

}  // namespace

int rifleNumber(std::string_view key) {
    const auto it = std::find(kRifleKeys.begin(), kRifleKeys.end(), key);
    // The index plus one leaves 0 free to mean "not found": "M24" gives 1, "Blaze A80" gives 7.
    return it == kRifleKeys.end() ? 0 : static_cast<int>(it - kRifleKeys.begin()) + 1;
}

void defineRifleMaterials() {
    for (int n = 1; n <= static_cast<int>(kRifleKeys.size()); ++n) {
        // Rifle 1 gets "sniper8" and rifle 7 "sniper14"; buildRifle() must add the same 7 when it
        // loads the finish.
        defineMaterial("Materials/sniper" + std::to_string(n + 7),
                       Material{"", glm::vec4(styleOf(n).finish, 1.0f), glm::vec3(0.0f), false});
    }
    defineMaterial("Materials/upgrade",
                   Material{"", glm::vec4(1.0f, 0.85f, 0.55f, 1.0f), glm::vec3(0.55f, 0.3f, 0.0f), false});
}

GameObject* buildRifle(std::string_view key, Transform* parent) {
    const int number = rifleNumber(key);
    // Leaves before anything is created, so an unknown key adds no empty object to the parent.
    if (number == 0) return nullptr;
    defineRifleMaterials();
    const RifleStyle& style = styleOf(number);
    const MaterialPtr finish = Resources::load<Material>("Materials/sniper" + std::to_string(number + 7));

    GameObject& root = createGameObject(std::string(key), parent);
    GameObject& turning = addGroup(root, "player_weapon");
    // Named by the plain number, 1 to 7, unlike the finish material's name with its added 7.
    GameObject& rifle = addGroup(turning, "sniper" + std::to_string(number));
    addPart(rifle, "body", bodyMesh(style), {}, finish);
    addPart(rifle, "barrel", barrelMesh(style), {0, 0.05f, 0.2f}, finish);
    addPart(rifle, "trigger", triggerMesh(style), {0, -0.02f, style.stock == Stock::Bullpup ? 0.12f : 0.0f},
            finish);
    addPart(rifle, "bolt", boltMesh(style), {0.0f, 0.07f, -0.02f}, finish);
    addPart(rifle, "bullet_case", bulletCaseMesh(), {0.045f, 0.065f, 0.08f}, finish);

    // A bullpup feeds behind the grip, the others in front of it. Its magazine well sits in the
    // deep butt, so the magazine hangs from lower down to show below it.
    const bool bullpup = style.stock == Stock::Bullpup;
    // The bullpup's body reaches down to y = -0.07. Hung from 0.01, the level 0 magazine, 0.08
    // deep, would end level with it; from -0.05 it ends at -0.13 and shows.
    const glm::vec3 magazinePlace{0.0f, bullpup ? -0.05f : 0.01f, bullpup ? -0.16f : 0.1f};
    // The barrel starts at z = 0.2, so this is its front end: 0.82 for the M24. The y must match
    // the barrel's too.
    GameObject& brakes = addGroup(rifle, "muzzle_brakes", {0, 0.05f, 0.2f + style.barrelLength});
    GameObject& scopes = addGroup(rifle, "scopes");
    GameObject& magazines = addGroup(rifle, "magazines", magazinePlace);
    for (int level = 0; level < kRiflePieces; ++level) {
        const std::string n = std::to_string(level + 1);
        GameObject& brake = addPart(brakes, "muzzle_brake" + n, muzzleBrakeMesh(style, level), {}, finish);
        // A child of its brake, so each brake carries its own firing point at its front face. On
        // the M24 that is z = 0.87 at level 0 and 0.995 at level 5.
        addGroup(brake, "muzzle", {0.0f, 0.0f, muzzleBrakeLength(level)});
        GameObject& scope = addPart(scopes, "scope" + n, scopeMesh(style, level), {}, finish);
        GameObject& magazine = addPart(magazines, "magazine" + n, magazineMesh(style, level), {}, finish);
        for (GameObject* piece : {&brake, &scope, &magazine}) piece->setActive(level == 0);
    }
    return &root;
}

}  // namespace rg
