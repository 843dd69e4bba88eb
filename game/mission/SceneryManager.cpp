#include "game/mission/SceneryManager.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/mission/CurrentInstance.h"
#include "game/mission/GameManager.h"

namespace rg {

namespace {
bool pooled(const Ref<GameObject>& slice) {
    return slice && !slice->activeSelf();
}
}  // namespace

SceneryManager* SceneryManager::instance() {
    return currentInstance<SceneryManager>();
}

void SceneryManager::awake() {
    SingleInstance<SceneryManager>::adopt(*this);
}

void SceneryManager::InitSceneryManager(int /*levelNumber*/) {
    InstantiateNewSlice();
}

void SceneryManager::InstantiateNewSlice() {
    // A draw can miss a free slice by chance; drawing again is bound to find one as long as one
    // is free, so only a pool with none left is given up on.
    if (std::none_of(allMySlices.begin(), allMySlices.end(), pooled)) {
        if (!reportedFull_) {
            log::warn("SceneryManager: all {} slices are in use; the next slice is left out",
                      allMySlices.size());
            reportedFull_ = true;
        }
        return;
    }
    GameObject* slice = nullptr;
    while (!slice) slice = draw();
    setUp(*slice);
}

GameObject* SceneryManager::draw() {
    const auto n = static_cast<std::uint32_t>(allMySlices.size());
    RandomStream& random = Random::stream(kRandomPurpose);
    for (std::uint32_t attempt = 0; attempt < n; ++attempt) {
        const Ref<GameObject>& slice = allMySlices[random.below(n)];
        if (pooled(slice)) return slice.get();
    }
    return nullptr;
}

void SceneryManager::setUp(GameObject& slice) {
    GameManager* game = GameManager::instance();
    Transform* start = game ? game->SceneryStartPoint() : nullptr;
    if (!start) {
        log::warn("SceneryManager: no scenery start point to place {} at", slice.path());
        return;
    }
    const glm::vec3 at = start->position();
    Transform& t = slice.transform();
    t.setPosition(glm::vec3(at.x, t.position().y, at.z));
    slice.setActive(true);
}

void SceneryManager::SliceIsExiting(SliceType sliceType, GameObject* go) {
    if (sliceType == SliceType::Enter) return;
    if (!go) {
        log::error("SceneryManager.SliceIsExiting: argument \"go\" is missing");
        return;
    }
    if (sliceType == SliceType::Mid) {
        InstantiateNewSlice();
    } else {
        go->setActive(false);
    }
}

void SceneryManager::fixedUpdate() {
    const float step = Time::of(gameObject().engine()).deltaTime() * speedOfSlice;
    for (const Ref<GameObject>& slice : allMySlices) {
        if (!slice || !slice->activeSelf()) continue;
        Transform& t = slice->transform();
        // The world-space backward vector applied along the slice's own axes: for a slice that
        // is not turned this is straight back along the depth axis.
        t.translate(-t.forward() * step);
    }
}

std::string SceneryManager::describe() const {
    std::string out = "active=[";
    bool first = true;
    for (const Ref<GameObject>& slice : allMySlices) {
        if (!slice || !slice->activeSelf()) continue;
        if (!first) out += ", ";
        out += slice->name();
        first = false;
    }
    return out + "]";
}

}  // namespace rg
