/*
 * Assembles two mission props, a ground marker with an arrow above it and a target board on an
 * easel. Both builders work alike: they create a root at ground level, gather each part's shapes
 * in a MeshBuilder and hang the result on the root by name. Shapes that lie over one another are
 * stepped by small amounts, so that their faces never share a plane and flicker.
 */
#include "scenes/models/MissionProps.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/Lifetime.h"
#include "engine/render/ModelKit.h"
#include "game/world/Palette.h"
#include "game/world/ProgressRing.h"

namespace rg {

namespace {

constexpr float kPadRadius = 2.0f;
constexpr float kPointerHeight = 3.2f;
constexpr float kBoardHeight = 1.3f;
constexpr float kBoardRadius = 0.6f;

}  // namespace

GameObject& buildEndPoint(std::string name, Transform* parent) {
    using namespace palette;
    GameObject& point = createGameObject(std::move(name), parent);

    MeshBuilder pad;
    // The three discs all stand on y = 0 and grow taller inwards, with tops at 0.06, 0.08 and
    // 0.09, so each inner one shows above the last.
    pad.cylinder(kPadRadius, 0.06f, 24, slate, Place{{0, 0.03f, 0}});
    pad.cylinder(kPadRadius * 0.7f, 0.08f, 24, accentOrange, Place{{0, 0.04f, 0}});
    pad.cylinder(kPadRadius * 0.45f, 0.09f, 24, slate, Place{{0, 0.045f, 0}});
    for (int i = 0; i < 8; ++i) {
        // Sine goes to x and cosine to z to match the turn about Y, so each stud faces outwards: i
        // = 2 gives 90 degrees and a place at x = 1.7, z = 0.
        const float a = glm::radians(45.0f * static_cast<float>(i));
        pad.box({0.22f, 0.1f, 0.22f}, gold,
                Place{{std::sin(a) * kPadRadius * 0.85f, 0.05f, std::cos(a) * kPadRadius * 0.85f},
                      {0, 45.0f * i, 0}});
    }
    addPart(point, "marker", pad);

    GameObject& ring = addGroup(point, "progress", {0, 0.02f, 0});
    // Both radii, 2.45 and 2.1, lie beyond the pad's rim at 2, so the ring and the pad do not
    // overlap.
    ring.addComponent<ProgressRing>(kPadRadius + 0.45f, kPadRadius + 0.1f);

    // The arrow: a shaft above a downward cone, built about its middle.
    MeshBuilder arrow;
    arrow.box({0.32f, 0.7f, 0.32f}, gold, Place{{0, 0.35f, 0}});
    arrow.cone(0.5f, 0.7f, 8, accentOrange, Place{{0, -0.35f, 0}, {180, 0, 0}});
    // The arrow reaches 0.7 either way from its origin, so its tip hangs at 2.5 and its top is at
    // 3.9.
    addPart(point, "pointer", arrow, {0, kPointerHeight, 0});
    return point;
}

GameObject& buildTargetBoard(std::string name, Transform* parent) {
    using namespace palette;
    GameObject& target = createGameObject(std::move(name), parent);

    // Three legs on small feet, so the easel stands flat on a roof.
    MeshBuilder stand;
    const glm::vec3 feet[] = {{-0.45f, 0.0f, 0.12f}, {0.45f, 0.0f, 0.12f}, {0.0f, 0.0f, -0.55f}};
    const glm::vec3 tops[] = {{-0.2f, kBoardHeight + 0.2f, -0.08f},
                              {0.2f, kBoardHeight + 0.2f, -0.08f},
                              {0.0f, kBoardHeight, -0.1f}};
    for (int i = 0; i < 3; ++i) {
        stand.box({0.14f, 0.04f, 0.14f}, wagonWoodDark, Place{feet[i] + glm::vec3(0, 0.02f, 0)});
        // A leg starts at the top of its foot, 0.04 up, and leans in towards the board.
        beam(stand, feet[i] + glm::vec3(0, 0.04f, 0), tops[i], {0.07f, 0.07f}, wagonWood);
    }
    stand.box({0.9f, 0.06f, 0.06f}, wagonWoodDark, Place{{0, 0.45f, 0.05f}});
    addPart(target, "stand", stand);

    // Rings from the rim in: white, red, white, red, and a gold bull, each a little proud of the last.
    MeshBuilder board;
    board.cylinder(kBoardRadius + 0.04f, 0.06f, 20, wagonWoodDark, Place{{0, 0, 0}, {90, 0, 0}});
    const glm::vec4 rings[] = {policeWhite, dangerRed, policeWhite, dangerRed, gold};
    for (int i = 0; i < 5; ++i) {
        // Each ring is 0.19 of the full radius smaller than the last: 0.6, 0.486, 0.372, 0.258 and
        // 0.144 for the bull. More than five rings would soon bring this to zero or below.
        const float r = kBoardRadius * (1.0f - 0.19f * static_cast<float>(i));
        board.cylinder(r, 0.02f, 20, rings[i], Place{{0, 0, 0.035f + 0.004f * i}, {90, 0, 0}});
    }
    GameObject& face = addPart(target, "board", board, {0, kBoardHeight, 0});
    // A child of the board, so it follows when the board moves or tips; 0.06 is level with the
    // bull's front, at about 0.061.
    addGroup(face, "bullseye", {0, 0, 0.06f});
    return target;
}

}  // namespace rg
