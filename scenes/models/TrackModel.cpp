/*
 * Builds a straight run of railway as one mesh, from the ballast up through the sleepers to the
 * rails. buildTrack hangs that mesh, with an unbroken bed, on a new object.
 */
#include "scenes/models/TrackModel.h"

#include <algorithm>

#include "engine/core/Lifetime.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelKit.h"
#include "game/world/Palette.h"
#include "scenes/models/TrainModel.h"

namespace rg {

namespace {
constexpr float kSleeperSpacing = 0.75f;
}

MeshPtr trackMesh(float length, float bedGapFrom, float bedGapTo) {
    using namespace palette;
    MeshBuilder b;
    // The ballast is a low trapezoid so its slopes catch the light.
    const glm::vec2 bed[] = {{-2.3f, 0.0f}, {2.3f, 0.0f}, {1.5f, 0.18f}, {-1.5f, 0.18f}};
    const bool gap = bedGapTo > bedGapFrom;
    // The bed before and after the gap: length 120 with a gap from 45 to 75 gives 0 to 45 and 75
    // to 120. Without a gap the second stretch is empty and skipped below.
    const float stretches[2][2] = {{0.0f, gap ? std::clamp(bedGapFrom, 0.0f, length) : length},
                                   {gap ? std::clamp(bedGapTo, 0.0f, length) : length, length}};
    for (const auto& [from, to] : stretches) {
        if (to > from) b.extrusion(bed, to - from, ballast, Place{{0, 0, (from + to) * 0.5f}});
    }
    // Starting half a spacing in keeps the rhythm across a joint when length is a multiple of
    // 0.75: at 120 the last sleeper lies at 119.625, 0.375 from the end.
    for (float z = kSleeperSpacing * 0.5f; z < length; z += kSleeperSpacing) {
        b.box({2.3f, 0.12f, 0.3f}, sleeperWood, Place{{0, 0.24f, z}});
    }
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * kTrackGauge * 0.5f;
        // The foot rests on the sleepers' tops at 0.3. Foot and web have fixed heights while the
        // head follows kRailTop, so changing that means adjusting these too.
        b.box({0.16f, 0.05f, length}, railSteel, Place{{x, 0.325f, length * 0.5f}});                // foot
        b.box({0.05f, 0.1f, length}, railSteel, Place{{x, 0.37f, length * 0.5f}});                  // web
        b.box({0.1f, 0.05f, length}, rgb(0x9A9EA6), Place{{x, kRailTop - 0.025f, length * 0.5f}});  // head
    }
    return b.share();
}

GameObject& buildTrack(std::string name, float length, Transform* parent) {
    GameObject& track = createGameObject(std::move(name), parent);
    track.addComponent<MeshRenderer>(trackMesh(length)).setCastsShadows(false);  // it only receives
    return track;
}

}  // namespace rg
