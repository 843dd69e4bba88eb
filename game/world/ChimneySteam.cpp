#include "game/world/ChimneySteam.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace rg {

namespace {

constexpr int kFadeSteps = 8;

// Renderers share materials, so the fade walks a few shared steps instead of making a new
// material for every puff on every frame.
const MaterialPtr& fadeStep(float t) {
    static const std::array<MaterialPtr, kFadeSteps> steps = [] {
        std::array<MaterialPtr, kFadeSteps> made;
        for (int i = 0; i < kFadeSteps; ++i) {
            auto m = std::make_shared<Material>();
            m->name = fmt::format("steam{}", i);
            const float opacity = 0.65f * (1.0f - static_cast<float>(i) / kFadeSteps);
            m->color = rgb(0xF2F2EE, opacity);
            made[static_cast<std::size_t>(i)] = std::move(m);
        }
        return made;
    }();
    const int step = std::clamp(static_cast<int>(t * kFadeSteps), 0, kFadeSteps - 1);
    return steps[static_cast<std::size_t>(step)];
}

}  // namespace

void ChimneySteam::awake() {
    const MeshPtr sphere = MeshBuilder().sphere(0.5f, 8, 5, glm::vec4(1.0f)).share();
    for (int i = 0; i < kPuffs; ++i) {
        GameObject& puff = createGameObject(fmt::format("puff{}", i + 1), &transform());
        MeshRenderer& renderer = puff.addComponent<MeshRenderer>(sphere);
        puffs_.push_back({&puff.transform(), &renderer});
    }
    placeAll();
}

void ChimneySteam::update() {
    elapsed_ += Time::deltaTime();
    placeAll();
}

void ChimneySteam::placeAll() const {
    // Evenly spaced in age, so one leaves the chimney as another melts away.
    for (std::size_t i = 0; i < puffs_.size(); ++i) {
        const float offset = kLifeSeconds * static_cast<float>(i) / static_cast<float>(puffs_.size());
        place(puffs_[i], std::fmod(elapsed_ + offset, kLifeSeconds));
    }
}

void ChimneySteam::place(const Puff& puff, float age) const {
    Transform* t = puff.transform.get();
    MeshRenderer* renderer = puff.renderer.get();
    if (t == nullptr || renderer == nullptr) return;
    const float life = age / kLifeSeconds;
    // Straight up out of the mouth, then carried back along the train by the air, with a little sway.
    t->setLocalPosition({0.2f * std::sin(age * 2.3f), 2.2f * life, -1.6f * life * life});
    t->setLocalScale(glm::vec3(0.55f + 1.0f * life));
    renderer->setMaterial(fadeStep(life));
}

std::string ChimneySteam::describe() const {
    return fmt::format("puffs={} elapsed={:.2f}", puffs_.size(), elapsed_);
}

}  // namespace rg
